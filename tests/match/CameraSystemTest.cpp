// The camera system on a live frame loop: switching views, cuts and easing, following a moving ball
// without judder, and the celebration styles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Json.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "engine/task/Waits.hpp"
#include "match/camera/AddCameraSystem.hpp"
#include "match/camera/MatchCameraAsset.hpp"
#include "match/camera/StadiumCamera.hpp"

namespace {

using namespace Morwick::MatchEngine::Camera;
namespace Math = Engine::Math;
using Engine::Vector3;

/// A streamed load: the Broadcast file arrives four frames late, every other file on the next frame.
Engine::Task<Engine::AssetPtr<MatchCamera>> SlowBroadcastLoad(std::string path) {
    // The comparison is with the asset path, not with the view name "Broadcast View" that a test
    // asks for. If the two paths stopped matching, both loads would take one frame and the older
    // switch would no longer land last.
    co_await Engine::Frames(path == "Cameras/BroadcastView" ? 4 : 1);
    co_return Engine::Assets::Load<MatchCamera>(path);
}

// Gives each test an empty world, a reset clock and a fixed screen, then builds one camera object
// and one ball. Tests drive it by moving the ball, running whole frames and comparing the camera's
// transform with the shot its current view asks for. The pointers are borrowed from objects in the
// world, so they must not be used once the world is cleared.
class CameraSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Clear();
        Engine::Time::Reset();
        Engine::Screen::Set(1024, 768);
        Engine::GameObject& object = Engine::GameObject::Create("MainCamera");
        object.SetTag("MainCamera");
        lens = &object.AddComponent<Engine::Camera>();
        system = &AddCameraSystem(object);
        ball = &Engine::GameObject::Create("Ball").GetTransform();
        // This is the middle of an 85 by 60 m pitch whose corner is the origin, with the ball's
        // centre 0.11 m up, as when it rests on the grass.
        ball->SetPosition({42.5f, 0.11f, 30.0f});
    }
    void TearDown() override {
        Engine::World::Clear();
        Engine::Time::Reset();
        // The screen size is shared by the whole process, so it is put back here; otherwise 1024 x
        // 768 would carry over into whichever test runs next.
        Engine::Screen::Set(1280, 720);
    }

    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Engine::Runtime::RunFrame(false);
    }
    /// Switches and runs until the load has landed and the cut has been made.
    void SwitchTo(const std::string& name) {
        // Start only sets the coroutine going; the frames that follow carry it to its end. Two is
        // a fixed count and not a wait, so it suits a load of about one frame. A slower loader
        // needs its own RunFrames, as the late-load test does.
        Engine::Tasks::Start(system->SwitchCamera(name));
        RunFrames(2);
    }
    // Asks the current view afresh for its shot at the ball's present position, so the answer
    // jumps as soon as the ball does. It leaves out the system's easing and ZoomMultiplier, which
    // makes it the goal to measure against. A view must already be current, since the pointer is
    // dereferenced unchecked.
    CameraShot Wanted() const { return system->CurrentCamera()->Behave(0.02f, ball->Position()); }
    float DistanceToWanted() const { return Math::Distance(system->GetTransform().Position(), Wanted().position); }

    Engine::Camera* lens = nullptr;
    CameraSystem* system = nullptr;
    Engine::Transform* ball = nullptr;
};

TEST_F(CameraSystemTest, OpensOnTheStadiumViewThenCutsOnASwitchAndEasesAfter) {
    system->SetTarget(ball);
    // No switch has been asked for yet, so these frames let the system bring up its opening view
    // by itself.
    RunFrames(2);
    ASSERT_EQ(system->CurrentCameraType(), "Stadium");

    SwitchTo("Classic View");
    ASSERT_EQ(system->CurrentCameraType(), "Classic View");
    // Straight after a switch the camera must already stand on the wanted spot; a camera still
    // easing over from the Stadium view would be well outside a tenth of a millimetre.
    EXPECT_LT(DistanceToWanted(), 1e-4f);
    EXPECT_NEAR(lens->fieldOfView, Wanted().fieldOfView, 1e-4f);

    ball->SetPosition({70.0f, 0.11f, 50.0f});
    // Taken after the ball has moved but before a frame runs, so it is the whole gap the camera
    // now has to close.
    const float before = DistanceToWanted();
    RunFrames(1);
    const float after = DistanceToWanted();
    // The two bounds work together: a cut would bring the distance to about zero and fail the
    // first, while a camera that stood still would leave it unchanged and fail the second.
    EXPECT_GT(after, 0.05f) << "eases rather than cuts";
    EXPECT_LT(after, before);
    // Easing closes the gap bit by bit, so it gets ten seconds of frames to come within a
    // centimetre.
    RunFrames(600);
    EXPECT_LT(DistanceToWanted(), 0.01f);
}

