/*
 * Checks objects of which one instance counts as current: components found in the scene, and
 * settings read from a JSON file named after their class. Both are looked up when read and then
 * remembered, so the tests change the scene or the file between reads and compare the pointers
 * they get. A remembered component is dropped once it is destroyed, whereas settings stay until
 * they are set to null. The last test covers an object that survives a scene load.
 */
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "CoreTestSupport.hpp"
#include "core/singletons/DontDestroy.hpp"
#include "core/singletons/SceneObjectSingleton.hpp"
#include "core/singletons/SerializedSingletonScriptable.hpp"
#include "engine/assets/Assets.hpp"

namespace {

namespace fs = std::filesystem;

struct Referee : Morwick::Utilities::SceneObjectSingleton<Referee> {};
struct QuietReferee : Morwick::Utilities::SceneObjectSingleton<QuietReferee> {
    void OnEnable() override {}  // Replaces the base step without calling it: no warning.
};

// The class name is also the file name, Singletons/PitchSettings.json under the asset root, so
// renaming the class means renaming its file.
struct PitchSettings : Morwick::Scriptables::SerializedSingletonScriptable<PitchSettings> {
    float length = 0.0f;
    void Read(const Engine::JsonNode& root) { length = root["length"].Float(); }
};

class SingletonTest : public CoreTest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The function runs on each load of the scene, so loading it twice makes two different
        // referees.
        Engine::World::RegisterScene("WithReferee", [] { Engine::GameObject::Create("ref").AddComponent<Referee>(); });
        Engine::World::RegisterScene("Empty", [] {});
    }
};

TEST_F(SingletonTest, CurrentIsFoundOnReadAndAgainAfterADestroyingLoad) {
    EXPECT_EQ(Referee::Current(), nullptr);
    Engine::World::LoadSceneNow("WithReferee");
    Referee* first = Referee::Current();
    ASSERT_NE(first, nullptr) << "placed since the last read: found now";

    Engine::World::LoadSceneNow("WithReferee");  // Destroys the cached instance; a new scene brings another.
    Referee* second = Referee::Current();
    ASSERT_NE(second, nullptr);
    // The first referee is destroyed by now; its pointer is only compared, not read through.
    EXPECT_NE(second, first);

    Engine::World::LoadSceneNow("Empty");
    EXPECT_EQ(Referee::Current(), nullptr) << "a destroyed instance reads as empty at once";
}

TEST_F(SingletonTest, ASecondInstanceWarnsAndTheFirstStaysCurrent) {
    auto& first = Engine::GameObject::Create("a").AddComponent<Referee>();
    // This read settles which instance is current before the second one is added.
    ASSERT_EQ(Referee::Current(), &first);
    auto& secondObject = Engine::GameObject::Create("b");
    secondObject.AddComponent<Referee>();
    EXPECT_EQ(CountLines(Engine::Log::Level::Warning,
                         "(anonymous namespace)::Referee has multiple instances. It won't break things, but it "
                         "doesnt sound good tho."),
              1);
    EXPECT_EQ(Referee::Current(), &first);

    lines.clear();
    first.SetEnabled(false);
    first.SetEnabled(true);
    // Its OnEnable leaves out the base step that warns, so even the second instance made below
    // stays silent, while finding the current one still works.
    auto& quiet = Engine::GameObject::Create("q").AddComponent<QuietReferee>();
    EXPECT_EQ(QuietReferee::Current(), &quiet);
    Engine::GameObject::Create("q2").AddComponent<QuietReferee>();
    EXPECT_TRUE(Lines(Engine::Log::Level::Warning).empty())
        << "re-enabling the current one, or a replaced step, says nothing";
}

TEST_F(SingletonTest, SettingsAreReadOnceFromTheirClassNameAndRetriedWhileMissing) {
    EXPECT_EQ(PitchSettings::ObjectName(), "PitchSettings");
    // The process id keeps test runs that go on at the same time out of each other's files.
    const fs::path root = fs::temp_directory_path() / ("morwick_singleton_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Singletons");
    Engine::Assets::SetRoot(root);
    // Forgets any instance held so far, so that the next read goes to the new root.
    PitchSettings::SetCurrent(nullptr);

    EXPECT_EQ(PitchSettings::Current(), nullptr);
    EXPECT_EQ(PitchSettings::Current(), nullptr);
    EXPECT_TRUE(lines.empty()) << "a missing settings file is not an error";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next read.
    std::ofstream(root / "Singletons/PitchSettings.json") << R"({"length": 105})";
    const PitchSettings* settings = PitchSettings::Current();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->length, 105.0f);
    fs::remove(root / "Singletons/PitchSettings.json");
    // The file is gone, yet the same pointer comes back: once read, the settings no longer depend
    // on it.
    EXPECT_EQ(PitchSettings::Current(), settings) << "kept for the run";

    PitchSettings::SetCurrent(nullptr);
    std::ofstream(root / "Singletons/PitchSettings.json") << "{length";
    EXPECT_EQ(PitchSettings::Current(), nullptr);
    EXPECT_EQ(PitchSettings::Current(), nullptr);
    // Two reads give one report. A missing file, by contrast, gives none and is picked up as soon
    // as it appears.
    EXPECT_EQ(Engine::DataErrors::Count(), 1) << "a broken file is reported once, not on every read";
    // The asset root is shared by the whole process, so later tests need the real one back.
    Engine::Assets::SetRoot(MORWICK_ASSETS);
}

TEST_F(SingletonTest, DontDestroyKeepsItsObjectAcrossALoad) {
    auto& kept = Engine::GameObject::Create("kept");
    kept.AddComponent<Morwick::Utilities::DontDestroy>();
    // A Ref turns false when its object is destroyed, which a raw pointer could not show.
    Engine::Ref<Engine::GameObject> keptRef(&kept), dropped(&Engine::GameObject::Create("dropped"));
    Engine::World::LoadSceneNow("Empty");
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(dropped);
}

}  // namespace
