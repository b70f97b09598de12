/*
 * Looks the interface camera up afresh at each enabling and hands it to the neighbouring canvas;
 * an object without a canvas is left alone.
 */
#include "core/graphics/cameras/UICanvas.hpp"

#include "core/graphics/cameras/AbstractCamera.hpp"
#include "engine/ui/Canvas.hpp"

namespace Morwick::Graphics::Cameras {

void UICanvas::OnEnable() {
    auto* canvas = Owner().GetComponent<Engine::Canvas>();
    if (!canvas) return;
    UICamera* interfaceCamera = UICamera::Current();
    canvas->SetWorldCamera(interfaceCamera ? interfaceCamera->Camera.Get() : nullptr);
}

}  // namespace Morwick::Graphics::Cameras
