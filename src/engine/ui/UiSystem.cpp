/*
 * Connects the interface to the frame: Install registers an input hook that runs
 * EventSystem::Process and a pass that runs Draw. Draw walks the canvases in the order Canvas::All
 * gives and sends the quads of each to InterfaceBatch as a list of its own. World canvases go
 * through their camera's matrix, while the others are scaled to screen pixels here.
 */
#include "engine/ui/UiSystem.hpp"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/InterfaceBatch.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"

namespace Engine {

namespace {
int inputHook = 0;
int drawPass = 0;

// Rounds outward so that partly covered pixels stay inside: 3 to 5 at scale 1.5 is 4.5 to 7.5,
// giving start 4 and width 4.
ClipRect ToPixels(const UiRect& rect, float scale) {
    const int x0 = static_cast<int>(std::floor(rect.min.x * scale)),
              y0 = static_cast<int>(std::floor(rect.min.y * scale));
    const int x1 = static_cast<int>(std::ceil(rect.max.x * scale)),
              y1 = static_cast<int>(std::ceil(rect.max.y * scale));
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

void UiSystem::Install(int drawOrder) {
    // A nonzero hook means installed; a second call changes nothing, not even the draw order.
    if (inputHook != 0) return;
    inputHook = Runtime::AddHook(FrameHook::Input, [] { EventSystem::Process(); });
    drawPass = InterfaceBatch::AddPass(drawOrder, [] { Draw(); });
}

void UiSystem::Uninstall() {
    if (inputHook == 0) return;
    Runtime::RemoveHook(inputHook);
    InterfaceBatch::RemovePass(drawPass);
    // Back to zero, so that Install can register again.
    inputHook = drawPass = 0;
}

void UiSystem::Draw() {
    const Vector2 screen = Screen::Size();
    // Maps pixels to clip space, with the origin at the bottom left.
    const Matrix4 screenToClip = glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f);
    for (Canvas* canvas : Canvas::All()) {
        canvas->Collect();
        const auto quads = canvas->BuildQuads();
        if (quads.empty()) continue;
        if (canvas->Mode() == Canvas::RenderMode::World) {
            const Camera* view = canvas->ViewCamera();
            if (!view) continue;  // No camera sees it.
            // Canvas units are the object's local units: its transform's scale makes them metres.
            InterfaceBatch::BeginList(view->ViewProjection() * canvas->GetTransform().LocalToWorld(),
                                      canvas->GetSettings().depthTest);
            for (const UiQuad& quad : quads) InterfaceBatch::AddQuad(quad.corners, quad.texture);
            continue;
        }
        const float scale = canvas->ScaleFactor();
        InterfaceBatch::BeginList(screenToClip);
        for (const UiQuad& quad : quads) {
            // Scaled on a copy, so the canvas's own quads stay in canvas units.
            std::array<InterfaceVertex, 4> corners = quad.corners;
            for (auto& corner : corners) corner.position *= Vector3(scale, scale, 1.0f);
            if (quad.clip)
                InterfaceBatch::AddQuad(corners, quad.texture, ToPixels(*quad.clip, scale));
            else
                InterfaceBatch::AddQuad(corners, quad.texture);
        }
    }
}

}  // namespace Engine
