/*
 * Runs a fade as two queries in a row: a timer for the delay, whose completion builds and starts
 * the opacity query. Both go into one shared list, which is what stopping and finishing work on.
 * The timer's callback holds that list weakly and the player by handle, so the fade starts only if
 * both still exist. The list functions play many fades on one player and count their completions
 * down to a single callback.
 */
#include "core/ui/UIAnimation.hpp"

#include <memory>
#include <utility>

#include "core/animation/Actions.hpp"
#include "core/ui/UIAdapters.hpp"

namespace Morwick::UI::Animators {

// The query list is not copied: its initialiser gives the copy a new empty one, so stopping the
// copy leaves the source's fade alone. A setting added to the class must be added here too, or
// copies lose it.
UIAnimation::UIAnimation(const UIAnimation& other)
    : Name(other.Name),
      PlayAlphaAnimation(other.PlayAlphaAnimation),
      CanvasGroup(other.CanvasGroup),
      AlphaSpeed(other.AlphaSpeed),
      AlphaCurve(other.AlphaCurve),
      AlphaDelay(other.AlphaDelay),
      UseStartingAlpha(other.UseStartingAlpha),
      StartingAlpha(other.StartingAlpha),
      TargetAlpha(other.TargetAlpha) {}

UIAnimation& UIAnimation::operator=(const UIAnimation& other) {
    // The temporary selects the move assignment, so this does not call itself. The query list is
    // replaced as well, and queries started earlier are no longer reached from this object.
    if (this != &other) *this = UIAnimation(other);
    return *this;
}

void UIAnimation::Play(Engine::Component& player, std::function<void()> onCompleted) {
    if (!player.IsActiveAndEnabled()) return;
    if (!animations) animations = std::make_shared<Queries>();  // Moved from, then used again.
    // Comes before the check below, so playing with the fade switched off still ends an earlier
    // run.
    Stop();
    Engine::CanvasGroup* group = CanvasGroup.Get();
    if (!PlayAlphaAnimation || !group) {
        if (onCompleted) onCompleted();
        return;
    }
    // Applied before the delay, so the group already shows this value while it waits.
    if (UseStartingAlpha) group->alpha = StartingAlpha;

    FadeSettings fade{CanvasGroup, AlphaSpeed, TargetAlpha, AlphaCurve ? AlphaCurve : Animation::Curves::Linear()};
    Engine::Ref<Engine::Component> holder(&player);
    // Weak, so a waiting callback does not by itself keep the list alive.
    std::weak_ptr<Queries> into = animations;
    auto delay = std::make_shared<Animation::TimerAction>(AlphaDelay);
    Animation::AnimationQuery query = delay->GetQuery();
    animations->push_back(query);
    query.Start(player, [holder, fade = std::move(fade), into, onCompleted = std::move(onCompleted)] {
        Engine::Component* live = holder.Get();
        std::shared_ptr<Queries> queries = into.lock();
        if (live && queries) StartFade(*live, fade, queries, onCompleted);
    });
}

void UIAnimation::StartFade(Engine::Component& player, const FadeSettings& fade, const std::shared_ptr<Queries>& into,
                            std::function<void()> onCompleted) {
    Engine::CanvasGroup* group = fade.group.Get();
    if (!group || !player.IsActiveAndEnabled()) return;
    // The start value is read now, after the delay, so a change made meanwhile is faded from.
    auto target = std::make_shared<UIAlphaAnimation>(*group);
    auto action =
        std::make_shared<Animation::DynamicFloatAction>(*target, group->alpha, fade.target, fade.speed, fade.curve);
    Animation::AnimationQuery query = action->GetQuery();
    into->push_back(query);
    // The adapter lives as long as the run that holds this callback.
    query.Start(player, [target, onCompleted = std::move(onCompleted)] {
        if (onCompleted) onCompleted();
    });
}

void UIAnimation::Stop() {
    if (!animations) return;
    // The list is emptied before the walk, so whatever a stopped query sets off does not change
    // the list being walked.
    Queries running = std::exchange(*animations, {});
    for (Animation::AnimationQuery& query : running) query.Stop();
}

void UIAnimation::StopWithInstantFinish() {
    // Finishing the delay starts the fade, which adds itself to the list: walk a list of our own, so the new
    // fade is neither walked nor forgotten.
    if (!animations) return;
    Queries running = std::exchange(*animations, {});
    for (Animation::AnimationQuery& query : running) query.StopWithInstantFinish();
}

void PlayAll(std::vector<UIAnimation>& animations, Engine::Component& player, std::function<void()> onCompleted) {
    if (animations.empty()) {
        if (onCompleted) onCompleted();
        return;
    }
    // Counts all fades before the first is played, because one with nothing to fade completes
    // within its call. Counting up along the way could reach zero early; here three fades go 3, 2,
    // 1, 0.
    auto pending = std::make_shared<size_t>(animations.size());
    auto done = std::make_shared<std::function<void()>>(std::move(onCompleted));
    for (UIAnimation& animation : animations) {
        animation.Play(player, [pending, done] {
            // The counter is unsigned, so counting below zero would wrap to a huge number.
            if (*pending == 0) return;
            if (--*pending == 0 && *done) (*done)();
        });
    }
}

void StopAll(std::vector<UIAnimation>& animations) {
    // A fade stopped midway does not count down, so the joint completion of its `PlayAll` does not
    // run.
    for (UIAnimation& animation : animations) animation.Stop();
}

void UIArrayAnimation::Play(Engine::Component& player, std::function<void()> onCompleted) {
    PlayAll(animations, player, std::move(onCompleted));
}

void UIArrayAnimation::Stop() { StopAll(animations); }

void UIArrayAnimation::StopWithInstantFinish() {
    for (UIAnimation& animation : animations) animation.StopWithInstantFinish();
}

}  // namespace Morwick::UI::Animators
