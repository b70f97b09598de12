/*
 * Tests the animation graph as a running game sees it: events, transitions, blending, layers, root
 * motion, culling, recording and inverse kinematics. Most tests place a figure, set parameters or
 * start a state, let time pass, then read back state info or bone angles. Time moves in two ways:
 * Frames runs the whole runtime and obeys the time scale, while Advance moves one animator by a
 * given number of seconds. The expected numbers lean on the fixture's clips, such as a walk loop
 * of 1 s and a kick of 0.8 s, so changing those clips moves the numbers here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnimatorFixture.hpp"
#include "engine/animation/TwoBoneIK.hpp"
#include "engine/assets/Json.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"

using namespace Engine;
using Fixture::SpineYaw;

namespace {

// Keeps each event with the game time of its arrival, so a test can check order, count and
// lateness. The name is copied into a string of its own, so an entry does not depend on the event
// once the callback has returned.
struct EventLog : Component, AnimationEventReceiver {
    struct Entry {
        std::string name;
        double gameTime;
        float normalized;
    };
    std::vector<Entry> entries;
    // May stay null; entries then record 0 as their normalised time.
    Animator* animator = nullptr;
    void OnAnimationEvent(const AnimationEvent& event) override {
        entries.push_back({std::string(event.name), Time::GameTime(),
                           animator ? animator->GetCurrentStateInfo(0).normalizedTime : 0.0f});
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    // World, Time and DataErrors are global state. TwoBoneIKTest does not use this fixture and
    // leaves its last objects in the world, so clearing before a test is needed as well as after
    // it.
    void SetUp() override {
        World::Clear();
        Time::Reset();
        DataErrors::Reset();
    }
    void TearDown() override {
        World::Clear();
        Time::Reset();
    }
    // Sixty frames make one second at time scale 1, and the tests count on it: 6 frames are 0.1 s,
    // 150 are 2.5 s.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Runtime::RunFrame(false);
    }
};

TEST_F(AnimatorTest, EventFiresOncePerCrossingAtAnyTimeScale) {
    for (const float scale : {0.1f, 1.0f, 1.5f, 3.0f}) {
        SCOPED_TRACE(scale);
        World::Clear();
        Time::Reset();
        Animator& animator = Fixture::Place(Fixture::Figure(), Fixture::BaseGraph);
        auto& log = animator.Owner().AddComponent<EventLog>();
        log.animator = &animator;
        animator.Play("Walk");
        Time::SetTimeScale(scale);
        // 4.2 s of game time on a 1 s loop with a step at 0.5 s and a landing at 0.9 s: four of each.
        const int frames = static_cast<int>(std::lround(4.2 / scale * 60.0));
        // The count shrinks as the scale grows, 2520 frames at 0.1, 252 at 1 and 84 at 3, so every
        // scale covers the same stretch of game time. It ends between the landing at 3.9 s and the
        // step at 4.5 s, away from both.
        Frames(frames);
        ASSERT_EQ(log.entries.size(), 8u);
        // Steps and landings alternate, so k / 2 is the loop and k % 2 picks the event: k = 5 is
        // the landing of the third loop, due at 2 + 0.9 = 2.9 s.
        for (size_t k = 0; k < log.entries.size(); ++k) {
            // Each in the frame that crossed it: at most one frame's game time late.
            const double due = static_cast<double>(k / 2) + (k % 2 ? 0.9 : 0.5);
            EXPECT_EQ(log.entries[k].name, k % 2 ? "Land" : "Step");
            EXPECT_GE(log.entries[k].gameTime, due - 1e-6);
            // At scale 3 a frame is 0.05 s of game time, so the landing due at 2.9 s must arrive
            // before 2.95 s.
            EXPECT_LT(log.entries[k].gameTime, due + scale / 60.0 + 1e-6);
        }
    }
}

TEST_F(AnimatorTest, EventsOfAFrameThatSpansLoopsOrStartsPastThemCountRight) {
    Animator& animator = Fixture::Place(Fixture::Figure(), Fixture::BaseGraph);
    auto& log = animator.Owner().AddComponent<EventLog>();
    animator.Play("Walk");
    // A single advance has to report the events at 0.5, 0.9, 1.5, 1.9 and 2.5 s. The last lies
    // exactly on its end, which counts as reached.
    animator.Advance(2.5f);  // Crosses two whole loops and lands on the third step.
    std::vector<std::string> names;
    for (const auto& entry : log.entries) names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Step", "Land", "Step", "Land", "Step"})) << "in the order they happen";
    // A zero step begins at the same 2.5 s where the last one ended. If both ends of a step
    // counted, the third step would be reported twice.
    animator.Advance(0.0f);
    EXPECT_EQ(log.entries.size(), 5u) << "landing on an event counts it once";

    struct Case {
        float start;
        size_t expected;
    };
    // The start is a fraction of the clip: 0.6 is 0.48 s, already past the hit; 0.5 is 0.4 s,
    // exactly on it, and entering there counts; 0 meets it on the way.
    for (const Case c : {Case{0.6f, 0}, Case{0.5f, 1}, Case{0.0f, 1}}) {  // Kick's hit is at 0.4 of 0.8 s.
        log.entries.clear();
        animator.Play("Kick", 0, c.start);
        // The thirty steps add up to 0.5 s, enough for the start at 0 to pass the hit at 0.4 s.
        for (int i = 0; i < 30; ++i) animator.Advance(1.0f / 60.0f);  // Past the end; no loop.
        EXPECT_EQ(log.entries.size(), c.expected) << "entered at " << c.start;
    }
    log.entries.clear();
    // Frames still run at scale 0 but bring no game time, so the kick stays at its start, short of
    // the hit.
    Time::SetTimeScale(0.0f);
    animator.Play("Kick", 0, 0.0f);
    Frames(60);
    EXPECT_TRUE(log.entries.empty()) << "a paused game plays no events";
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheOneTransitionItStarts) {
    Animator& animator = Fixture::Place(Fixture::Figure(), Fixture::BaseGraph);
    animator.SetTrigger("Shoot");
    // Setting the trigger only raises it; the transition is taken when a frame runs, and that same
    // frame lowers it. GetBool reads a trigger like a bool.
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Kick"));
    EXPECT_FALSE(animator.GetBool("Shoot"));
    Frames(60);  // The kick ends and goes back to Idle by its exit time...
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
    Frames(120);  // ...and stays there: the trigger is spent.
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
    animator.SetTrigger("Shoot");
    // Lowered before any frame has run, the trigger is never seen by a transition.
    animator.ResetTrigger("Shoot");
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, ConditionsCombineAndComparisonsHold) {
    Animator& animator = Fixture::Place(Fixture::Figure(), Fixture::BaseGraph);
    // Speed is already high enough for the walk: once Holding goes off, the same 0.6 leads there
    // within one frame. Holding alone keeps the figure in Idle.
    animator.SetFloat("Speed", 0.6f);
    animator.SetBool("Holding", true);
    Frames(2);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle")) << "all conditions must hold";
    animator.SetBool("Holding", false);
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Walk"));
    animator.SetInteger("move", -1);
    EXPECT_EQ(animator.GetInteger("move"), -1);
    animator.SetFloat("NoSuchParameter", 1.0f);  // Warns and is ignored.
    // An unknown name reads as 0, which also shows that the set above created no parameter.
    EXPECT_EQ(animator.GetFloat("NoSuchParameter"), 0.0f);
}

TEST_F(AnimatorTest, AnyStateAndLoopExitTimesTakeTheirTurn) {
    // With fixedDuration false, the kick's duration of 0.5 is a share of the walk's length, not
    // seconds. The condition on Hit is met from the start, so only the exit time holds the
    // transition back.
    const std::string graph = R"({
      "parameters": [{"name": "Hit", "type": "trigger"}],
      "layers": [{"default": "Walk", "states": [
        {"name": "Walk", "clip": "Walk", "loop": true,
         "transitions": [{"to": "Kick", "exitTime": 0.75, "duration": 0.5, "fixedDuration": false, "offset": 0.25,
                          "when": ["!Hit"]}]},
        {"name": "Kick", "clip": "Kick"},
        {"name": "Fall", "clip": "Idle"}],
      "anyState": [{"to": "Fall", "when": ["Hit"], "duration": 0}]}]})";
    Animator& animator = Fixture::Place(Fixture::Figure(), graph);
    animator.Play("Walk", 0, 0.8f);  // Past this pass's exit: it waits for the next.
    // Six frames take the walk from 0.8 to 0.9, while its next exit is at 1.75.
    Frames(6);
    EXPECT_FALSE(animator.IsInTransition(0));
    Frames(54);  // Normalised 1.8: the exit at 1.75 has come round.
    ASSERT_TRUE(animator.IsInTransition(0));
    EXPECT_NEAR(animator.GetTransitionInfo(0).duration, 0.5f, 1e-5f) << "half the walk's second";
    // The kick's 0.8 s are 48 frames, and the fade began two or three frames ago, when the walk
    // passed 1.75. That puts the kick near 0.25 + 2.5 / 48 = 0.302, and the tolerance covers about
    // a frame and a half.
    EXPECT_NEAR(animator.GetNextStateInfo(0).normalizedTime, 0.25f + 2.5f / 48.0f, 0.03f) << "started at its offset";
    animator.SetTrigger("Hit");
    // About 0.45 s of the fade, or 27 frames, is left. Thirty frames see it out and leave room for
    // the instant change to Fall.
    Frames(30);  // No interruption: the cross-fade ends first, then any state takes over.
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Fall"));
    animator.SetTrigger("Hit");
    Frames(2);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Fall"));
    EXPECT_TRUE(animator.GetBool("Hit")) << "no transition to itself, so the trigger waits";
}

TEST_F(AnimatorTest, CrossFadeBlendsThenEndsInTheNewState) {
    Animator& animator = Fixture::Place(Fixture::Figure(), Fixture::BaseGraph);
    Frames(1);
    EXPECT_NEAR(SpineYaw(animator), 0.0f, 1e-3f);
    animator.CrossFade("Kick", 0.2f);
    // Six of the twelve frames that a fade of 0.2 s takes.
    Frames(6);  // 0.1 s: half way.
    ASSERT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetNextStateInfo(0).IsName("Kick"));
    // While the fade runs, the state being left is still the current one and the target is the
    // next. Only at the end does the target become current.
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
    EXPECT_EQ(animator.CurrentStateName(0), "Idle");
    EXPECT_EQ(animator.NextStateName(0), "Kick");
    EXPECT_NEAR(animator.GetTransitionInfo(0).normalizedTime, 0.5f, 1e-3f);
    // Idle holds the spine at 0 degrees and the kick at 40, so equal weights give 20.
    EXPECT_NEAR(SpineYaw(animator), 20.0f, 0.5f);
    // Thirteen frames in all make 0.217 s, just over the fade and well inside the kick's 0.8 s.
    Frames(7);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Kick"));
    EXPECT_EQ(animator.NextStateName(0), "") << "no state is blended in";
    EXPECT_NEAR(SpineYaw(animator), 40.0f, 1e-3f);
}

TEST_F(AnimatorTest, NamedTransitionIsReportedWhileItRuns) {
    std::string graph = Fixture::BaseGraph;
    // The test patches the graph's text, so this spelling, spaces included, must occur in
    // BaseGraph. If it does not, find returns npos and replace throws std::out_of_range.
    const std::string instant = "\"duration\": 0, \"name\"";
    graph.replace(graph.find(instant), instant.size(), "\"duration\": 0.5, \"name\"");
    Animator& animator = Fixture::Place(Fixture::Figure(), graph);
    animator.SetTrigger("Shoot");
    // Two frames are 0.033 s of the 0.5 s fade. With a duration of 0 the transition would be over
    // before it could be looked at.
    Frames(2);
    ASSERT_TRUE(animator.IsInTransition(0));
    EXPECT_EQ(animator.GetTransitionInfo(0).name, "ShootTransition");
    EXPECT_EQ(animator.GetTransitionInfo(0).nameHash, AnimatorController::Hash("ShootTransition"));
}

TEST_F(AnimatorTest, BlendTreesWeighTheirClipsByParameters) {
    struct Case {
        const char* state;
        float side, speed, yaw;
    };
    // Blend1 ignores Side and follows Speed: 0.25 gives 10 degrees and 0.5 gives 20, while -1 and
    // 3 lie beyond the ends and hold at 0 and 40. In Blend2 both parameters count, and Side at 0.5
    // gives half of the 40 degrees found at Side 1.
    for (const Case c : {Case{"Blend1", 0, 0.5f, 20.0f}, Case{"Blend1", 0, -1.0f, 0.0f}, Case{"Blend1", 0, 3.0f, 40.0f},
                         Case{"Blend1", 0, 0.25f, 10.0f}, Case{"Blend2", 0.5f, 0.0f, 20.0f},
                         Case{"Blend2", 0.0f, 1.0f, -30.0f}, Case{"Blend2", 1.0f, 0.0f, 40.0f}}) {
        World::Clear();
        Animator& animator = Fixture::Place(Fixture::Figure(), Fixture::BaseGraph);
        animator.Play(c.state);
        animator.SetFloat("Side", c.side);
        animator.SetFloat("Speed", c.speed);
        // The parameters are set after Play and still count, since the weights are worked out when
        // the animator advances.
        animator.Advance(0.01f);
        EXPECT_NEAR(SpineYaw(animator), c.yaw, 0.2f) << c.state << " at " << c.side << ", " << c.speed;
    }
}

TEST_F(AnimatorTest, MaskedLayerMovesOnlyItsBonesAndAdditiveLayersAdd) {
    const std::string graph = R"({
      "parameters": [],
      "layers": [
        {"name": "Base", "states": [{"name": "Kick", "clip": "Kick", "loop": true}]},
        {"name": "Arms", "weight": 1, "mask": {"parts": ["LeftArm"]}, "states": [{"name": "Wave", "clip": "Wave", "loop": true}]},
        {"name": "Lean", "weight": 1, "blending": "additive", "states": [{"name": "Lean", "clip": "Lean"}]}
      ]})";
    Animator& animator = Fixture::Place(Fixture::Figure(), graph);
    // The lean also turns the spine, so it is silenced while the mask is checked.
    animator.SetLayerWeight(2, 0.0f);
    animator.Advance(0.1f);
    const auto roll = [&](const char* bone) {
        return Math::EulerAngles(animator.GetBoneTransform(bone)->LocalRotation()).z;
    };
    EXPECT_NEAR(SpineYaw(animator), 40.0f, 1e-3f) << "the wave's spine is outside the arm mask";
    EXPECT_NEAR(roll("LeftUpperArm"), 60.0f, 1e-3f);
    EXPECT_NEAR(roll("RightUpperArm"), 0.0f, 1e-3f);

    // Half weight takes the arm half way from 0 to the wave's 60 degrees. The advance by 0 poses
    // the figure again without moving any clip.
    animator.SetLayerWeight(1, 0.5f);
    animator.Advance(0.0f);
    EXPECT_NEAR(roll("LeftUpperArm"), 30.0f, 1e-2f);

    animator.SetLayerWeight(2, 1.0f);
    // Fraction 1 is the lean's last frame, 10 degrees away from its first. An additive layer adds
    // that difference to the kick: 40 + 10 = 50.
    animator.Play("Lean", 2, 1.0f);
    animator.Advance(0.0f);
    EXPECT_NEAR(SpineYaw(animator), 50.0f, 1e-2f) << "the lean adds its change from its first frame";
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectOrGoesToTheCallback) {
    Animator& animator = Fixture::Place(Fixture::Figure(), Fixture::BaseGraph);
    animator.GetTransform().SetRotation(Math::Euler(0.0f, 90.0f, 0.0f));  // Facing +x.
    animator.applyRootMotion = true;
    animator.Play("Walk");
    Frames(150);  // 2.5 s across two loop ends.
    // The walk covers one unit a second along the figure's own forward, so the quarter turn puts
    // all of it on x. Crossing loop ends matters: if the clip's jump back to its start counted as
    // travel, distance would be lost at each wrap.
    EXPECT_NEAR(animator.GetTransform().Position().x, 2.5f, 1e-3f);
    EXPECT_NEAR(animator.GetTransform().Position().z, 0.0f, 1e-3f);
    EXPECT_NEAR(animator.GetBoneTransform("Hips")->LocalPosition().z, 0.0f, 1e-6f) << "the hips stay over the root";

    Animator& other = Fixture::Place(Fixture::Figure(), Fixture::BaseGraph, "Other");
    Vector3 taken(0.0f);
    // The deltas of single frames must add up to the whole travel: 90 frames at one unit a second
    // make 1.5. This figure is not turned, so the travel lies on z.
    other.onRootMotion = [&](Animator& self) { taken += self.DeltaPosition(); };
    other.Play("Walk");
    Frames(90);
    EXPECT_NEAR(taken.z, 1.5f, 1e-3f);
    EXPECT_EQ(other.GetTransform().Position(), Vector3(0.0f)) << "the game took the motion";
}

TEST_F(AnimatorTest, RootTurnGoesToTheObjectWhenTheGraphAsksForIt) {
    const std::string graph =
        R"({"rootRotation": true, "layers": [{"states": [{"name": "Turn", "clip": "Turn", "loop": true}]}]})";
    Animator& animator = Fixture::Place(Fixture::Figure(), graph);
    animator.applyRootMotion = true;
    Frames(90);  // One and a half passes of a quarter turn each.
    // One whole pass turns 90 degrees and the half pass another 45, which makes 135.
    EXPECT_NEAR(Math::EulerAngles(animator.GetTransform().Rotation()).y, 135.0f, 1e-2f);
    EXPECT_NEAR(Math::Angle(animator.GetBoneTransform("Hips")->LocalRotation(), Math::Identity), 0.0f, 1e-2f)
        << "the hips turn no further than the object";
    // The delta covers the last frame alone: 90 / 60 = 1.5 degrees.
    EXPECT_NEAR(Math::Angle(animator.DeltaRotation(), Math::Identity), 1.5f, 1e-2f) << "90 degrees a second";

    Animator& plain = Fixture::Place(Fixture::Figure(), Fixture::BaseGraph, "Plain");
    plain.applyRootMotion = true;
    plain.Play("Walk");
    Frames(10);
    EXPECT_EQ(plain.DeltaRotation(), Math::Identity);
}

TEST_F(AnimatorTest, CulledAnimatorKeepsStatesAndEventsAndPosesOnRequest) {
    Animator& animator = Fixture::Place(Fixture::Figure(), Fixture::BaseGraph);
    auto& log = animator.Owner().AddComponent<EventLog>();
    // One frame runs before culling, so the spine has a written pose that culling can then leave
    // alone.
    Frames(1);
    animator.culled = true;
    // The node is taken from the model because asking the animator for the bone would pose it and
    // spoil the check below.
    Transform* spine = animator.Owner().GetComponent<ModelInstance>()->FindNode("Spine");
    animator.SetTrigger("Shoot");
    Frames(30);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Kick"));
    // The hit at 0.4 s falls on frame 24, so 30 frames cross it once, with the kick of 0.8 s still
    // running.
    EXPECT_EQ(log.entries.size(), 1u);
    EXPECT_NEAR(Math::EulerAngles(spine->LocalRotation()).y, 0.0f, 1e-3f) << "no pose while culled";
    // This read writes the pose, so it has to come after the check of the untouched spine.
    EXPECT_NEAR(SpineYaw(animator), 40.0f, 1e-3f) << "asking for a bone poses it";
}

TEST_F(AnimatorTest, ControllerSwapKeepsParametersAndRestartsStates) {
    Animator& animator = Fixture::Place(Fixture::Figure(), Fixture::BaseGraph);
    animator.SetFloat("Speed", 0.3f);
    animator.Play("Kick");
    // No frame runs between the swap and the checks, so the new controller's state info has to be
    // ready at once.
    animator.SetController(AnimatorController::FromText(Fixture::BaseGraph, "second"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.3f);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).length, 1.0f);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).loop);
}

TEST_F(AnimatorTest, PlaybackShowsTheRecordedPoseAtAGivenTime) {
    // With the spine as the root bone the hips keep their travel in the pose, which makes it easy to read.
    std::string graph = Fixture::BaseGraph;
    // Swaps the first brace of the graph for one followed by an extra key. The trailing comma
    // joins it to the keys already there.
    graph.replace(graph.find('{'), 1, R"({"rootBone": "Spine",)");
    Animator& animator = Fixture::Place(Fixture::Figure(), graph);
    animator.Play("Walk");
    Transform* hips = animator.GetBoneTransform("Hips");
    animator.StartRecording();
    std::vector<float> seen;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // The pointer leads to the live transform, so the same read serves for recorded and for
        // played back poses.
        seen.push_back(hips->LocalPosition().z);
    }
    animator.StopRecording();
    // The first sample sits at time 0, so 60 samples span 59 frame gaps.
    EXPECT_NEAR(animator.RecorderStopTime(), 59.0f / 60.0f, 1e-4f);
    animator.StartPlayback();
    for (const int frame : {0, 17, 59}) {
        animator.playbackTime = static_cast<float>(frame) / 60.0f;
        Frames(1);
        EXPECT_NEAR(hips->LocalPosition().z, seen[static_cast<size_t>(frame)], 1e-5f) << frame;
    }
    // Half way between samples 20 and 21, so the pose is blended and the mean of the two is
    // expected.
    animator.playbackTime = 20.5f / 60.0f;
    Frames(3);  // States do not move meanwhile.
    EXPECT_NEAR(hips->LocalPosition().z, (seen[20] + seen[21]) / 2.0f, 1e-5f);
    animator.StopPlayback();
    Frames(1);
    // The states take over again. The walk had finished one loop of 60 frames, and this frame
    // carries it a little past the start of the next.
    EXPECT_GT(hips->LocalPosition().z, 0.0f);
}

TEST_F(AnimatorTest, GraphRunsOnAnObjectWithoutAModel) {
    Animator& animator = GameObject::Create("Overlay").AddComponent<Animator>();
    // None of these states names a clip. The layer names no default either, so it starts in the
    // first state listed, Hidden.
    animator.SetController(AnimatorController::FromText(R"({
      "parameters": [{"name": "ShowName", "type": "bool"}],
      "layers": [{"states": [
        {"name": "Hidden", "transitions": [{"to": "Shown", "when": ["ShowName"], "duration": 0}]},
        {"name": "Shown", "transitions": [{"to": "Hidden", "when": ["!ShowName"], "duration": 0}]},
        {"name": "Flash", "transitions": [{"to": "Hidden", "exitTime": 1, "duration": 0}]}]}]})",
                                                        "overlay"));
    animator.SetBool("ShowName", true);
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Shown"));
    animator.SetBool("ShowName", false);
    // Play leaves Shown at once instead of waiting for the transition that is now due. With
    // ShowName false, Hidden also stays put once the flash has ended.
    animator.Play("Flash");
    // Stops one frame short of the second; the two frames after it go one past, which leaves room
    // for rounding on both sides.
    Frames(59);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Flash"));
    Frames(2);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Hidden")) << "a state without a clip lasts a second";
    EXPECT_EQ(animator.GetBoneTransform("Head"), nullptr);
}

TEST_F(AnimatorTest, DataErrorsNameTheirKey) {
    const std::string bad = R"({"parameters": [{"name": "Go", "type": "trigger"}],
      "layers": [{"states": [{"name": "A", "transitions": [{"to": "B", "when": ["Gone"]}, {"to": "A", "when": ["Go > 1"]}]}]}]})";
    EXPECT_FALSE(AnimatorController::FromText(bad, "bad graph"));
    // All three come from one load, so reading goes on after the first error. The count starts at
    // 0 because SetUp resets it.
    EXPECT_EQ(DataErrors::Count(), 3) << "an unknown target, an unknown parameter, a trigger compared as a number";
}

TEST(TwoBoneIKTest, ReachesAndBendsTheElbowTheWayItWasBent) {
    struct Case {
        const char* what;
        Vector3 elbow;
        Vector3 goal;
        bool reachable;
    };
    // The upper joint is at the origin, so a goal's length is its distance. The bent arm reaches
    // 0.304 + 0.304 = 0.608: the first goal, 0.377 away, is within reach and the last, 2 away, is
    // not. The straight arm has no bend of its own to keep, so the hint decides where its elbow
    // goes.
    for (const Case c : {Case{"bent back", {0.3f, 0.0f, -0.05f}, {0.35f, 0.1f, 0.1f}, true},
                         Case{"straight, hint back", {0.3f, 0.0f, 0.0f}, {0.3f, -0.2f, 0.2f}, true},
                         Case{"out of reach", {0.3f, 0.0f, -0.05f}, {0.0f, 2.0f, 0.0f}, false}}) {
        SCOPED_TRACE(c.what);
        World::Clear();
        Transform& upper = GameObject::Create("upper").GetTransform();
        Transform& middle = GameObject::Create("middle", &upper).GetTransform();
        Transform& end = GameObject::Create("end", &middle).GetTransform();
        // The parent is placed before its child, because moving the middle joint afterwards would
        // carry the end along.
        middle.SetPosition(c.elbow);
        end.SetPosition({0.6f, 0.0f, 0.0f});
        const float upperLength = glm::length(c.elbow);
        const float lowerLength = glm::length(Vector3(0.6f, 0.0f, 0.0f) - c.elbow);
        TwoBoneGoal goal;
        goal.position = c.goal;
        goal.positionWeight = 1.0f;
        goal.bendHint = {0.0f, 0.0f, -1.0f};
        SolveTwoBoneIK(upper, middle, end, goal);
        // Solving may only turn the joints: both bone lengths must survive, even when the goal is
        // out of reach.
        EXPECT_NEAR(glm::length(middle.Position() - upper.Position()), upperLength, 1e-4f);
        EXPECT_NEAR(glm::length(end.Position() - middle.Position()), lowerLength, 1e-4f);
        if (c.reachable) {
            EXPECT_NEAR(glm::length(end.Position() - c.goal), 0.0f, 1e-3f);
            const Vector3 line = glm::normalize(c.goal);
            // The part of the elbow's position at right angles to the line from shoulder to goal.
            // Its z tells which way the elbow points, wherever along the line it sits.
            const Vector3 offset = middle.Position() - line * glm::dot(middle.Position(), line);
            EXPECT_LT(offset.z, -0.01f) << "the elbow points back, as before";
        } else {
            // The arm cannot arrive, so only the direction is compared; a cosine above 0.999 is
            // within about 2.6 degrees.
            EXPECT_GT(glm::dot(glm::normalize(end.Position()), glm::normalize(c.goal)), 0.999f)
                << "stretched toward it";
        }
    }
}

TEST_F(AnimatorTest, HandIKAndLookAtActOnTheWrittenPose) {
    Animator& animator = Fixture::Place(Fixture::Figure(), Fixture::BaseGraph);
    // Poses the figure once, so that shoulder, head and hand can be measured before goals are
    // built from them.
    Frames(1);
    const Vector3 shoulder = animator.GetBoneTransform("LeftUpperArm")->Position();
    const Vector3 rightHand = animator.GetBoneTransform("RightHand")->Position();
    const Vector3 goal = shoulder + Vector3(-0.1f, -0.1f, 0.3f);
    animator.SetIKPosition(IKGoal::LeftHand, goal);
    animator.SetIKPositionWeight(IKGoal::LeftHand, 1.0f);
    const Vector3 target = animator.GetBoneTransform("Head")->Position() + Vector3(1.0f, 0.0f, 1.0f);
    animator.SetLookAtPosition(target);
    animator.SetLookAtWeight(1.0f, 1.0f, 0.3f, 0.0f);
    int called = 0;
    // Counts the calls; one frame must make exactly one.
    animator.onIKPass = [&](Animator&, int) { ++called; };
    Frames(1);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(glm::length(animator.GetBoneTransform("LeftHand")->Position() - goal), 0.0f, 1e-3f);
    Transform* head = animator.GetBoneTransform("Head");
    // The target lies 45 degrees to the side, so a head left in its animated pose would miss this
    // by far.
    EXPECT_LT(Math::Angle(head->Forward(), target - head->Position()), 0.5f);
    // Turning toward the target must not carry the free arm along either.
    EXPECT_NEAR(glm::length(animator.GetBoneTransform("RightHand")->Position() - rightHand), 0.0f, 1e-5f)
        << "a hand without a goal keeps its animated place";
}

}  // namespace

// AnimatorTest lives in the unnamed namespace above but is still visible here, in the same source
// file.
TEST_F(AnimatorTest, TravelInTheRootBoneNeverLeavesTheBodyBehind) {
    // Code moves this figure (no root motion taken), so the walk must play in place.
    Animator& animator = Fixture::Place(Fixture::Figure(), Fixture::BaseGraph);
    animator.Play("Walk");
    Transform* hips = animator.GetBoneTransform("Hips");
    // 45 frames are 0.75 s, inside the first loop, where the walk's own travel would have put the
    // hips 0.75 ahead.
    for (int i = 0; i < 45; ++i) {
        Frames(1);
        ASSERT_NEAR(hips->LocalPosition().z, 0.0f, 1e-6f) << i;
        // Height is not taken out of the pose: the hips keep their 0.95 above the root.
        ASSERT_NEAR(hips->LocalPosition().y, 0.95f, 1e-5f) << i;
    }
}
