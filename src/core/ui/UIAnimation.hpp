#pragma once
// A fade of a canvas group's opacity, set up with a screen's data and played on a component that hosts
// its animation queries. Fades run on unscaled time, so menus animate while the match is paused.
//
//     UIAnimation fadeIn;
//     fadeIn.PlayAlphaAnimation = true;
//     fadeIn.CanvasGroup = group;
//     fadeIn.AlphaSpeed = 4.0f;                     // a quarter of a second
//     fadeIn.Play(panel, [] { /* shown */ });
//
// Every `Play` on an active and enabled player completes exactly once unless it is stopped, so a caller that
// plays several can count completions. A fade with nothing to fade (switched off, or no group) completes
// within the call. A player that is not active and enabled plays nothing and never completes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/animation/AnimationQuery.hpp"
#include "core/animation/BaseAction.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace Morwick::UI::Animators {

class UIAnimation {
public:
    std::string Name = "AppearAnimation";  ///< A label only.
    bool PlayAlphaAnimation = false;       ///< Off: nothing is faded and `Play` completes at once.
    Engine::Ref<Engine::CanvasGroup> CanvasGroup;
    float AlphaSpeed = 0.0f;              ///< Fade progress per second: the fade lasts 1 / AlphaSpeed s.
    Animation::ProgressCurve AlphaCurve;  ///< Progress 0..1 to blend 0..1; empty is linear.
    float AlphaDelay = 0.0f;              ///< Seconds before the fade starts.
    bool UseStartingAlpha = false;        ///< Jump to `StartingAlpha` when played.
    float StartingAlpha = 0.0f;
    float TargetAlpha = 1.0f;

    UIAnimation() = default;
    // A copy has the same settings and runs on its own.
    UIAnimation(const UIAnimation& other);
    UIAnimation& operator=(const UIAnimation& other);
    UIAnimation(UIAnimation&&) noexcept = default;
    UIAnimation& operator=(UIAnimation&&) noexcept = default;

    /// Restarts the fade on `player`; `onCompleted` (may be empty) runs once when it has ended.
    void Play(Engine::Component& player, std::function<void()> onCompleted = {});
    /// Stops where it is, without completion.
    void Stop();
    /// Ends the delay at once. The fade that this starts runs on by itself and completes when it ends.
    void StopWithInstantFinish();
    /// Queries running now: the delay, then the fade.
    const std::vector<Animation::AnimationQuery>& Running() const {
        static const Queries none;
        return animations ? *animations : none;
    }

private:
    using Queries = std::vector<Animation::AnimationQuery>;
    struct FadeSettings {
        Engine::Ref<Engine::CanvasGroup> group;
        float speed, target;
        Animation::ProgressCurve curve;
    };
    static void StartFade(Engine::Component& player, const FadeSettings& fade, const std::shared_ptr<Queries>& into,
                          std::function<void()> onCompleted);

    // Shared with the running steps, so a fade outlives a move of this animation (lists of them grow).
    std::shared_ptr<Queries> animations = std::make_shared<Queries>();
};

/// Plays several fades as one: the completion runs once, after the last of them.
class UIArrayAnimation {
public:
    std::vector<UIAnimation> animations;

    void Play(Engine::Component& player, std::function<void()> onCompleted = {});
    void Stop();
    void StopWithInstantFinish();
};

/// Plays every fade of `animations` on `player` and calls `onCompleted` once, after the last; at once when
/// the list is empty. Shared by panels, widgets and tabs, which hold plain lists.
void PlayAll(std::vector<UIAnimation>& animations, Engine::Component& player, std::function<void()> onCompleted);
void StopAll(std::vector<UIAnimation>& animations);

}  // namespace Morwick::UI::Animators