TEST_F(CameraSystemTest, AViewAskedForBeforeStartOutranksTheOpeningShot) {
    // The request is made before the first frame has run, while the opening shot is still to come.
    // If that shot were applied without regard to a pending request, the type would end up as
    // "Stadium".
    Engine::Tasks::Start(system->SwitchCamera("Telephoto View"));
    RunFrames(3);
    EXPECT_EQ(system->CurrentCameraType(), "Telephoto View");
}

TEST_F(CameraSystemTest, ZoomNarrowsTheViewByOnePlusItsValue) {
    system->SetTarget(ball);
    // Set before the switch, so that the cut itself already uses it and no easing of the lens has
    // to be waited out.
    system->ZoomMultiplier = 0.1f;
    SwitchTo("Classic View");
    // The divisor is 1 + 0.1 = 1.1, so a view of 33 degrees would be shown at 30. Wanted() gives
    // the angle without zoom, which is why the division is done here.
    EXPECT_NEAR(lens->fieldOfView, Wanted().fieldOfView / 1.1f, 1e-4f);
}

TEST_F(CameraSystemTest, AnUnknownViewKeepsTheCurrentOneAndTheCameraFollowing) {
    system->SetTarget(ball);
    SwitchTo("Classic View");
    SwitchTo("Helicopter View");
    EXPECT_EQ(system->CurrentCameraType(), "Classic View");
    ASSERT_NE(system->CurrentCamera(), nullptr);
    // Recorded after the failed switch. The ball then moves far away, and a camera that had lost
    // its target or its view in the failure would stay at this spot.
    const Vector3 before = system->GetTransform().Position();
    ball->SetPosition({10.0f, 0.11f, 50.0f});
    RunFrames(5);
    EXPECT_GT(Math::Distance(system->GetTransform().Position(), before), 0.1f);
}

TEST_F(CameraSystemTest, AnOlderSwitchThatLoadsLateLosesToTheNewerOne) {
    // Replaced before any frame runs, so the opening view is loaded through it as well, in one
    // frame.
    system->loader = &SlowBroadcastLoad;
    system->SetTarget(ball);
    RunFrames(2);
    bool olderDone = false;
    // The coroutine reads its captures through the lambda object, so the lambda is kept in a named
    // local that outlives the task. Calling a temporary lambda instead would leave the resumed
    // coroutine with dangling captures.
    auto older = [&]() -> Engine::Task<> {
        co_await system->SwitchCamera("Broadcast View");
        olderDone = true;
    };
    // Both switches start before the next frame, the older one first. Their loads land in the
    // opposite order, Telephoto after one frame and Broadcast after four, so a system that simply
    // applied whatever landed last would end on Broadcast.
    Engine::Tasks::Start(older());
    Engine::Tasks::Start(system->SwitchCamera("Telephoto View"));
    // Eight frames outlast the four-frame load, so the late result has really arrived by the time
    // the checks are made.
    RunFrames(8);
    EXPECT_TRUE(olderDone) << "the older switch still completes for whoever awaits it";
    EXPECT_EQ(system->CurrentCameraType(), "Telephoto View");
    EXPECT_LT(DistanceToWanted(), 0.05f);
}

TEST_F(CameraSystemTest, NoTargetNoMove) {
    SwitchTo("Classic View");
    // Taken after the switch, so only movement during the following frames counts. The comparisons
    // are exact because without a target not even a tiny drift is allowed.
    const Vector3 before = system->GetTransform().Position();
    RunFrames(10);
    EXPECT_EQ(system->GetTransform().Position(), before);
    system->SetTarget(ball);
    // Clearing comes before any frame has run with the target set, so the camera must not keep a
    // trace of it and start moving.
    system->ClearTarget();
    RunFrames(10);
    EXPECT_EQ(system->GetTransform().Position(), before);
}

