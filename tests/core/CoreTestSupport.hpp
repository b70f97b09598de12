/*
 * Clears the world, the clock and the data error count before a test, then listens to the log so
 * that lines can be matched by level and exact text. Fixtures that override SetUp or TearDown must
 * call the ones here.
 */
#pragma once
// What the core tests share: a clean world per test and a record of the log lines written meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"

namespace CoreTest {

struct LogLine {
    Engine::Log::Level level;
    std::string text;
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Clear();
        Engine::Time::Reset();
        Engine::DataErrors::Reset();
        lines.clear();
        Engine::Log::SetLevel(Engine::Log::Level::Info);
        // Set after the clearing above, so only lines from the test itself are recorded. The text
        // is copied because a view need not outlive the call.
        Engine::Log::SetListener([this](Engine::Log::Level level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    void TearDown() override {
        // The listener points at this fixture, so it is removed before the fixture is destroyed.
        Engine::Log::SetListener({});
        Engine::Log::SetLevel(Engine::Log::Level::Warning);
        Engine::World::Clear();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Runtime::RunFrame(false);
    }
    int CountLines(Engine::Log::Level level, const std::string& text) const {
        int count = 0;
        for (const auto& line : lines) count += line.level == level && line.text == text ? 1 : 0;
        return count;
    }
    std::vector<std::string> Lines(Engine::Log::Level level) const {
        std::vector<std::string> out;
        for (const auto& line : lines) {
            if (line.level == level) out.push_back(line.text);
        }
        return out;
    }

    std::vector<LogLine> lines;
};

}  // namespace CoreTest
