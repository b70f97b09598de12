#pragma once
// Puts the interface camera behind the canvas on its own object: each time it is enabled, that canvas's
// camera becomes `UICamera::Current()->Camera` (none when the scene has no interface camera).
#include "engine/scene/Component.hpp"

namespace Morwick::Graphics::Cameras {

class UICanvas final : public Engine::Component {
public:
    void OnEnable() override;
};

}  // namespace Morwick::Graphics::Cameras
