/*
 * Sets up the engine's global state before a test and takes it down afterwards, so that tests
 * don't see each other's objects, preferences or log lines. A derived fixture calls this SetUp
 * before its own work and this TearDown after it. Time moves when a test runs frames by hand, and
 * the log listener writes into this object, so it's removed before the object goes.
 */
#pragma once
// A clean world, clean preferences in memory and the log, for the shell's tests.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>
#include "engine/assets/Assets.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"

namespace ShellTest {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Assets::SetRoot(MORWICK_ASSETS);
        Engine::World::Clear();
        Engine::Time::Reset();
        // The process id and the test's name keep tests that run in parallel out of each other's
        // folder. Leftovers of an earlier run are deleted before the preferences open.
        folder =
            std::filesystem::temp_directory_path() / ("morwick-shell-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(Engine::Prefs::Open(folder));
        Engine::Log::SetLevel(Engine::Log::Level::Info);
        Engine::Log::SetListener([this](Engine::Log::Level level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    void TearDown() override {
        Engine::Log::SetListener({});
        Engine::Log::SetLevel(Engine::Log::Level::Warning);
        Engine::World::Clear();
        Engine::Prefs::Close();
        std::filesystem::remove_all(folder);
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Runtime::RunFrame(false);
    }
    // Counts 60 frames to the second and rounds to the nearest, so 2.9 s runs 174 frames even if
    // the product falls slightly below.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Compares the whole text and ignores the level.
    bool Logged(const std::string& text) const {
        for (const auto& line : lines) {
            if (line.second == text) return true;
        }
        return false;
    }
    std::vector<std::pair<Engine::Log::Level, std::string>> lines;
    std::filesystem::path folder;
};

}  // namespace ShellTest
