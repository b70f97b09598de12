/*
 * Renders the present view into a texture, shows it over the screen at full alpha and fades that
 * alpha to 0. `StartTransition` takes its still before it returns, so the caller can move the
 * scene straight afterwards. The fade query then works on this component through `SetFloat`, and
 * its closing callback takes the still down before running the caller's own.
 */
#include "core/graphics/CameraTransition.hpp"

#include "core/animation/Actions.hpp"
#include "core/graphics/cameras/AbstractCamera.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Builder.hpp"

namespace Morwick {

namespace {
// `Still` returns a reference, so its null answer needs an object that outlives the call.
const std::shared_ptr<Engine::Texture> NO_STILL;

// Falls back to the engine's main camera both when the scene has no `MainCamera` and when that one
// holds no camera component.
Engine::Camera* SceneCamera() {
    if (auto* main = Graphics::Cameras::MainCamera::Current()) {
        if (Engine::Camera* camera = main->Camera.Get()) return camera;
    }
    return Engine::Camera::Main();
}
}  // namespace

CameraTransition& CameraTransition::Create(Engine::Transform* parent) {
    Engine::Canvas::Settings settings;
    settings.sortOrder = CANVAS_SORT_ORDER;
    Engine::Ui::Node canvas = Engine::Ui::Canvas("CameraTransition", settings);
    canvas.Object().SetActive(false);  // Wakes once its parts are wired.
    if (parent) canvas.Object().GetTransform().SetParent(parent, false);
    canvas.Group(0.0f, false, false);
    Engine::Ui::Node still = Engine::Ui::Image(nullptr).Name("Still").Stretch();
    canvas.Add(still);
    auto& transition = canvas.Object().AddComponent<CameraTransition>();
    transition.rawImage = Engine::Ref<Engine::Image>(still.Object().GetComponent<Engine::Image>());
    transition.canvasGroup = Engine::Ref<Engine::CanvasGroup>(canvas.Object().GetComponent<Engine::CanvasGroup>());
    canvas.Object().SetActive(true);
    return transition;
}

std::shared_ptr<Engine::RenderTexture> CameraTransition::TakeStill() const {
    auto still = Engine::RenderTexture::Create(Engine::Screen::Width(), Engine::Screen::Height(), true);
    if (Engine::Camera* camera = SceneCamera()) {
        // The camera borrows the still as its target for this one render; left set, it would go on
        // drawing there instead of on the screen.
        camera->targetTexture = still;
        camera->Render();
        camera->targetTexture.reset();
    }
    return still;
}

void CameraTransition::StartTransition(std::function<void()> onCompleted) {
    std::shared_ptr<Engine::RenderTexture> still = TakeStill();
    // Replacing the image's texture lets the previous still go.
    if (rawImage) rawImage->SetTexture(still);
    // Full alpha is set here rather than left to the fade's first step, so the still already
    // covers the view when the caller makes its cut.
    SetFloat(1.0f);
    Animation::ProgressCurve curve =
        fadeOutCurve.Empty() ? Animation::Curves::Linear() : Animation::Curves::From(fadeOutCurve);
    fade_ = Animation::AnimationQuery();
    fade_.AddToQuery(
        std::make_shared<Animation::DynamicFloatAction>(*this, 1.0f, 0.0f, fadeOutSpeed, std::move(curve)));
    // The callback holds the still weakly and the local pointer is dropped, which leaves the image
    // as the owner. Once a later transition replaces the texture, `lock` gives null and the newer
    // still is left alone.
    std::weak_ptr<Engine::RenderTexture> shown = still;
    still.reset();
    Engine::Ref<CameraTransition> self(this);
    fade_.Start(*this, [self, shown, onCompleted = std::move(onCompleted)] {
        // Faded out: free the still unless a later transition has put up its own.
        if (CameraTransition* transition = self.Get(); transition && transition->rawImage) {
            const auto current = shown.lock();
            if (current && transition->rawImage->GetTexture() == current) transition->rawImage->SetTexture(nullptr);
        }
        // Outside the check above, so the caller hears of the end even if the transition or its
        // image has gone.
        if (onCompleted) onCompleted();
    });
}

float CameraTransition::GetFloat() const { return canvasGroup ? canvasGroup->alpha : 0.0f; }

void CameraTransition::SetFloat(float value) {
    if (canvasGroup) canvasGroup->alpha = value;
}

const std::shared_ptr<Engine::Texture>& CameraTransition::Still() const {
    return rawImage ? rawImage->GetTexture() : NO_STILL;
}

}  // namespace Morwick
