/*
 * Checks asset loading against a small folder tree, built afresh in the temporary directory for
 * each test and set as the asset root. A tiny text asset, taught to the loader by a reader
 * specialisation, carries the sharing, listing and asynchronous tests. The last test reads JSON
 * instead and compares absolute counts of data errors, which is why SetUp resets that counter. A
 * failed load is expected to give a null result and a logged or counted error, not an exception.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include "engine/assets/Assets.hpp"
#include "engine/assets/Json.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/log/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/World.hpp"

namespace {

struct Note {
    std::string text;
};

}  // namespace

// Has to come before the first Load<Note>, since a specialisation must be declared before its
// first implicit use. Its extension list is what lets callers write "notes/a" for notes/a.txt.
template <>
struct Engine::AssetReader<Note> {
    static constexpr std::string_view extensions[] = {".txt"};
    static std::shared_ptr<Note> Read(const AssetFile& file) {
        return std::make_shared<Note>(Note{std::string(file.Text())});
    }
};

namespace {

using namespace Engine;
namespace fs = std::filesystem;

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's tree.
        root = fs::temp_directory_path() / ("morwick-assets-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "notes" / "deep");
        // b is written before a, so a listing in order of creation would fail the order test.
        Write("notes/b.txt", "bee");
        Write("notes/a.txt", "ay");
        Write("notes/deep/c.txt", "sea");
        Write("notes/skip.json", "{}");
        Assets::SetRoot(root);
        DataErrors::Reset();
    }
    void TearDown() override {
        World::Clear();
        fs::remove_all(root);
    }
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
    fs::path root;
};

TEST_F(AssetsTest, LoadsShareOneCopyAndFreeItWithTheLastHolder) {
    auto first = Assets::Load<Note>("notes/a");
    auto second = Assets::Load<Note>("notes/a");
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first->text, "ay");
    EXPECT_EQ(Assets::LoadedCount(), 1u);
    // A cache that kept a strong reference of its own would hold the count at 1 after both resets.
    first.reset();
    second.reset();
    EXPECT_EQ(Assets::LoadedCount(), 0u);
}

TEST_F(AssetsTest, FoldersListInNameOrderAndPathsCannotLeaveTheRoot) {
    EXPECT_EQ(Assets::List("notes", std::array<std::string_view, 1>{".txt"}),
              (std::vector<std::string>{"notes/a", "notes/b"}));
    EXPECT_EQ(Assets::List("notes", std::array<std::string_view, 1>{".txt"}, true),
              (std::vector<std::string>{"notes/a", "notes/b", "notes/deep/c"}));
    auto all = Assets::LoadAll<Note>("notes");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->text, "bee");

    const auto errors = Log::ErrorCount();
    EXPECT_FALSE(Assets::ReadFile("../outside.txt"));
    EXPECT_FALSE(Assets::Load<Note>("/etc/hostname"));
    EXPECT_FALSE(Assets::Load<Note>("notes/missing"));
    EXPECT_EQ(Log::ErrorCount(), errors + 2);  // The two loads say why; the plain read only answers.
}

TEST_F(AssetsTest, AsynchronousLoadsAndTemplatesFinishInALaterFrame) {
    AssetPtr<Note> note;
    // The lambda takes note as a parameter, not as a capture: the coroutine keeps its parameters,
    // while the closure is a temporary that is gone when the load resumes.
    Tasks::Start([](AssetPtr<Note>& out) -> Task<> { out = co_await Assets::LoadAsync<Note>("notes/b"); }(note));
    EXPECT_FALSE(note);
    Runtime::RunFrame(false);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, "bee");

    Templates::Register("Things/Crate",
                        [](Transform* parent) -> GameObject& { return GameObject::Create("Crate", parent); });
    Ref<GameObject> made;
    Tasks::Start(
        [](Ref<GameObject>& out) -> Task<> { out = co_await Templates::InstantiateAsync("Things/Crate"); }(made));
    EXPECT_FALSE(made);
    Runtime::RunFrame(false);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Name(), "Crate");
}

TEST_F(AssetsTest, JsonErrorsNameTheFileTheKeyAndWhatWasExpected) {
    Write("notes/club.json", R"({"name": "Ashford", "players": [{"height": "tall"}], "kit": "#ff0000"})");
    auto document = JsonDocument::Load("notes/club");
    ASSERT_TRUE(document);
    JsonNode root = document->Root();
    EXPECT_EQ(root["name"].String(), "Ashford");
    EXPECT_NEAR(root["kit"].Colour().r, 1.0f, 1e-6f);
    EXPECT_EQ(DataErrors::Count(), 0);

    // A string where a number is expected: the fallback comes back and one error is counted.
    EXPECT_EQ(root["players"][0]["height"].Float(1.8f), 1.8f);
    EXPECT_EQ(root["players"][0]["height"].Where(), "notes/club.json: players[0].height");
    EXPECT_EQ(root["formation"].Int(7), 7);  // Missing: reported.
    EXPECT_EQ(root.Int("formation", 3), 3);  // Optional: not reported.
    EXPECT_EQ(DataErrors::Count(), 2);

    // Cut off after the colon, so the document fails to parse and adds one error to the two above.
    Write("notes/broken.json", R"({"name": )");
    EXPECT_FALSE(JsonDocument::Load("notes/broken"));
    EXPECT_EQ(DataErrors::Count(), 3);
}

}  // namespace
