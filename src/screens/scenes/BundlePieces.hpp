#pragma once
// What both interface bundles are built from.
#include <string>
#include "core/graphics/cameras/UICanvas.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Builder.hpp"
#include "widgets/gamepad/SnapLayer.hpp"

namespace Morwick::UI::Screens {

/// Points kept free at the top of the screen for the ad banner.
inline constexpr float TopBanner = 50.0f;

/// Where the cursor lands when the page under `root` opens with a keyboard or a gamepad.
inline void SnapFirst(const Engine::Ui::Node& root, const Engine::Ui::Node& control) {
    if (auto* layer = root.Object().GetComponent<GamepadInput::SnapLayer>()) layer->SetSnapTarget(control.Object());
}

/// A screen canvas under the bundle's object, drawn in `sortOrder` among the others, with the interface
/// camera behind it.
inline Engine::Ui::Node CanvasUnder(Engine::GameObject& bundle, std::string name, int sortOrder) {
    Engine::Canvas::Settings settings;
    settings.sortOrder = sortOrder;
    Engine::Ui::Node canvas = Engine::Ui::Canvas(std::move(name), settings);
    canvas.Object().GetTransform().SetParent(&bundle.GetTransform(), false);
    canvas.Object().AddComponent<Graphics::Cameras::UICanvas>();
    return canvas;
}

}  // namespace Morwick::UI::Screens
