/*
 * Raises match events on the event bus and checks which sounds come out, in what order and how
 * loud. A MatchAudio component reports each sound through its onPlay hook, which the fixture
 * copies into `cues`, while Engine::Audio keeps its own list of what it played. Loading takes
 * frames, so a placed or re-enabled component is waited for before events are raised. The last
 * test drives a CrowdBed and its AudioSource instead, stepping frames through the rise, hold and
 * fall that follow a goal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTestSupport.hpp"
#include "core/events/EventManager.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "match/audio/MatchAudio.hpp"
#include "match/scenes/CrowdBed.hpp"

using namespace Morwick::MatchEngine;
using Morwick::Events::EventManager;

namespace {

struct Cue {
    // An owned copy, because the string_view given to onPlay need not outlive the call.
    std::string bucket;
    float volume;
};

class MatchAudioTest : public CoreTest::WorldTest {
protected:
    MatchAudio& Place() {
        auto& audio = Engine::GameObject::Create("Sound").AddComponent<MatchAudio>();
        // The hook writes into this fixture, so the component must not play anything once the
        // fixture is gone.
        audio.onPlay = [this](std::string_view bucket, float volume) { cues.push_back({std::string(bucket), volume}); };
        WaitForLoad(audio);
        return audio;
    }
    static void WaitForLoad(const MatchAudio& audio) {
        // The limit of 60 frames turns a load that never finishes into a failed expectation
        // instead of an endless loop.
        for (int i = 0; i < 60 && !audio.isInitialized; ++i) Frames(1);
        EXPECT_TRUE(audio.isInitialized);
    }
    // Arguments are taken by value, so a nullptr keeps its own type on the way through make_shared
    // and still converts to the record's pointer parameter.
    template <class T, class... Args>
    static void Raise(Args... args) {
        EventManager::Trigger<T>(std::make_shared<T>(args...));
    }
    // Every reaction once: a power of 10 where the record has one.
    static void RaiseAll() {
        using namespace Events;
        // The order matters: the volume test compares the cues with its table by index, so an
        // event added or moved here must be added or moved there too.
        Raise<BallHitNetEvent>(10.0f);
        Raise<BallHitTheWoodWorkEvent>(10.0f);
        Raise<BallOutByNetEvent>(10.0f);
        Raise<KeeperSavesTheBallEvent>(nullptr, 10.0f);
        Raise<PlayerChipShootEvent>(nullptr);
        Raise<PlayerControlBallEvent>(nullptr, 10.0f);
        Raise<PlayerCrossEvent>(nullptr, 10.0f);
        Raise<PlayerPassEvent>(nullptr, 10.0f);
        Raise<PlayerDisbalancedEvent>(nullptr);
        Raise<PlayerShootEvent>(nullptr, 10.0f);
        Raise<PlayerSlideTackleEvent>(nullptr);
        Raise<PlayerTackledEvent>(nullptr);
        Raise<PlayerThrowInEvent>(nullptr);
        Raise<RefereeLastWhistleEvent>();
        Raise<RefereeLongWhistleEvent>();
        Raise<RefereeShortWhistleEvent>();
    }
    std::vector<Cue> cues;
};

TEST_F(MatchAudioTest, EachEventPlaysItsBucketAtItsVolume) {
    Place();
    RaiseAll();
    const std::vector<Cue> expected{
        {"BallHitTheGoalNet", 7.5f},     {"BallHitTheWoodWork", 0.20625f}, {"BallOutByTheNet", 0.20625f},
        {"GoalKeeperHoldTheBall", 4.0f}, {"PlayerChipShoot", 0.4f},        {"PlayerControlBall", 4.0f},
        {"PlayerCross", 0.275f},         {"PlayerPass", 0.275f},           {"PlayerDisbalanced", 0.1f},
        {"PlayerShoot", 0.275f},         {"PlayerSlideTackle", 0.1f},      {"PlayerTackled", 0.1f},
        {"PlayerThrowIn", 0.2f},         {"RefereeLastWhistle", 0.15f},    {"RefereeLongWhistle", 0.15f},
        {"RefereeShortWhistle", 0.15f}};
    // Has to stop the test on a mismatch, since the loop below indexes both lists up to the length
    // of `cues`.
    ASSERT_EQ(cues.size(), expected.size());
    for (size_t i = 0; i < cues.size(); ++i) {
        EXPECT_EQ(cues[i].bucket, expected[i].bucket);
        EXPECT_FLOAT_EQ(cues[i].volume, expected[i].volume) << expected[i].bucket;
    }
    // The cues show what MatchAudio asked for; this list shows what reached the audio engine.
    // Equal counts mean no bucket came up without a sound.
    EXPECT_EQ(Engine::Audio::TakePlayedSounds().size(), expected.size()) << "every bucket is in the collection";
    EXPECT_EQ(CountLines(Engine::Log::Level::Warning, "Bucket not found PlayerPass"), 0);
}

TEST_F(MatchAudioTest, DisablingStopsEveryReaction) {
    MatchAudio& audio = Place();
    audio.SetEnabled(false);
    // Called to empty the list, so that the check below sees only sounds played after disabling.
    Engine::Audio::TakePlayedSounds();
    RaiseAll();
    EXPECT_TRUE(cues.empty());
    EXPECT_TRUE(Engine::Audio::TakePlayedSounds().empty());

    audio.SetEnabled(true);
    WaitForLoad(audio);
    RaiseAll();
    // `cues` was empty before this round, so 16 is one cue for each event in RaiseAll; 32 would
    // mean that enabling had subscribed a second time.
    EXPECT_EQ(cues.size(), 16u) << "enabled again: every reaction once, not twice";
}

}  // namespace

// The crowd under the match: the shipped loop, flat and looping, below the match sounds; a goal lifts it for a
// few seconds and it settles back to the bed, paused game or not.
TEST_F(MatchAudioTest, TheCrowdBedLoopsUnderTheMatchAndRoarsForAGoal) {
    // Created inactive, so that the crowd starts up only when both components are in place and it
    // can find the source beside it.
    Engine::GameObject& object = Engine::GameObject::Create("CrowdBed", nullptr, false);
    auto& source = object.AddComponent<Engine::AudioSource>();
    auto& crowd = object.AddComponent<CrowdBed>();
    object.SetActive(true);
    ASSERT_TRUE(source.clip) << "the crowd loop is shipped";
    EXPECT_TRUE(source.loop);
    EXPECT_EQ(source.spatialBlend, 0.0f);
    // The waits below are worked out from these settings, so the test still fits when the timings
    // are tuned.
    const CrowdBedSettings& s = crowd.settings;
    EXPECT_LT(s.volume, 0.15f) << "under the quietest match sound";
    EXPECT_FLOAT_EQ(source.volume, s.volume);

    Engine::Time::SetTimeScale(0.0f);  // A goal just before a pause still roars.
    Raise<Events::GoalEvent>(false);
    Frames(static_cast<int>(s.riseSeconds * 60.0f) + 2);
    EXPECT_NEAR(source.volume, s.goalVolume, 0.01f);
    // Counting the 2 spare frames of the rise, this ends 8 frames before the hold does.
    Frames(static_cast<int>(s.holdSeconds * 60.0f) - 10);
    EXPECT_NEAR(source.volume, s.goalVolume, 0.01f);
    // The extra 10 frames make up for those 8, which leaves the volume about halfway down the
    // fall, strictly between goal and bed.
    Frames(static_cast<int>(s.fallSeconds * 60.0f * 0.5f) + 10);
    EXPECT_GT(source.volume, s.volume);
    EXPECT_LT(source.volume, s.goalVolume);
    // A full fall time from the midpoint goes well past the end, and the volume must then equal
    // the bed's, not merely approach it.
    Frames(static_cast<int>(s.fallSeconds * 60.0f));
    EXPECT_FLOAT_EQ(source.volume, s.volume);
    Engine::Time::SetTimeScale(1.0f);

    object.SetActive(false);  // Disabled, it hears no more goals.
    // Raised while the object is inactive; a goal still heard or kept for later would lift the
    // volume in the half second after it is active again.
    Raise<Events::GoalEvent>(true);
    object.SetActive(true);
    Frames(30);
    EXPECT_FLOAT_EQ(source.volume, s.volume);
}
