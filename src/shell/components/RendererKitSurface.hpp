#pragma once
// A kit surface over a model's renderer: the kit goes on a copy of the shared material, so the other
// players drawn with it keep theirs.
#include "engine/render/Renderer.hpp"
#include "engine/scene/Component.hpp"
#include "shell/components/KitSurface.hpp"

namespace Morwick::Shell {

class RendererKitSurface : public Engine::Component, public KitSurface {
public:
    Engine::Ref<Engine::Renderer> renderer;

    bool HasMaterial() const override;
    void ApplyKit(std::shared_ptr<Engine::Texture> preview, Engine::Color color) override;
    void ApplyPattern(std::shared_ptr<Engine::Texture> pattern, const Database::KitEntry& kit) override;
};

}  // namespace Morwick::Shell