/// A pass across the pitch, a sudden stop, a lofted ball back, then the ball at rest.
Vector3 ScriptedBall(float t) {
    // The pass covers 45 m along x and 40 m along z, about 60.2 m in 2.5 s. Each leg begins where
    // the last one ended, so the position never jumps; only the velocity does, and that is what
    // provokes judder.
    const Vector3 start(20.0f, 0.11f, 8.0f), passEnd(65.0f, 0.11f, 48.0f), loftEnd(30.0f, 0.11f, 25.0f);
    if (t < 0.5f) return start;
    if (t < 3.0f) return Math::Lerp(start, passEnd, (t - 0.5f) / 2.5f);  // About 24 m/s.
    if (t < 5.0f) {
        const float u = (t - 3.0f) / 2.0f;
        Vector3 p = Math::Lerp(passEnd, loftEnd, u);
        // The added arc is zero at both ends and highest at u = 0.5, where 12 * 0.5 * 0.5 = 3 m.
        // At t = 4 s the ball is therefore 3.11 m up.
        p.y += 12.0f * u * (1.0f - u);
        return p;
    }
    return loftEnd;
}

/// How the camera's motion changes from frame to frame over a run of positions and forward axes.
struct Steadiness {
    float kinkMove = 0.0f;  ///< Largest change of the per-frame move, m.
    float kinkTurn = 0.0f;  ///< Largest change of the per-frame turn, degrees.
    /// Frames whose move or turn changes back against the frame before, twice running: a camera stopping at
    /// the end of its rail reverses once, a shaking one keeps reversing.
    int shakes = 0;
};

// Works on differences between neighbouring frames, so both lists must hold one entry per frame
// and have the same length. With fewer than three entries the loop does not run and everything
// stays zero.
Steadiness Measure(const std::vector<Vector3>& positions, const std::vector<Vector3>& forwards) {
    Steadiness s;
    Vector3 lastMoveChange{0.0f}, lastTurnChange{0.0f};
    bool wasBack = false;
    for (size_t i = 2; i < positions.size(); ++i) {
        // This is the second difference, which is zero for steady motion. Positions 0, 0.4, 0.8
        // and 1.0 along one axis give moves of 0.4, 0.4 and 0.2, hence changes of 0 and -0.2, and
        // kinkMove becomes 0.2.
        const Vector3 moveChange = (positions[i] - positions[i - 1]) - (positions[i - 1] - positions[i - 2]);
        // Turns as small rotation vectors, in degrees.
        const Vector3 turnA = glm::cross(forwards[i - 1], forwards[i]) * Math::Rad2Deg;
        // The cross product of two unit axes points along the axis of the turn and has the length
        // sin(angle). For the small turns between frames that is nearly the angle in radians: one
        // degree comes out as 0.99995.
        const Vector3 turnB = glm::cross(forwards[i - 2], forwards[i - 1]) * Math::Rad2Deg;
        const Vector3 turnChange = turnA - turnB;
        s.kinkMove = std::max(s.kinkMove, Math::Magnitude(moveChange));
        s.kinkTurn = std::max(s.kinkTurn, Math::Magnitude(turnChange));
        // A change of motion that reverses the one of the frame before, both large enough to see.
        const bool moveBack = glm::dot(moveChange, lastMoveChange) < 0.0f && Math::Magnitude(moveChange) > 5e-3f &&
                              Math::Magnitude(lastMoveChange) > 5e-3f;
        // A negative dot product means the change points back against the previous one. The floors
        // of 5 mm and 0.02 degrees keep rounding noise from counting, above all when the camera is
        // nearly at rest.
        const bool turnBack = glm::dot(turnChange, lastTurnChange) < 0.0f && Math::Magnitude(turnChange) > 0.02f &&
                              Math::Magnitude(lastTurnChange) > 0.02f;
        const bool back = moveBack || turnBack;
        // Changes of +10, -10 and +10 mm reverse on the second and third frame and count as one
        // shake, while +10 then -10 followed by calm counts as none.
        if (back && wasBack) ++s.shakes;
        wasBack = back;
        lastMoveChange = moveChange;
        lastTurnChange = turnChange;
    }
    return s;
}

