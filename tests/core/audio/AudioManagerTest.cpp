/*
 * Checks that sound buckets load, play, hold back quick repeats and unload again, first through a
 * manager driven by hand and then through a component that answers interface events. A collection
 * comes from JSON text, from shipped assets or is built in place; its load is a task that advances
 * as the tests run frames, and sounds play once it is done. Results are read from the seconds that
 * Play returns, the captured log lines and the engine's list of played sounds. That list and the
 * log outlive a single check, so tests drain or clear them before counting.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTestSupport.hpp"
#include "core/audio/AudioCollection.hpp"
#include "core/audio/AudioManager.hpp"
#include "core/audio/UINavigationAudio.hpp"
#include "core/events/EventManager.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/scene/GameObject.hpp"

using namespace Morwick::Audio;
using AudioManager::Public::AudioBucket;
using AudioManager::Public::AudioCollection;
using Engine::Log::Level;

namespace {

using AudioManager::Public::AudioManager;  // The class, not its namespace, in this file.

// POINTER_ENTER leaves playOffset out and so gets the default guard, while BACK sets 0.5 seconds,
// which is 30 frames at 60 a second.
constexpr const char* interfaceSounds = R"({ "buckets": [
    { "name": "POINTER_ENTER", "clips": ["sounds/ui/POINTER_ENTER_1", "sounds/ui/POINTER_ENTER_2"] },
    { "name": "BACK", "playOffset": 0.5, "volume": 0.5, "clips": ["sounds/ui/BACK_1"] } ] })";

class AudioManagerTest : public CoreTest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Engine::Assets::SetRoot(MORWICK_ASSETS);
        // Taking the list empties it, so sounds left from an earlier test are not counted in this
        // one.
        Engine::Audio::TakePlayedSounds();
    }
    void TearDown() override {
        // The time scale is global; a test that stops early while paused would otherwise leave
        // game time standing still for the next one.
        Engine::Time::SetTimeScale(1.0f);
        WorldTest::TearDown();
        Engine::Audio::Close();
    }

    // Gives null when the text does not parse. The name sounds.json is what error messages then
    // start with.
    static std::shared_ptr<AudioCollection> Collection(const char* text) {
        auto document = Engine::JsonDocument::Parse(text, "sounds.json");
        return document ? AudioCollection::Read(document->Root()) : nullptr;
    }
    /// Runs frames until the task is done, and rethrows its failure.
    static void Await(Engine::Task<>& task) {
        // The limit of 60 frames makes a load that never ends fail the test instead of hanging it.
        for (int i = 0; i < 60 && !task.Done(); ++i) Frames(1);
        // A failed ASSERT leaves this helper but not the calling test, which carries on with its
        // next line.
        ASSERT_TRUE(task.Done());
        task.await_resume();
    }
    // The manager lives on the heap, so its address stays the same from the start of the load to
    // the caller's last use.
    std::unique_ptr<AudioManager> Loaded(std::shared_ptr<AudioCollection> collection) {
        auto manager = std::make_unique<AudioManager>();
        Engine::Task<> load = manager->LoadCollection(std::move(collection));
        Await(load);
        return manager;
    }
    // Counts the sounds since the last take and empties the list, so two calls in a row give the
    // count and then 0.
    static size_t Played() { return Engine::Audio::TakePlayedSounds().size(); }
};

// Play returns a positive length when a sound starts and 0 when the guard refuses it. Six frames
// are 0.1 seconds, still inside the default guard; 15 frames are 0.25 seconds, past it.
TEST_F(AudioManagerTest, BucketPlaysAtMostOncePerOffsetOfGameTime) {
    struct Case {
        int gapFrames;  ///< At 60 frames a second.
        bool secondPlays;
    };
    auto manager = Loaded(Collection(interfaceSounds));
    for (const Case c : {Case{6, false}, Case{15, true}}) {
        Frames(30);  // Out of the last case's guard.
        Played();
        EXPECT_GT(manager->Play("POINTER_ENTER", 1.0f), 0.0f);
        Frames(c.gapFrames);
        EXPECT_EQ(manager->Play("POINTER_ENTER", 1.0f) > 0.0f, c.secondPlays) << c.gapFrames;
        EXPECT_EQ(Played(), c.secondPlays ? 2u : 1u);
    }

    // Paused, game time stands still and the bucket stays in its guard.
    Frames(30);
    EXPECT_GT(manager->Play("BACK", 1.0f), 0.0f);
    Engine::Time::SetTimeScale(0.0f);
    // Two seconds of frames at time scale 0 would outlast the half-second guard four times over if
    // it ran on real time.
    Frames(120);
    EXPECT_EQ(manager->Play("BACK", 1.0f), 0.0f);
    Engine::Time::SetTimeScale(1.0f);
    // The guard still has its whole 0.5 seconds to run: 30 frames, and one to spare for rounding.
    Frames(31);
    EXPECT_GT(manager->Play("BACK", 1.0f), 0.0f);
}

TEST_F(AudioManagerTest, MissingBucketsWarnAccordingToTheLoadState) {
    auto manager = std::make_unique<AudioManager>();
    // No frame runs between this call and the next, so the load is still under way when Play looks
    // for its bucket.
    Engine::Task<> load = manager->LoadCollection(Collection(interfaceSounds));
    EXPECT_EQ(manager->Play("POINTER_ENTER", 1.0f), 0.0f) << "not loaded yet";
    EXPECT_EQ(Lines(Level::Warning), std::vector<std::string>({"Bucket not found POINTER_ENTER"}));

    Await(load);
    // The lists are compared whole, so the warning from before the load must go first.
    lines.clear();
    EXPECT_EQ(manager->Play("GOAL", 1.0f), 0.0f);
    EXPECT_EQ(Lines(Level::Warning),
              std::vector<std::string>({"bucket GOAL is not found in collection.", "Bucket not found GOAL"}));
    EXPECT_EQ(Played(), 0u);
}

TEST_F(AudioManagerTest, LoadsOnceAndAgainAfterUnloading) {
    // One bucket without clips beside a good one shows that an empty bucket warns and stays
    // unloaded, yet does not keep the manager from finishing.
    auto collection = Collection(R"({ "buckets": [
        { "name": "SILENT", "clips": [] },
        { "name": "BACK", "clips": ["sounds/ui/BACK_1"] } ] })");
    AudioManager manager;
    Engine::Task<> first = manager.LoadCollection(collection);
    Engine::Task<> second = manager.LoadCollection(collection);
    EXPECT_TRUE(second.Done() && !first.Done()) << "a second load of a loading manager returns at once";
    Await(first);
    EXPECT_TRUE(manager.isLoaded());
    // One warning after two calls also shows that the second call did not load the buckets again.
    EXPECT_EQ(CountLines(Level::Warning, "[AudioAsset] has no clips."), 1);
    EXPECT_FALSE(collection->Find("SILENT")->IsLoaded());
    // The collection owns the bucket, and the local pointer to it keeps this reference valid after
    // the manager has unloaded.
    AudioBucket& back = *collection->Find("BACK");
    ASSERT_TRUE(back.IsLoaded());

    manager.UnloadCollection();
    EXPECT_FALSE(back.IsLoaded());
    EXPECT_TRUE(back.LoadedClips().empty());
    // Loaded state sits in the shared buckets, so a different manager can load them again after
    // the unload.
    auto again = Loaded(collection);
    EXPECT_TRUE(back.IsLoaded());
    EXPECT_GT(again->Play("BACK", 1.0f), 0.0f);
}

TEST_F(AudioManagerTest, PositionalSoundsKeepTheirCarrierOnlyWhileTheyPlay) {
    auto manager = Loaded(Collection(interfaceSounds));
    // The return value is the sound's length in seconds, used below to work out how long its
    // carrier may live.
    const float seconds = manager->Play("BACK", Engine::Vector3(3.0f, 0.0f, 4.0f), 1.0f);
    ASSERT_GT(seconds, 0.0f);
    const Engine::GameObject* carrier = Engine::World::FindRoot("source3D");
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->GetTransform().Position(), Engine::Vector3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(manager->Play("BACK", Engine::Vector3(0.0f), 1.0f), 0.0f) << "the same repeat guard";
    // Length turned into frames, plus ten to spare: a sound of 0.4 seconds would wait 24 + 10 = 34
    // frames.
    Frames(static_cast<int>(seconds * 60.0f) + 10);
    EXPECT_EQ(Engine::World::FindRoot("source3D"), nullptr);
}

TEST_F(AudioManagerTest, FailedClipLeavesBucketAndManagerLoading) {
    // Built by hand because reading a missing clip from JSON is reported as a data error, whereas
    // here the failure has to come from the load itself.
    auto collection = std::make_shared<AudioCollection>();
    auto bucket = std::make_shared<AudioBucket>();
    bucket->name = "BROKEN";
    bucket->clips = {"sounds/ui/BACK_1", "sounds/ui/NO_SUCH_SOUND"};
    collection->buckets.push_back(bucket);

    AudioManager manager;
    Engine::Task<> load = manager.LoadCollection(collection);
    // Await rethrows what the load threw. Neither the bucket nor the manager leaves its loading
    // state afterwards, so a retry returns at once without loading.
    EXPECT_ANY_THROW(Await(load));
    EXPECT_TRUE(bucket->isLoading() && !bucket->IsLoaded());
    EXPECT_TRUE(manager.isLoading() && !manager.isLoaded());
    Engine::Task<> retry = bucket->Load();
    EXPECT_TRUE(retry.Done()) << "a load under way, for good";
}

TEST_F(AudioManagerTest, BrokenCollectionsNameTheFileAndKey) {
    struct Case {
        const char* bucket;
        const char* where;
    };
    // Each row breaks a single rule: no name, a clip that does not exist, a volume of 2, a
    // negative offset. With one bucket in the list, the reported index is 0 throughout.
    const Case cases[] = {
        {R"({ "clips": ["sounds/ui/BACK_1"] })", "sounds.json: buckets[0].name"},
        {R"({ "name": "A", "clips": ["sounds/ui/BAK_1"] })", "sounds.json: buckets[0].clips[0]"},
        {R"({ "name": "A", "clips": [], "volume": 2 })", "sounds.json: buckets[0].volume"},
        {R"({ "name": "A", "clips": [], "playOffset": -1 })", "sounds.json: buckets[0].playOffset"},
    };
    for (const Case& c : cases) {
        lines.clear();
        // The error count is global, so it starts from zero for each row.
        Engine::DataErrors::Reset();
        const std::string text = std::string(R"({ "buckets": [ )") + c.bucket + " ] }";
        Collection(text.c_str());
        EXPECT_EQ(Engine::DataErrors::Count(), 1) << c.bucket;
        const auto errors = Lines(Level::Error);
        ASSERT_EQ(errors.size(), 1u) << c.bucket;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix and leaves the rest of the message free.
        EXPECT_EQ(errors[0].rfind(c.where, 0), 0u) << errors[0];
    }
}

TEST_F(AudioManagerTest, ShippedCollectionsHoldTheBucketsTheirCallersPlay) {
    // Buckets are looked up by these strings at run time, so a renamed bucket in the asset shows
    // up here and not at compile time.
    const std::vector<std::string> match = {
        "BallHitTheGoalNet", "BallHitTheWoodWork", "BallOutByTheNet",    "GoalKeeperHoldTheBall",
        "PlayerChipShoot",   "PlayerControlBall",  "PlayerCross",        "PlayerDisbalanced",
        "PlayerPass",        "PlayerShoot",        "PlayerSlideTackle",  "PlayerTackled",
        "PlayerThrowIn",     "RefereeLastWhistle", "RefereeLongWhistle", "RefereeShortWhistle"};
    const std::vector<std::string> interface = {"POINTER_ENTER", "PANEL_APPEAR", "PANEL_DISAPPEAR", "TAB_SELECT"};
    for (const auto& [path, names] :
         {std::pair{"audio/MatchAudio", &match}, std::pair{"audio/UINavigationAudio", &interface}}) {
        auto collection = Engine::Assets::Load<AudioCollection>(path);
        ASSERT_TRUE(collection) << path;
        for (const std::string& name : *names) {
            const AudioBucket* bucket = collection->Find(name);
            ASSERT_NE(bucket, nullptr) << path << " " << name;
            EXPECT_FALSE(bucket->clips.empty()) << name;
        }
    }
    EXPECT_EQ(Engine::DataErrors::Count(), 0);
}

class UINavigationAudioTest : public AudioManagerTest {
protected:
    // Adding the component starts its load; the reference is handed out after waiting for that
    // load.
    UINavigationAudio& Place() {
        auto& audio = Engine::GameObject::Create("Interface").AddComponent<UINavigationAudio>();
        WaitForLoad(audio);
        return audio;
    }
    static void WaitForLoad(UINavigationAudio& audio) {
        for (int i = 0; i < 60 && !audio.isInitialized; ++i) Frames(1);
        ASSERT_TRUE(audio.isInitialized);
    }
    static void Point() {
        Morwick::Events::EventManager::Trigger<Morwick::UI::Events::UIPointerEnterEvent>(
            std::make_shared<Morwick::UI::Events::UIPointerEnterEvent>());
    }
    static void Click() {
        Morwick::Events::EventManager::Trigger<Morwick::UI::Events::UIClickEvent>(
            std::make_shared<Morwick::UI::Events::UIClickEvent>());
    }
};

// The click comes six frames after the pointer and adds no sound. The next one comes 21 frames
// after it, and is heard.
TEST_F(UINavigationAudioTest, PointerEnterAndAClickSoonAfterGiveOneSound) {
    UINavigationAudio& audio = Place();
    EXPECT_EQ(UINavigationAudio::Current(), &audio);
    Engine::GameObject::Create("Another").AddComponent<UINavigationAudio>();
    EXPECT_TRUE(Lines(Level::Warning).empty()) << "a second sound component is not a singleton's duplicate";
    EXPECT_EQ(UINavigationAudio::Current(), &audio);
    Point();
    Frames(6);
    Click();
    const auto played = Engine::Audio::TakePlayedSounds();
    ASSERT_EQ(played.size(), 1u);
    // The clip's number is left out of the comparison, so whichever numbered variant was picked
    // will pass.
    EXPECT_EQ(played[0].rfind("sounds/ui/POINTER_ENTER_", 0), 0u) << played[0];
    Frames(15);
    Click();
    EXPECT_EQ(Played(), 1u);
}

TEST_F(UINavigationAudioTest, ReenablingReloadsAndSoundsPlayAgain) {
    UINavigationAudio& audio = Place();
    // Disabling the component unloads this bucket but leaves it in the collection, so the pointer
    // can still be asked for its state.
    const AudioBucket* pointer = audio.audioCollection->Find("POINTER_ENTER");
    audio.SetEnabled(false);
    EXPECT_FALSE(pointer->IsLoaded());
    Point();
    EXPECT_EQ(Played(), 0u) << "disabled: not subscribed";

    // Disabled again half-way through the load: the next enable still loads everything.
    audio.SetEnabled(true);
    Frames(2);
    audio.SetEnabled(false);
    audio.SetEnabled(true);
    WaitForLoad(audio);
    // Checking the buckets themselves catches an initialized flag left over from the load that was
    // cut short.
    for (const auto& bucket : audio.audioCollection->Buckets()) EXPECT_TRUE(bucket->IsLoaded()) << bucket->name;
    Frames(15);
    Point();
    EXPECT_EQ(Played(), 1u);
}

}  // namespace
