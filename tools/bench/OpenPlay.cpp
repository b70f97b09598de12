/*
 * Brings a headless match to a stretch of uninterrupted open play by running undrawn frames. The
 * match task lives in the object, so a later `Reach` carries on with the same match, and seeds
 * keep counting up across calls.
 */
#include "bench/OpenPlay.hpp"

#include <optional>

#include "app/Game.hpp"
#include "app/MatchWiring.hpp"
#include "core/database/DatabaseService.hpp"
#include "engine/log/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "match/enums/MatchStatus.hpp"
#include "match/manager/MatchManager.hpp"

namespace Morwick::Bench {

// Defined here to keep the task's type out of the header; empty until the first match starts.
struct OpenPlay::Match {
    std::optional<Engine::Task<App::HeadlessResult>> task;
};

OpenPlay::OpenPlay() : match_(std::make_unique<Match>()) {}
// Placed here because `unique_ptr` needs the complete `Match` to destroy it.
OpenPlay::~OpenPlay() = default;

bool OpenPlay::Playing() {
    const auto* match = MatchEngine::MatchManager::Current();
    return match && match->Status() == MatchEngine::Enums::MatchStatus::Playing;
}

bool OpenPlay::Reach(double seconds) {
    const auto& teams = DatabaseService::LoadTeams();
    if (teams.size() < 2) {
        Engine::Log::Error("[Bench] a match needs two clubs, and the database has {}", teams.size());
        return false;
    }
    const auto needed = static_cast<int>(seconds / Engine::Time::FrameSeconds);
    // 36000 frames, shared by all matches one call starts.
    constexpr int MostFrames = 10 * 60 * 60;
    int run = 0;
    for (int frame = 0; frame < MostFrames; ++frame) {
        if (!match_->task || match_->task->Done()) {
            // A fresh match each time one ends, from the next seed, between the first two clubs.
            App::SeedRandom(seed_++);
            App::HeadlessMatch request;
            request.home = teams[0];
            request.away = teams[1];
            match_->task.emplace(App::PlayHeadlessMatch(request));
        }
        Engine::Runtime::RunFrame(false);
        // A single frame out of play starts the count again from zero.
        run = Playing() ? run + 1 : 0;
        if (run >= needed) return true;
    }
    Engine::Log::Error("[Bench] no open play within {} frames", MostFrames);
    return false;
}

}  // namespace Morwick::Bench
