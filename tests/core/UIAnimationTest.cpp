/*
 * Checks fades of a canvas group: a delay, then a change of alpha towards a target, then one call
 * of a completion function. A component plays the fade and has to be active, while the animation
 * object holds the settings and controls what is running. Tests run a number of frames and look at
 * the alpha and at a counter raised by the completion function. Stopping, replaying, copying and
 * moving an animation are each tried while a fade runs.
 */
#include "CoreTestSupport.hpp"
#include "core/ui/UIAnimation.hpp"
#include "engine/scene/GameObject.hpp"

using Morwick::UI::Animators::UIAnimation;
using Morwick::UI::Animators::UIArrayAnimation;

namespace {

struct Host : Engine::Component {};

class UIAnimationTest : public CoreTest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The time scale is global, and the last test here leaves it at 0.
        Engine::Time::SetTimeScale(1.0f);
        host = &Engine::GameObject::Create("host").AddComponent<Host>();
        group = &Engine::GameObject::Create("group").AddComponent<Engine::CanvasGroup>();
    }
    UIAnimation Fade(float delay, float speed, float target) const {
        UIAnimation fade;
        fade.PlayAlphaAnimation = true;
        // Every fade made here acts on the one group of the fixture, so two that run together
        // change the same alpha.
        fade.CanvasGroup = Engine::Ref<Engine::CanvasGroup>(group);
        fade.AlphaDelay = delay;
        fade.AlphaSpeed = speed;
        fade.TargetAlpha = target;
        return fade;
    }
    Host* host = nullptr;
    Engine::CanvasGroup* group = nullptr;
};

TEST_F(UIAnimationTest, ADelayedFadeHoldsThenFadesFromTheCurrentValueAndCompletesOnce) {
    group->alpha = 0.2f;
    UIAnimation fade = Fade(0.5f, 2.0f, 1.0f);
    int completions = 0;
    fade.Play(*host, [&completions] { ++completions; });
    // At about 60 frames a second, 25 frames are some 0.42 s, still inside the delay of 0.5 s. The
    // 10 frames further down bring it to 0.58 s, just into the fade.
    Frames(25);
    EXPECT_FLOAT_EQ(group->alpha, 0.2f);
    group->alpha = 0.4f;  // Changed by someone else during the delay: faded from.
    Frames(10);
    EXPECT_GT(group->alpha, 0.4f);
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_EQ(completions, 0);
    Frames(30);  // About 1 s in all.
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(completions, 1);
    Frames(30);
    EXPECT_EQ(completions, 1);
}

TEST_F(UIAnimationTest, NothingToFadeCompletesAtOnceAndAnInactivePlayerNever) {
    int completions = 0;
    UIAnimation off = Fade(0.0f, 2.0f, 1.0f);
    off.PlayAlphaAnimation = false;
    off.Play(*host, [&] { ++completions; });
    UIAnimation noGroup = Fade(0.0f, 2.0f, 1.0f);
    noGroup.CanvasGroup = {};
    noGroup.Play(*host, [&] { ++completions; });
    // No frame has run yet, so both completions came from within Play itself.
    EXPECT_EQ(completions, 2);

    host->SetEnabled(false);
    UIAnimation fade = Fade(0.0f, 2.0f, 0.0f);
    fade.Play(*host, [&] { ++completions; });
    Frames(60);
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(UIAnimationTest, PlayingAgainRestartsFromTheStartingValueAndStopEndsWithoutCompletion) {
    UIAnimation fade = Fade(0.1f, 2.0f, 1.0f);
    fade.UseStartingAlpha = true;
    fade.StartingAlpha = 0.0f;
    int completions = 0;
    fade.Play(*host, [&] { ++completions; });
    // The starting value is applied by Play and does not wait for the delay of 0.1 s.
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);  // Vanishes at once.
    Frames(15);
    // Adds 10 rather than 1, so the sum tells who completed: 10 means this play alone, 11 would
    // mean both.
    fade.Play(*host, [&] { completions += 10; });
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    Frames(40);
    EXPECT_EQ(completions, 10);  // Only the second play completes.

    fade.UseStartingAlpha = false;
    fade.TargetAlpha = 0.0f;
    fade.Play(*host, [&] { ++completions; });
    Frames(10);
    fade.Stop();
    const float stoppedAt = group->alpha;
    Frames(60);
    EXPECT_FLOAT_EQ(group->alpha, stoppedAt);
    EXPECT_EQ(completions, 10);
}

TEST_F(UIAnimationTest, AnInstantFinishOfTheDelayStartsTheFadeWhichStaysUnderControl) {
    UIAnimation fade = Fade(5.0f, 2.0f, 0.0f);
    int completions = 0;
    fade.Play(*host, [&] { ++completions; });
    // Finishes only the step in progress, the delay of 5 s. The fade then starts and still takes
    // its own time, which is why the completion has not come yet.
    fade.StopWithInstantFinish();
    EXPECT_EQ(fade.Running().size(), 1u);  // The fade that finishing the delay started.
    Frames(10);
    EXPECT_LT(group->alpha, 1.0f);
    fade.Stop();  // It is still this animation's to stop.
    const float stoppedAt = group->alpha;
    Frames(60);
    EXPECT_FLOAT_EQ(group->alpha, stoppedAt);
    EXPECT_EQ(completions, 0);

    fade.Play(*host, [&] { ++completions; });
    fade.StopWithInstantFinish();
    Frames(60);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

TEST_F(UIAnimationTest, AFadeKeepsRunningAndStopsWhenItsListGrowsUnderIt) {
    std::vector<UIAnimation> fades;
    fades.push_back(Fade(0.1f, 2.0f, 0.0f));
    int completions = 0;
    fades[0].Play(*host, [&] { ++completions; });
    // Growing the vector gives its elements new addresses, so a running fade must not depend on
    // where its animation object was when it started.
    for (int i = 0; i < 8; ++i) fades.push_back(Fade(0.0f, 1.0f, 1.0f));  // Moves the running one.
    Frames(20);
    EXPECT_LT(group->alpha, 1.0f);
    // The moved element still has to control the fade that was started from its old place.
    fades[0].Stop();
    const float stoppedAt = group->alpha;
    Frames(60);
    EXPECT_FLOAT_EQ(group->alpha, stoppedAt);
    EXPECT_EQ(completions, 0);

    UIAnimation copy = fades[0];  // Settings only: the copy runs on its own.
    EXPECT_TRUE(copy.Running().empty());
    fades[0].Play(*host, [&] { ++completions; });
    Frames(90);
    EXPECT_EQ(completions, 1);
}

TEST_F(UIAnimationTest, AnArrayCompletesOnceAfterItsLastMemberAlsoWhenSomeEndAtOnce) {
    UIArrayAnimation array;
    UIAnimation instant = Fade(0.0f, 1.0f, 1.0f);
    instant.PlayAlphaAnimation = false;
    // The first member completes while the array is still starting the others, which must not
    // count as the end. The third waits 0.2 s before it fades, so it decides when the array is
    // done.
    array.animations = {instant, Fade(0.0f, 10.0f, 0.5f), Fade(0.2f, 5.0f, 0.5f)};
    int completions = 0;
    array.Play(*host, [&] { ++completions; });
    // About 0.2 s, when the third member is only coming out of its delay; the 20 frames after that
    // leave it time to finish.
    Frames(12);
    EXPECT_EQ(completions, 0);
    Frames(20);
    EXPECT_EQ(completions, 1);

    // A time scale of 0 does not hold fades back: they run on unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    array.Play(*host, [&] { ++completions; });
    Frames(40);
    EXPECT_EQ(completions, 2);
}

}  // namespace
