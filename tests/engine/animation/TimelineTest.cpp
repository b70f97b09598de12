/*
 * Plays a short JSON cut-scene against real scene objects and checks what each track does to them.
 * Build makes the objects the tracks bind to by name, then records signals and endings in a Scene,
 * and Frames moves the engine on by 1/60 s steps. World, clock and data errors are shared by the
 * whole program, so each test starts by resetting them.
 */
#include <gtest/gtest.h>

#include "AnimatorFixture.hpp"
#include "engine/animation/timeline/TimelinePlayer.hpp"
#include "engine/assets/Json.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"

using namespace Engine;

namespace {

constexpr const char* Cutscene = R"({
  "duration": 4,
  "tracks": [
    {"type": "activation", "binding": "Banner", "spans": [[1, 2], [3, 3.5]]},
    {"type": "animation", "binding": "Figure", "clips": [{"start": 0, "state": "Idle"}, {"start": 1.5, "state": "Kick"}]},
    {"type": "transform", "binding": "Rig/Camera", "keys": [
      {"time": 0, "position": [0, 1, 0], "ease": "InOutQuad"},
      {"time": 2, "position": [4, 1, 0], "rotation": [0, 90, 0]}]},
    {"type": "signal", "markers": [{"time": 0, "name": "Begin"}, {"time": 2.5, "name": "PauseTimeline"}, {"time": 4, "name": "Last"}]}
  ]})";

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Clear();
        Time::Reset();
        DataErrors::Reset();
    }
    void TearDown() override { World::Clear(); }

    struct Scene {
        TimelinePlayer* player;
        GameObject* banner;
        Transform* camera;
        Animator* figure;
        std::vector<std::string> signals;
        int ended = 0;
    };
    static void Build(Scene& scene, const char* text) {
        GameObject& director = GameObject::Create("Director");
        scene.player = &director.AddComponent<TimelinePlayer>();
        scene.player->timeline = Timeline::FromText(text, "cutscene");
        scene.banner = &GameObject::Create("Banner");
        // The camera must sit under an object named Rig, since the transform track binds to the
        // path Rig/Camera.
        GameObject& rig = GameObject::Create("Rig", &director.GetTransform());
        scene.camera = &GameObject::Create("Camera", &rig.GetTransform()).GetTransform();
        scene.figure = &Fixture::Place(Fixture::Figure(), Fixture::BaseGraph);
        // Both handlers keep a reference to the scene, so it has to outlive the frames that are
        // run.
        scene.player->signal.Connect([&scene](std::string_view name) { scene.signals.emplace_back(name); });
        scene.player->onEnd = [&scene] { ++scene.ended; };
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Runtime::RunFrame(false);
    }
};

TEST_F(TimelineTest, TracksDriveTheirObjectsAndSignalsFireOnce) {
    Scene scene;
    Build(scene, Cutscene);
    ASSERT_TRUE(scene.player->timeline);
    EXPECT_FLOAT_EQ(scene.player->Duration(), 4.0f);
    scene.player->Play();
    // The marker at time 0 is raised by Play itself, before any frame has run.
    EXPECT_EQ(scene.signals, std::vector<std::string>{"Begin"});
    EXPECT_FALSE(scene.banner->ActiveSelf());
    Frames(60);  // t = 1: half way along the camera's eased move.
    // Time 1 is half of the 2 s move, where InOutQuad gives 0.5, so x is 4 * 0.5 = 2. The banner's
    // first span opens at the same moment.
    EXPECT_NEAR(scene.camera->Position().x, 2.0f, 1e-3f);
    EXPECT_TRUE(scene.banner->ActiveSelf());
    // 91 frames make about 1.517 s, just past the Kick clip's start at 1.5.
    Frames(31);
    EXPECT_TRUE(scene.figure->GetCurrentStateInfo(0).IsName("Kick"));
    Frames(30);  // t a little past 2.
    EXPECT_FALSE(scene.banner->ActiveSelf());
    // Beyond its last key at 2 s the camera keeps that key's rotation.
    EXPECT_NEAR(Math::EulerAngles(scene.camera->Rotation()).y, 90.0f, 1e-2f);

    // A handler that pauses at its marker, as cut-scene controls do.
    scene.player->signal.Connect([&](std::string_view name) {
        if (name == "PauseTimeline") scene.player->Pause();
    });
    // These frames would reach about 3.02 s, but the handler stops the player at the 2.5 s marker,
    // to within one frame.
    Frames(60);
    EXPECT_FALSE(scene.player->IsPlaying());
    EXPECT_NEAR(scene.player->Time(), 2.5, 1.0 / 60.0 + 1e-6);
    Frames(30);
    scene.player->Play();
    // 2 s of frames cover the 1.5 s that remain. Resuming must not raise the pause marker again,
    // or the player would stop once more.
    Frames(120);
    EXPECT_EQ(scene.signals, (std::vector<std::string>{"Begin", "PauseTimeline", "Last"}));
    EXPECT_EQ(scene.ended, 1);
    EXPECT_FALSE(scene.player->IsPlaying());
    EXPECT_DOUBLE_EQ(scene.player->Time(), 4.0) << "holds its last frame";
}

TEST_F(TimelineTest, LoopingTimelineRaisesMarkersEachPassAndJumpsRaiseNone) {
    std::string text = Cutscene;
    // 13 is the length of the text being replaced, quotes included.
    text.replace(text.find("\"duration\": 4"), 13, "\"duration\": 4, \"wrap\": \"loop\"");
    Scene scene;
    Build(scene, text.c_str());
    scene.player->speed = 2.0f;
    scene.player->Play();
    Frames(150);  // 5 s of timeline time: one whole pass and a quarter.
    // 150 frames at double speed give 5 s, so the 4 s timeline wraps to 1 s and Begin is raised a
    // second time. Wrapping does not count as an end.
    EXPECT_EQ(scene.signals, (std::vector<std::string>{"Begin", "PauseTimeline", "Last", "Begin"}));
    EXPECT_NEAR(scene.player->Time(), 1.0, 1e-6);
    EXPECT_EQ(scene.ended, 0);
    scene.signals.clear();
    scene.player->Pause();
    // The jump from 1 to 3.2 passes the marker at 2.5 without raising it, yet the banner's span
    // from 3 to 3.5 applies at once, with no frame run.
    scene.player->SetTime(3.2);
    EXPECT_TRUE(scene.banner->ActiveSelf());
    EXPECT_TRUE(scene.signals.empty());
    scene.player->Stop();
    EXPECT_EQ(scene.player->Time(), 0.0);
}

TEST_F(TimelineTest, BadTrackIsADataError) {
    EXPECT_FALSE(Timeline::FromText(R"({"tracks": [{"type": "sound"}, {"type": "transform", "binding": "A", "keys": [
        {"time": 0, "position": [0, 0, 0], "ease": "Wobbly"}]}]})",
                                    "bad"));
    // One error is the unknown track type and the other the unknown ease, so reading goes on after
    // the first bad track.
    EXPECT_EQ(DataErrors::Count(), 2);
}

}  // namespace
