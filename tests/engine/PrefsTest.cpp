/*
 * Exercises the Prefs store against real files in a folder that belongs to the running test. A Set
 * call changes memory, the next frame or Prefs::Save writes prefs.json, and opening the folder
 * again reads it back, which stands for a restart of the game. Other tests put damaged files in
 * place before Open, block the write, or kill a child process while it saves, and then check
 * values, files and warnings. Prefs and Log are shared by the whole process, so the fixture opens
 * and closes the store around a test, and warning counts are compared as differences.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/runtime/Runtime.hpp"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Gives an empty string for an empty file and also for one that cannot be opened, since nothing is
// then copied into the stream.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class PrefsTest : public ::testing::Test {
protected:
    // The process id and the test name keep test processes that run side by side out of each
    // other's folder. Whatever an earlier run left under the same name is removed first, so Open
    // starts without a folder and has to cope with that.
    void SetUp() override {
        folder = fs::temp_directory_path() / ("morwick-prefs-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        ASSERT_TRUE(Prefs::Open(folder));
    }
    // The store is closed before its folder goes, so it is not left open on a path that no longer
    // exists.
    void TearDown() override {
        Prefs::Close();
        fs::remove_all(folder);
    }
    fs::path File() const { return folder / "prefs.json"; }
    // Changed values are written as part of a frame, so a test that does not call Save needs at
    // least one frame between a Set and the next Open.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Runtime::RunFrame(false);
    }

    fs::path folder;
};

TEST_F(PrefsTest, ValuesOfEachTypeSurviveARestart) {
    EXPECT_EQ(Prefs::GetInt("PlayerCash", 7), 7);
    Prefs::SetInt("PlayerCash", 1500);
    Prefs::SetFloat("Volume", 0.25f);
    Prefs::SetString("PlayerName", "Tomasz Ødegård");
    Prefs::SetInt("Gone", 1);
    Prefs::DeleteKey("Gone");
    EXPECT_FALSE(fs::exists(File())) << "nothing is written before the frame ends";
    Frames(1);
    EXPECT_FALSE(Prefs::Pending());

    // Opening again replaces what is in memory with what the file holds, so the checks below prove
    // the write and not just the setters.
    ASSERT_TRUE(Prefs::Open(folder));
    EXPECT_EQ(Prefs::GetInt("PlayerCash"), 1500);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("PlayerName"), "Tomasz Ødegård");
    EXPECT_FALSE(Prefs::HasKey("Gone"));
    // A key read as another type than it holds gives the fallback.
    EXPECT_EQ(Prefs::GetString("PlayerCash", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("PlayerName", -1), -1);
    // A key holds one type at a time: storing a string under PlayerCash displaces the integer
    // 1500, and GetInt then falls back to -1.
    Prefs::SetString("PlayerCash", "lots");
    EXPECT_EQ(Prefs::GetInt("PlayerCash", -1), -1);

    // Values the file could not hold do not spoil it.
    Prefs::SetFloat("Volume", std::nanf(""));
    // Seven bytes of plain text and then 0xC3, the first byte of a two-byte UTF-8 character, make
    // up the length of 8. The check after the restart asks that the text before the broken byte
    // survives and leaves open what becomes of that byte.
    Prefs::SetString("PlayerName", std::string("Tomasz \xC3", 8));  // Cut inside a character.
    Frames(1);
    ASSERT_TRUE(Prefs::Open(folder));
    // The NaN did not replace the stored number: the 0.25 from before is still what a restart
    // finds.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Volume"), 0.25f);
    EXPECT_TRUE(Prefs::GetString("PlayerName").starts_with("Tomasz "));
}

TEST_F(PrefsTest, AFailedWriteKeepsTheOldFileAndTheNewValuesAndIsRetried) {
    Prefs::SetInt("PlayerCash", 100);
    Frames(1);
    const std::string before = ReadFile(File());

    // The temporary file's place is taken by a folder: every write fails, even for a superuser.
    fs::create_directory(folder / "prefs.json.tmp");
    const uint64_t warnings = Log::WarningCount();
    Prefs::SetInt("PlayerCash", 250);
    Prefs::SetInt("AvatarUnlocked_3", 1);
    // While the write keeps failing the change stays pending, the old file stays byte for byte as
    // it was, and reads already give the new value from memory.
    Frames(30);
    EXPECT_EQ(Log::WarningCount() - warnings, 1u) << "one warning, not one per retry";
    EXPECT_TRUE(Prefs::Pending());
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_EQ(Prefs::GetInt("PlayerCash"), 250);

    fs::remove(folder / "prefs.json.tmp");
    // At 1/60 s a frame this is just over one second, and a retry has to fall within it now that
    // the way is free.
    Frames(61);
    EXPECT_FALSE(Prefs::Pending());
    ASSERT_TRUE(Prefs::Open(folder));
    EXPECT_EQ(Prefs::GetInt("PlayerCash"), 250);
    EXPECT_EQ(Prefs::GetInt("AvatarUnlocked_3"), 1) << "changes of one frame land together";
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheGameStartsFromDefaults) {
    // In turn: JSON that breaks off, a list where an object belongs, a string where an integer
    // belongs, and an empty file.
    const char* damaged[] = {"{\"ints\": {\"PlayerCash\": 12", "[1, 2]", "{\"ints\": {\"PlayerCash\": \"12\"}}", ""};
    for (const char* text : damaged) {
        Prefs::Close();
        // The copy set aside in the round before must go, or the last check of this round could be
        // reading the older file.
        fs::remove(folder / "prefs.json.damaged");
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before Open reads it.
        std::ofstream(File()) << text;
        const uint64_t warnings = Log::WarningCount();
        ASSERT_TRUE(Prefs::Open(folder)) << text;
        EXPECT_EQ(Log::WarningCount() - warnings, 1u) << text;
        EXPECT_EQ(Prefs::GetInt("PlayerCash", 0), 0) << text;
        EXPECT_FALSE(fs::exists(File())) << text;
        EXPECT_EQ(ReadFile(folder / "prefs.json.damaged"), text);
    }
    // After the last damaged file the store must still be able to write a new one and read it
    // back.
    Prefs::SetInt("FirstTimePlay", 1);
    Frames(1);
    ASSERT_TRUE(Prefs::Open(folder));
    EXPECT_EQ(Prefs::GetInt("FirstTimePlay"), 1);
}

TEST_F(PrefsTest, ABrokenSaveGoesBackToThePreviousCompleteOne) {
    const std::string previous = R"({"version":1,"ints":{"PlayerCash":40},"strings":{"PlayerName":"Sam"}})";
    // One start of the game: the files it finds, the cash it must end up with and the words its
    // warnings must contain. An empty list of words means that no warning may appear.
    struct Case {
        const char* what;
        std::optional<std::string> current;   // prefs.json, absent when unset
        std::optional<std::string> previous;  // prefs.json.previous
        int cash;                             // PlayerCash once opened
        std::vector<std::string> warned;      // each warning line holds these words
    };
    // The garbage row passes its length of 7 because the string would otherwise stop at the zero
    // byte after four. Its literal is split after \x7f since the E that follows would be read as
    // another hex digit. Of the numbers out of range, 9999999999 is above the int limit of
    // 2147483647 and 1e300 is above the float limit of about 3.4e38.
    const Case cases[] = {
        {"cut short", R"({"version":1,"ints":{"PlayerCash":9)", previous, 40, {"cut short", "previous save"}},
        {"garbage",
         std::string("\x7f"
                     "ELF\0\xff\xfe",
                     7),
         previous,
         40,
         {"not JSON"}},
        {"empty", "", previous, 40, {"empty"}},
        {"wrong type", R"({"ints":{"PlayerCash":"12"}})", previous, 40, {"ints.PlayerCash", "an integer"}},
        {"wrong section", R"({"strings":[1,2]})", previous, 40, {"strings"}},
        {"integer out of range", R"({"ints":{"PlayerCash":9999999999}})", previous, 40, {"ints.PlayerCash"}},
        {"float out of range", R"({"floats":{"Volume":1e300}})", previous, 40, {"floats.Volume", "a float"}},
        {"killed between the renames", std::nullopt, previous, 40, {}},
        {"both damaged", "{", "[", 0, {"defaults", "prefs.json.previous"}},
        {"damaged, nothing before it", "nul", std::nullopt, 0, {"defaults"}},
        {"good", R"({"ints":{"PlayerCash":75}})", previous, 75, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::Close();
        // Clears prefs.json, the previous save and the damaged copy of the case before. The folder
        // has to be made again because an ofstream does not create one.
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (c.current) std::ofstream(File(), std::ios::binary) << *c.current;
        if (c.previous) std::ofstream(folder / "prefs.json.previous", std::ios::binary) << *c.previous;

        std::vector<std::string> lines;
        // The listener holds a reference to this round's list, so it is taken off again right
        // after Open, before the list goes out of scope.
        Log::SetListener([&](Log::Level level, std::string_view line) {
            if (level == Log::Level::Warning) lines.emplace_back(line);
        });
        ASSERT_TRUE(Prefs::Open(folder));
        Log::SetListener(nullptr);
        EXPECT_EQ(Prefs::GetInt("PlayerCash"), c.cash);
        // No words means no warning. Two are due when both files exist and neither gives a value,
        // as in "both damaged"; "cut short" ends with 40 and "damaged, nothing before it" has no
        // second file, so one is due for each.
        EXPECT_EQ(lines.size(), c.warned.empty() ? 0u : c.current && c.previous && c.cash == 0 ? 2u : 1u);
        std::string all;
        for (const auto& line : lines) all += line + "\n";
        for (const auto& word : c.warned) EXPECT_NE(all.find(word), std::string::npos) << word << " in " << all;
        // The file set aside must match what was written, including the zero byte of the garbage
        // case.
        if (c.current && !c.warned.empty()) EXPECT_EQ(ReadFile(folder / "prefs.json.damaged"), *c.current);

        // What was restored is on disk again after one frame, as a file that reads back whole.
        Frames(1);
        ASSERT_TRUE(Prefs::Open(folder));
        EXPECT_EQ(Prefs::GetInt("PlayerCash"), c.cash);
    }
}

TEST_F(PrefsTest, AnUnusableFolderLeavesTheValuesInMemory) {
    Prefs::Close();
    // A plain file stands where the folder should be, so Open has to fail, yet Set and Get go on
    // working in memory and Save reports the failure.
    std::ofstream(folder / "file") << "in the way";
    EXPECT_FALSE(Prefs::Open(folder / "file"));
    Prefs::SetInt("PlayerCash", 5);
    Frames(2);
    EXPECT_EQ(Prefs::GetInt("PlayerCash"), 5);
    EXPECT_FALSE(Prefs::Save());
}

// A child saves two keys together, as fast as it can, and is killed at a different moment each round; the
// next start must find a complete save in which both keys agree.
TEST_F(PrefsTest, KillingTheGameWhileItSavesLeavesTheLastCompleteSave) {
    // A complete save with -1 in both keys exists before the first child starts. If that child
    // dies before it saves, the round reads -1, which still satisfies the comparison with last.
    Prefs::SetInt("Round", -1);
    Prefs::SetInt("Echo", -1);
    ASSERT_TRUE(Prefs::Save());
    // Closed before the fork, so that the child opens the store for itself and does not inherit an
    // open one.
    Prefs::Close();
    int last = -1;
    // The kill comes 2 ms after the fork in the first round and 18.5 ms after it in the last, so
    // it hits different points of a save.
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Prefs::Open(folder);
            // Counts on from the last value found, so Round rises across children and a smaller
            // number means a lost save. The loop has no exit: the child must not return into the
            // test runner, and the signal ends it.
            for (int i = last + 1;; ++i) {
                Prefs::SetInt("Round", i);
                // The length runs from 4000 to 6999 and starts over when i reaches 3000, so
                // successive saves differ in size. The padding is set between the two keys that
                // must agree.
                Prefs::SetString("Padding", std::string(size_t(4000 + i % 3000), 'x'));  // Writes of many blocks.
                Prefs::SetInt("Echo", i);
                Prefs::Save();
            }
        }
        ::usleep(useconds_t(2000 + round * 1500));
        ::kill(child, SIGKILL);
        // Waiting until the child is gone makes sure that it writes nothing more while the parent
        // opens the folder.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const uint64_t warnings = Log::WarningCount();
        ASSERT_TRUE(Prefs::Open(folder));
        EXPECT_EQ(Log::WarningCount(), warnings) << "round " << round;
        // The two fallbacks differ, so a save that lacks both keys cannot pass as one in which
        // they agree. A missing Round also fails the comparison above, as -2 is below the starting
        // -1.
        const int saved = Prefs::GetInt("Round", -2);
        EXPECT_GE(saved, last) << "round " << round << " lost a save";
        EXPECT_EQ(Prefs::GetInt("Echo", -3), saved) << "round " << round << " found half a save";
        last = saved;
        Prefs::Close();
    }
    EXPECT_GT(last, 0) << "the child never saved";
}

}  // namespace
