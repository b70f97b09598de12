#pragma once
// The large shirt pictures of the line-ups, read from "Singletons/UILargeKitMaterial.json":
//     {"Material": "ui_large_kit"}
// a file of assets/materials/ whose shader paints a shirt's grey preview picture in the kit's two colours.
#include "match/graphics/KitMaterial.hpp"

namespace Morwick::UI::Graphics {

class UILargeKitMaterial : public MatchEngine::Graphics::KitMaterial<UILargeKitMaterial> {
public:
    void Read(const Engine::JsonNode& root) { ReadMaterial(root["Material"]); }
};

}  // namespace Morwick::UI::Graphics
