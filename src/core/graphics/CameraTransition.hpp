#pragma once
// Hides a camera cut: a still of the main camera's view covers the screen and fades out, revealing the
// new view. Callers move the ball, the players or the camera right after `StartTransition`.
//
// The fade runs on unscaled time as an animation query of this component: while the component is inactive
// nothing fades and `onCompleted` never comes, so it stays active in the match scene. Each transition
// takes a new screen-sized still; the previous one is freed when the next is shown, and the shown one once
// its fade has ended.
#include <functional>
#include <memory>

#include "core/animation/AnimationQuery.hpp"
#include "core/animation/AnimationTargets.hpp"
#include "core/singletons/SceneObjectSingleton.hpp"
#include "engine/math/Curve.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"

namespace Morwick {

class CameraTransition : public Utilities::SceneObjectSingleton<CameraTransition>, public Animation::IDynamicFloat {
public:
    Engine::Ref<Engine::Image> rawImage;           ///< Full-screen image that shows the still.
    Engine::Ref<Engine::CanvasGroup> canvasGroup;  ///< Its alpha is the fade.
    Engine::KeyframeCurve fadeOutCurve;            ///< Share of the fade done against its progress; empty is linear.
    float fadeOutSpeed = 2.0f;                     ///< Fade progress per second: 2 fades in half a second.

    /// Sort order of the still's canvas: under every screen of the interface, which stays readable over it.
    static constexpr int CANVAS_SORT_ORDER = -100;

    /// The transition with its still: a screen canvas of its own, below the interface, showing nothing
    /// until a transition starts and letting pointers through. Under `parent`, or at the scene's root.
    static CameraTransition& Create(Engine::Transform* parent = nullptr);

    /// Shows the still at full alpha now and calls `onCompleted` once it has faded to 0. Without a main
    /// camera the still is blank and the fade still runs.
    void StartTransition(std::function<void()> onCompleted = {});

    float GetFloat() const override;
    void SetFloat(float value) override;

    /// The still on show, or null.
    const std::shared_ptr<Engine::Texture>& Still() const;

private:
    std::shared_ptr<Engine::RenderTexture> TakeStill() const;

    Animation::AnimationQuery fade_;
};

}  // namespace Morwick
