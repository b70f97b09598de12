/*
 * Checks how keyed tables find, load, hold and release what their entries name, using a small
 * folder of text files written for each test. A reader for a test type counts file reads, which
 * tells a cached answer from a second load. Loads are tasks, so the tests run frames until a
 * result is ready. Weak pointers and object references then show whether a table still holds or
 * has destroyed something.
 */
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "CoreTestSupport.hpp"
#include "core/collections/SerializableAssetCollection.hpp"
#include "core/collections/SerializableCollection.hpp"
#include "core/collections/SerializableSceneCollection.hpp"
#include "core/data/Looks.hpp"
#include "core/loaders/ResourceLoader.hpp"
#include "engine/assets/Assets.hpp"

namespace fs = std::filesystem;
using Morwick::Data::DayTimes;
using namespace Morwick::Utilities;

namespace {
// The read counter is shared by all notes, so SetUp sets it back to 0 for each test.
struct Note {
    std::string text;
    inline static int reads = 0;
};
}  // namespace

// A specialization of an Engine template cannot be declared inside the unnamed namespace, so that
// namespace is closed before it and reopened after. It has to come before the first use that needs
// a reader for Note.
template <>
struct Engine::AssetReader<Note> {
    // The tables name their notes without an extension, as in notes/night for the file night.txt.
    static constexpr std::string_view extensions[] = {".txt"};
    static std::shared_ptr<Note> Read(const AssetFile& file) {
        ++Note::reads;
        return std::make_shared<Note>(Note{std::string(file.Text())});
    }
};

namespace {

class CollectionsTest : public CoreTest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        root = fs::temp_directory_path() / ("morwick_collections_test_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "notes");
        // Each file contains its own name, so the text of a note tells which file was read.
        for (const char* name : {"morning", "night"})
            std::ofstream(root / "notes" / (std::string(name) + ".txt")) << name;
        Engine::Assets::SetRoot(root);
        Note::reads = 0;
    }
    void TearDown() override {
        // The root applies to the whole process, so it goes back to the real assets for the tests
        // that follow.
        Engine::Assets::SetRoot(MORWICK_ASSETS);
        WorldTest::TearDown();
    }
    template <class T>
    /// Runs frames until the task is done and gives its result.
    static T Await(Engine::Task<T> task) {
        // A task that is already done costs no frame. One still waiting after ten frames fails the
        // check below.
        for (int i = 0; i < 10 && !task.Done(); ++i) Frames(1);
        EXPECT_TRUE(task.Done());
        return task.await_resume();  // The result, or the task's failure rethrown.
    }

    fs::path root;
};

TEST_F(CollectionsTest, PlainTablesFallBackOnTheFirstEntryOrTheDefault) {
    SerializableCollection<int, std::string> table;
    // Key 3 appears twice and the first entry wins. Key 9 is absent and gets the first entry of
    // the table.
    table.Entries = {{3, "three"}, {5, "five"}, {3, "again"}};
    EXPECT_EQ(table.Find(3), "three");
    EXPECT_EQ(table.Find(9), "three");

    SerializableEnumDictionary<DayTimes, bool> switches;
    // The only entry is true, so false for Morning shows that this table answers with the type's
    // default and not with its first entry.
    switches.Entries = {{DayTimes::Night, true}};
    EXPECT_TRUE(switches.Find(DayTimes::Night));
    EXPECT_FALSE(switches.Find(DayTimes::Morning));
}

TEST_F(CollectionsTest, FindAsyncHoldsItsLoadUntilReleased) {
    SerializableAssetCollection<DayTimes, Note> templates;
    templates.Entries = {
        {DayTimes::Morning, "notes/morning"}, {DayTimes::Night, "notes/night"}, {DayTimes::Night, "notes/morning"}};
    // Kept as a weak pointer so that the test does not keep the note alive; it expires when the
    // table lets go.
    std::weak_ptr<const Note> night = Await(templates.FindAsync(DayTimes::Night));
    ASSERT_FALSE(night.expired()) << "held by the table";
    EXPECT_EQ(night.lock()->text, "night") << "the first entry of the key";
    std::weak_ptr<const Note> morning = Await(templates.FindAsync(DayTimes::Morning));

    templates.Release();  // The last key was Morning: Night stays held.
    EXPECT_TRUE(morning.expired());
    EXPECT_FALSE(night.expired());
    // A key without an entry gives null and no error, unlike an entry whose path cannot be loaded.
    EXPECT_EQ(Await(templates.FindAsync(DayTimes::Afternoon)), nullptr);
    EXPECT_EQ(templates.lastLoadedKey, DayTimes::Afternoon) << "set even when no entry has the key";
    templates.ReleaseAll();
    EXPECT_TRUE(night.expired());

    // A key whose entry names nothing loadable fails the caller's wait instead of answering none.
    templates.Entries.push_back({DayTimes::Afternoon, "notes/nowhere"});
    EXPECT_THROW(Await(templates.FindAsync(DayTimes::Afternoon)), std::runtime_error);
    // The failed load leaves nothing held.
    EXPECT_EQ(templates.HeldCount(), 0u);
}