// Judder is the picture shaking from frame to frame. The camera may answer a ball that starts or stops at
// once with one change of pace, but never with a change that reverses the next frame, and it comes to rest
// with the ball rather than sliding on.
TEST_F(CameraSystemTest, FollowsAMovingBallSmoothlyInEveryViewAndSettles) {
    for (const auto& entry : ShippedCameraTable().Entries) {
        // The views share one world, so the ball goes back to the start before the switch. The cut
        // then lands on the resting ball and the run does not begin with a leap from the end of
        // the previous one.
        ball->SetPosition(ScriptedBall(0.0f));
        system->SetTarget(ball);
        SwitchTo(entry.Id);
        ASSERT_EQ(system->CurrentCameraType(), entry.Id);
        std::vector<Vector3> positions;
        std::vector<Vector3> forwards;
        float worstMargin = 1.0f;
        // The script ends at 5 s, so nine seconds leave the last four for the camera to come to
        // rest.
        const int frames = 9 * 60;
        for (int frame = 0; frame < frames; ++frame) {
            // The ball moves before the frame runs, so the camera answers to this frame's position
            // and the margin below is measured against the same one.
            ball->SetPosition(ScriptedBall(static_cast<float>(frame) / 60.0f));
            RunFrames(1);
            positions.push_back(system->GetTransform().Position());
            forwards.push_back(system->GetTransform().Forward());
            const Vector3 p = lens->WorldToViewportPoint(ball->Position());
            // Viewport coordinates run from 0 to 1 across the picture, so the smallest of the four
            // is the distance to the nearest edge. It turns negative once the ball has left the
            // picture.
            worstMargin = std::min({worstMargin, p.x, 1.0f - p.x, p.y, 1.0f - p.y});
        }
        const Steadiness s = Measure(positions, forwards);
        const float lastMove = Math::Distance(positions[frames - 1], positions[frames - 2]);
        const float lastTurn = Math::Angle(forwards[frames - 2], forwards[frames - 1]);
        EXPECT_EQ(s.shakes, 0) << entry.Id;
        // A camera tied rigidly to the ball would change its move by about 0.4 m in the frame the
        // pass starts (60.2 m over 150 frames), so this limit demands some softening.
        EXPECT_LT(s.kinkMove, 0.15f) << entry.Id;
        EXPECT_LT(s.kinkTurn, 0.3f) << entry.Id;
        EXPECT_LT(lastMove, 0.001f) << entry.Id << " still slides after 4 s at rest";
        EXPECT_LT(lastTurn, 0.01f) << entry.Id << " still turns after 4 s at rest";
        EXPECT_GT(worstMargin, 0.02f) << entry.Id << " loses the ball while following it";
    }
}

// The expected values follow middle + (clamped - middle) * curve(share), where share is the
// clamped value's place in the range from 0 to 1. For 32.5 in 22.5 to 62.5 the share is 10 / 40 =
// 0.25.
TEST(CameraClamp, ClampsToTheRangeThenPullsTowardItsMiddleByTheCurve) {
    // With a weight of 1 everywhere there is no pull, so these cases show the clamp alone.
    const Engine::KeyframeCurve flat({{0.0f, 1.0f}, {1.0f, 1.0f}});
    const Engine::KeyframeCurve halfAtEnds({{0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}});
    struct Case {
        float value;
        const Engine::KeyframeCurve* curve;
        float expected, share;
    };
    const Case cases[] = {
        {32.5f, &flat, 32.5f, 0.25f},      {80.0f, &flat, 62.5f, 1.0f},       {-5.0f, &flat, 22.5f, 0.0f},
        {90.0f, &halfAtEnds, 52.5f, 1.0f},  // Clamped to 62.5 first, then halfway back to 42.5.
        {22.5f, &halfAtEnds, 32.5f, 0.0f}, {42.5f, &halfAtEnds, 42.5f, 0.5f},
    };
    for (const Case& c : cases) {
        const auto result = StadiumCamera::ClampWithCurve(c.value, 22.5f, 62.5f, *c.curve);
        EXPECT_FLOAT_EQ(result.value, c.expected) << c.value;
        EXPECT_FLOAT_EQ(result.share, c.share) << c.value;
    }
    // With equal ends the share would be zero divided by zero, so the range needs handling of its
    // own; only the value is checked here.
    EXPECT_FLOAT_EQ(StadiumCamera::ClampWithCurve(7.0f, 3.0f, 3.0f, flat).value, 3.0f) << "an empty range";
}

