#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/log/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/runtime/Runtime.hpp"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("morwick-prefs-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        ASSERT_TRUE(Prefs::Open(folder));
    }
    void TearDown() override {
        Prefs::Close();
        fs::remove_all(folder);
    }
    fs::path File() const { return folder / "prefs.json"; }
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

    ASSERT_TRUE(Prefs::Open(folder));
    EXPECT_EQ(Prefs::GetInt("PlayerCash"), 1500);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("PlayerName"), "Tomasz Ødegård");
    EXPECT_FALSE(Prefs::HasKey("Gone"));
    // A key read as another type than it holds gives the fallback.
    EXPECT_EQ(Prefs::GetString("PlayerCash", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("PlayerName", -1), -1);
    Prefs::SetString("PlayerCash", "lots");
    EXPECT_EQ(Prefs::GetInt("PlayerCash", -1), -1);

    // Values the file could not hold do not spoil it.
    Prefs::SetFloat("Volume", std::nanf(""));
    Prefs::SetString("PlayerName", std::string("Tomasz \xC3", 8));  // Cut inside a character.
    Frames(1);
    ASSERT_TRUE(Prefs::Open(folder));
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
    Frames(30);
    EXPECT_EQ(Log::WarningCount() - warnings, 1u) << "one warning, not one per retry";
    EXPECT_TRUE(Prefs::Pending());
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_EQ(Prefs::GetInt("PlayerCash"), 250);

    fs::remove(folder / "prefs.json.tmp");
    Frames(61);
    EXPECT_FALSE(Prefs::Pending());
    ASSERT_TRUE(Prefs::Open(folder));
    EXPECT_EQ(Prefs::GetInt("PlayerCash"), 250);
    EXPECT_EQ(Prefs::GetInt("AvatarUnlocked_3"), 1) << "changes of one frame land together";
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheGameStartsFromDefaults) {
    const char* damaged[] = {"{\"ints\": {\"PlayerCash\": 12", "[1, 2]", "{\"ints\": {\"PlayerCash\": \"12\"}}", ""};
    for (const char* text : damaged) {
        Prefs::Close();
        fs::remove(folder / "prefs.json.damaged");
        std::ofstream(File()) << text;
        const uint64_t warnings = Log::WarningCount();
        ASSERT_TRUE(Prefs::Open(folder)) << text;
        EXPECT_EQ(Log::WarningCount() - warnings, 1u) << text;
        EXPECT_EQ(Prefs::GetInt("PlayerCash", 0), 0) << text;
        EXPECT_FALSE(fs::exists(File())) << text;
        EXPECT_EQ(ReadFile(folder / "prefs.json.damaged"), text);
    }
    Prefs::SetInt("FirstTimePlay", 1);
    Frames(1);
    ASSERT_TRUE(Prefs::Open(folder));
    EXPECT_EQ(Prefs::GetInt("FirstTimePlay"), 1);
}

}  // namespace