TEST_F(CollectionsTest, InstancesAreReleasedOnlyWhenTheTableMadeThem) {
    Engine::Templates::Register("TestBall", [](Engine::Transform* parent) -> Engine::GameObject& {
        return Engine::GameObject::Create("Ball", parent);
    });
    SerializableAssetCollection<int, Engine::GameObject> balls;
    balls.Entries = {{1, "TestBall"}};
    auto& holder = Engine::GameObject::Create("holder");
    // The reference turns false once its object is destroyed, which is how the checks below see a
    // release.
    Engine::Ref<Engine::GameObject> ball = Await(balls.Instantiate(1, &holder.GetTransform()));
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->GetTransform().Parent(), &holder.GetTransform());
    Engine::Ref<Engine::GameObject> stranger(&Engine::GameObject::Create("stranger"));
    // The key exists, but the table did not make this object. The next call has the right object
    // under the wrong key. Neither may destroy anything.
    balls.ReleaseInstantiated(1, stranger.Get());
    balls.ReleaseInstantiated(2, ball.Get());
    EXPECT_TRUE(stranger && ball);
    balls.ReleaseInstantiated(1, ball.Get());
    EXPECT_FALSE(ball);
    EXPECT_FALSE(Await(balls.Instantiate(2, &holder.GetTransform()))) << "no entry: none";
    balls.Entries.push_back({3, "NoSuchTemplate"});
    EXPECT_THROW(Await(balls.Instantiate(3, &holder.GetTransform())), std::runtime_error);
}

TEST_F(CollectionsTest, AMissingSceneKeyLoadsTheFirstSceneAfterSayingSo) {
    int built = 0;
    Engine::World::RegisterScene("Arena", [&built] { ++built; });
    SerializableSceneCollection<DayTimes> stadiums;
    // Morning is the only entry, so asking for Night has to fall back on it.
    stadiums.Entries = {{DayTimes::Morning, "Arena"}};
    Await(stadiums.Load(DayTimes::Night));
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Engine::World::ActiveScene(), "Arena");
    EXPECT_EQ(CountLines(Engine::Log::Level::Info, "[SerializableSceneCollection] Scene with Night is not found."), 1);
    EXPECT_EQ(CountLines(Engine::Log::Level::Info, "[AssetCollectionBase] Scene loaded Arena"), 1);

    stadiums.Unload();
    // The default scene is checked only after frames have run, not directly after Unload.
    Frames(2);
    EXPECT_EQ(Engine::World::ActiveScene(), "DefaultScene");
}

TEST_F(CollectionsTest, ResizeKeepsTheFirstEntriesAndSetsEveryKey) {
    SerializableAssetCollection<DayTimes, Note> templates;
    templates.Entries = {{DayTimes::Night, "notes/night"}};
    // Values stay at their index while keys are rewritten in the given order. The first entry
    // keeps notes/night although its key changes from Night to Morning, and the two added entries
    // have empty values.
    templates.Resize({DayTimes::Morning, DayTimes::Afternoon, DayTimes::Night});
    ASSERT_EQ(templates.Entries.size(), 3u);
    EXPECT_EQ(templates.Entries[0].Val, "notes/night");
    EXPECT_EQ(templates.Entries[0].Id, DayTimes::Morning);
    EXPECT_EQ(templates.Entries[2].Id, DayTimes::Night);
    EXPECT_TRUE(templates.Entries[1].Val.empty());
}

TEST_F(CollectionsTest, AResourceLoaderRemembersAMissingPath) {
    Morwick::Loaders::ResourceLoader<Note> loader;
    EXPECT_EQ(loader.Get("notes/none"), nullptr);
    EXPECT_EQ(loader.Get("notes/none"), nullptr);
    EXPECT_TRUE(Lines(Engine::Log::Level::Error).empty());
    EXPECT_EQ(loader.Get("notes/night")->text, "night");
    EXPECT_EQ(loader.Get("notes/night")->text, "night");
    // Two successful calls cost one read, and the missing path never reached the reader.
    EXPECT_EQ(Note::reads, 1);
}

}  // namespace