TEST(CameraFiles, ReadTheirKindAndReportBadOnes) {
    // The error count is shared by the process, so it is cleared before counting and again at the
    // end, where the deliberate errors would otherwise remain for later tests.
    Engine::DataErrors::Reset();
    auto good = Engine::JsonDocument::Parse(
        R"({"cameraName": "Close", "kind": "Celebration", "Distance": 2, "Height": 1.2, "FOV": 30})", "Close.json");
    ASSERT_TRUE(good);
    auto close = ReadMatchCamera(good->Root());
    ASSERT_TRUE(close);
    EXPECT_EQ(close->CameraName(), "Close");
    const CameraShot shot = close->Behave(0.02f, {10.0f, 0.0f, 20.0f});
    EXPECT_LT(Math::Distance(shot.position, {10.0f, 1.2f, 18.0f}), 1e-5f);
    // The lens stands 2 m back along z and 1.2 m up. A direction of (0, -0.6, 2) from there meets
    // a point 0.6 m above the ball, not the ball itself.
    EXPECT_LT(Math::Distance(shot.rotation * Math::Forward, Math::Normalized({0.0f, -0.6f, 2.0f})), 1e-5f);
    EXPECT_FLOAT_EQ(shot.fieldOfView, 30.0f);
    EXPECT_EQ(Engine::DataErrors::Count(), 0);

    auto wrongKind = Engine::JsonDocument::Parse(R"({"cameraName": "Drone", "kind": "Drone"})", "Drone.json");
    EXPECT_FALSE(ReadMatchCamera(wrongKind->Root()));
    EXPECT_EQ(Engine::DataErrors::Count(), 1);
    auto missing = Engine::JsonDocument::Parse(R"({"cameraName": "Long", "kind": "Tele", "Zoom": 20})", "Long.json");
    ReadMatchCamera(missing->Root());
    // The count already stands at one from the Drone file, so this asks for at least one more from
    // the Long file.
    EXPECT_GE(Engine::DataErrors::Count(), 2) << "every missing key of a kind is a data error";
    Engine::DataErrors::Reset();
}

class CelebrationCameraTest : public CameraSystemTest {
protected:
    // The base set-up must come first, because it creates the system and the ball used below. The
    // scorer is turned by 35 degrees so that his axes differ from the world's, and an offset
    // applied in the wrong axes would show.
    void SetUp() override {
        CameraSystemTest::SetUp();
        scorer = &Engine::GameObject::Create("Scorer").GetTransform();
        scorer->SetPositionAndRotation({60.0f, 0.0f, 20.0f}, Math::Euler(0.0f, 35.0f, 0.0f));
        system->SetTarget(ball);
        SwitchTo("Classic View");
    }
    /// The camera's place in the scorer's own axes.
    Vector3 Local() const { return scorer->InverseTransformPoint(system->GetTransform().Position()); }

    Engine::Transform* scorer = nullptr;
};

TEST_F(CelebrationCameraTest, TheDollyReachesItsOffsetAndFortyDegreesInItsTimeAndStays) {
    const Vector3 offset(-1.2f, 2.5f, 2.5f);
    system->SetCelebrationCamStyle(scorer, CelebrationCamStyle::Dolly, offset, 2.0f);
    RunFrames(1);
    // The offset is in the scorer's axes with z pointing forward, so the start is at 2.5 - 4 =
    // -1.5, a metre and a half behind his back.
    EXPECT_NEAR(Local().z, offset.z - 4.0f, 0.1f) << "starts behind him";
    EXPECT_GT(lens->fieldOfView, 59.0f);
    // Together with the first frame this makes 121, one past the two seconds of the move at 60
    // frames to the second. The further sixty below show that the camera neither overshoots nor
    // drifts.
    RunFrames(120);
    EXPECT_LT(Math::Distance(Local(), offset), 1e-3f);
    EXPECT_NEAR(lens->fieldOfView, 40.0f, 1e-3f);
    RunFrames(60);
    EXPECT_LT(Math::Distance(Local(), offset), 1e-3f);
    EXPECT_NEAR(lens->fieldOfView, 40.0f, 1e-3f);
    // The camera looks at him throughout: a point a metre over his feet is in the middle of the picture.
    const Vector3 seen = lens->WorldToViewportPoint(scorer->Position() + Vector3(0, 1, 0));
    EXPECT_NEAR(seen.x, 0.5f, 1e-3f);
    EXPECT_NEAR(seen.y, 0.5f, 1e-3f);
}

TEST_F(CelebrationCameraTest, NoDollyOfTheCelebrationOffsetsPassesThroughTheScorersHead) {
    const Vector3 offsets[] = {{-1.2f, 2.5f, 2.5f}, {1.2f, 2.5f, 2.5f}, {0.0f, 1.5f, 3.5f}, {3.0f, 2.0f, 0.5f}};
    const Vector3 head(0.0f, CameraSystem::HeadHeight, 0.0f);
    for (const Vector3 offset : offsets) {
        system->SetCelebrationCamStyle(scorer, CelebrationCamStyle::Dolly, offset, 2.0f);
        float nearest = 1e9f;
        // Covers the 120 frames of the move and ten more. The third offset is the tightest: it
        // ends straight ahead of him at z = 3.5 after starting at z = -0.5, so the path has to get
        // past his head.
        for (int frame = 0; frame < 130; ++frame) {
            RunFrames(1);
            nearest = std::min(nearest, Math::Distance(Local(), head));
        }
        EXPECT_GE(nearest, CameraSystem::HeadClearance) << offset.x << "," << offset.y << "," << offset.z;
        EXPECT_LT(Math::Distance(Local(), offset), 1e-3f);
    }
}

