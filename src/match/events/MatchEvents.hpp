#pragma once
// Match events of the clock, the whistles and the life of a match.
#include <memory>

#include "core/database/PlayerEntry.hpp"
#include "core/database/TeamEntry.hpp"
#include "core/events/IBaseEvent.hpp"
#include "match/records/MatchDetails.hpp"

namespace Morwick::MatchEngine::Events {

/// A goal has been counted. A value record: each receiver gets its own copy.
struct GoalScoredEvent : Morwick::Events::ValueEvent {
    GoalScoredEvent(bool side, Database::PlayerPtr playerResponse, int minute)
        : Side(side), Scorer(std::move(playerResponse)), Minute(minute) {}
    bool Side = false;           ///< `HomeOrAway` of the goal: true when the away side scored.
    Database::PlayerPtr Scorer;  ///< The credited player's database record; empty when nobody was.
    int Minute = 0;              ///< The match minute rounded up (`EndLine::GoalMinute`).
};

/// The match clock was set: every playing frame, at creation (0) and at the final whistle (0).
struct GameTimeEvent : Morwick::Events::ValueEvent {
    explicit GameTimeEvent(float gameTime) : GameTime(gameTime) {}
    float GameTime = 0.0f;  ///< Match minutes, 0 to 90.
};

struct KickOffEvent : Morwick::Events::IBaseEvent {};
/// Only before the first kick-off of a match, not after goals.
struct FirstWhistleEvent : Morwick::Events::IBaseEvent {};
struct RefereeShortWhistleEvent : Morwick::Events::IBaseEvent {};
/// Nothing raises it; kept for the sound table.
struct RefereeLongWhistleEvent : Morwick::Events::IBaseEvent {};
struct RefereeLastWhistleEvent : Morwick::Events::IBaseEvent {};

struct FinalWhistleEvent : Morwick::Events::IBaseEvent {
    FinalWhistleEvent(Database::TeamPtr homeTeam, Database::TeamPtr awayTeam)
        : HomeTeam(std::move(homeTeam)), AwayTeam(std::move(awayTeam)) {}
    Database::TeamPtr HomeTeam;
    Database::TeamPtr AwayTeam;
};

/// The match being created or set up; nobody receives it.
struct MatchDetailsEvent : Morwick::Events::IBaseEvent {
    explicit MatchDetailsEvent(std::shared_ptr<const MatchDetails> details) : matchDetails(std::move(details)) {}
    std::shared_ptr<const MatchDetails> matchDetails;
};

/// Sides, referees, statistics and scenes exist.
struct MatchInitializationCompletedEvent : Morwick::Events::IBaseEvent {};
/// Raised with a record when the match pauses, empty when it resumes.
struct MatchPauseEvent : Morwick::Events::IBaseEvent {};
/// A match camera became active; empty when it has no target.
struct MatchCameraActiveEvent : Morwick::Events::IBaseEvent {};
/// Nothing raises or receives it.
struct SkipEvent : Morwick::Events::IBaseEvent {};

}  // namespace Morwick::MatchEngine::Events
