// A whole match with nobody at the controls, through the game's own loader and engine object.
#include <gtest/gtest.h>

#include "app/Game.hpp"
#include "app/MatchWiring.hpp"
#include "core/database/DatabaseService.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/log/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "match/manager/MatchEngineLoader.hpp"
#include "match/manager/MatchManager.hpp"

namespace {

using Morwick::App::HeadlessResult;

// Plays a complete match from a fixed seed by stepping the engine one frame at a time until the
// match task is done, then checks the result, the unloading and that a second run from the same
// seed takes the same frames and gives the same score. The engine's world, clock and task list and
// the match's static pointers outlive a single match, so Play clears the world and clock before
// each one and TearDown clears the rest once the test is over.
class HeadlessMatch : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Assets::SetRoot(MORWICK_ASSETS);
        Morwick::App::RegisterMatch();
    }
    void TearDown() override {
        Morwick::MatchEngine::MatchEventHolder::CurrentMatchEvent = nullptr;
        Morwick::MatchEngine::MatchManager::CurrentMatchDetails = nullptr;
        Morwick::MatchEngine::MatchManager::Statistics.reset();
        Engine::World::Clear();
        Engine::Tasks::EndAll();
        Engine::Time::Reset();
    }

    /// Plays one match from `seed` between the first two clubs; the frames it took.
    static std::pair<HeadlessResult, int> Play(uint64_t seed) {
        Engine::World::Clear();
        Engine::Time::Reset();
        Engine::Time::SetTimeScale(Morwick::MatchEngine::MatchPause::MatchModeTimeScale);
        // Seeding comes before the match task is created, so any random draw made while the match
        // is set up already comes from the seed.
        Morwick::App::SeedRandom(seed);
        const auto& teams = Morwick::DatabaseService::LoadTeams();
        Engine::Task<HeadlessResult> match = Morwick::App::PlayHeadlessMatch({.home = teams[0], .away = teams[1]});
        int frames = 0;
        // The cap is 60 * 60 * 10 = 36000 frames; without it, a match that never ended would hang
        // the test instead of failing it.
        while (!match.Done() && frames < 60 * 60 * 10) {
            Engine::Runtime::RunFrame(false);
            ++frames;
        }
        EXPECT_TRUE(match.Done()) << "the match ends within ten minutes of frames";
        return {match.Done() ? match.await_resume() : HeadlessResult{}, frames};
    }
};

TEST_F(HeadlessMatch, PlaysToTheFinalWhistleUnloadsAndRepeatsFromTheSameSeed) {
    // The count keeps running across tests, so it is compared with its earlier value and not with
    // zero.
    const uint64_t errors = Engine::Log::ErrorCount();
    const auto [first, frames] = Play(21);
    EXPECT_TRUE(first.finished) << "the final whistle came";
    // 360 game seconds at time scale 1.5 are 240 s of frames, plus kick-offs, restarts and goals.
    EXPECT_GT(frames, 240 * 60);
    EXPECT_EQ(Engine::Log::ErrorCount(), errors) << "a normal match logs no error";
    EXPECT_EQ(Morwick::MatchEngine::MatchManager::Current(), nullptr) << "the match is unloaded";
    const auto* loader = Morwick::MatchEngine::MatchEngineLoader::Current();
    ASSERT_NE(loader, nullptr);
    EXPECT_FALSE(loader->isLoaded);
    EXPECT_FALSE(loader->isLoading);

    // TearDown has not run in between, so this match also starts from whatever static state the
    // first one left behind.
    const auto [again, framesAgain] = Play(21);
    EXPECT_EQ(framesAgain, frames) << "a seed plays the same match";
    EXPECT_EQ(again.homeGoals, first.homeGoals);
    EXPECT_EQ(again.awayGoals, first.awayGoals);
}

}  // namespace