// With the look point a player body carries (at his chest), every style and offset keeps the whole scorer in
// the picture, from his boots to the top of his head, throughout the celebration.
TEST_F(CelebrationCameraTest, EveryStyleAndOffsetKeepsTheScorerHeadToFootInThePicture) {
    Engine::GameObject& look = Engine::GameObject::Create("CameraLookAtTarget");
    look.GetTransform().SetParent(scorer, false);
    // The local position is set after parenting, so the 1.3 m is counted from the scorer's feet
    // and follows him.
    look.GetTransform().SetLocalPosition({0.0f, 1.3f, 0.0f});
    const Vector3 offsets[] = {{-1.2f, 2.5f, 2.5f}, {1.2f, 2.5f, 2.5f}, {0.0f, 1.5f, 3.5f}, {3.0f, 2.0f, 0.5f}};
    const CelebrationCamStyle styles[] = {CelebrationCamStyle::Orbit, CelebrationCamStyle::Dolly,
                                          CelebrationCamStyle::Static};
    for (const CelebrationCamStyle style : styles) {
        for (const Vector3 offset : offsets) {
            system->SetCelebrationCamStyle(scorer, style, offset, 2.0f);
            // Three seconds per combination, one more than the duration passed in, so the time
            // after the move is covered too.
            for (int frame = 0; frame < 180; ++frame) {
                RunFrames(1);
                for (const float height : {0.05f, 1.85f}) {
                    const Vector3 p = lens->WorldToViewportPoint(scorer->Position() + Vector3(0.0f, height, 0.0f));
                    // The depth is checked along with x and y because a point behind the lens can
                    // still project to numbers between 0 and 1. The assertion ends the test at the
                    // first miss rather than reporting up to 4320 of them.
                    ASSERT_TRUE(p.z > 0.0f && p.y > 0.0f && p.y < 1.0f && p.x > 0.0f && p.x < 1.0f)
                        << "style " << static_cast<int>(style) << ", offset " << offset.x << "," << offset.y << ","
                        << offset.z << ", frame " << frame << ", height " << height << ": " << p.x << "," << p.y;
                }
            }
        }
    }
}

TEST_F(CelebrationCameraTest, OrbitCirclesAtThreeMetresAndStaticBobsUntilTheClipPlays) {
    // The zero offset shows that the orbit's 3 m radius and 2.2 m height do not come from the
    // offset.
    system->SetCelebrationCamStyle(scorer, CelebrationCamStyle::Orbit, {0, 0, 0}, 2.0f);
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames(1);
        const Vector3 local = Local();
        ASSERT_NEAR(std::hypot(local.x, local.z), 3.0f, 1e-3f);
        ASSERT_NEAR(local.y, 2.2f, 1e-3f);
    }
    const Vector3 offset(3.0f, 2.0f, 0.5f);
    system->SetCelebrationCamStyle(scorer, CelebrationCamStyle::Static, offset, 2.0f);
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        lowest = std::min(lowest, Local().y);
        highest = std::max(highest, Local().y);
    }
    EXPECT_GT(highest - lowest, 0.04f);
    // The full swing from lowest to highest may reach 0.06 m, with a little room for rounding; the
    // lower bound proves that the camera does bob within the second sampled.
    EXPECT_LE(highest - lowest, 0.0601f);
    // Set by hand in place of a real animation. From the next frame the bob must be gone and the
    // camera must sit exactly on its offset.
    system->CelebrationAnimStarted = true;
    RunFrames(1);
    EXPECT_LT(Math::Distance(Local(), offset), 1e-3f);
    EXPECT_NEAR(lens->fieldOfView, 60.0f, 1e-4f);

    system->StopCelebrationFollow();
    system->FocusToBall();  // No ball in this scene: nothing to follow, so the camera stays.
    const Vector3 before = system->GetTransform().Position();
    RunFrames(3);
    EXPECT_EQ(system->GetTransform().Position(), before);
}

}  // namespace
