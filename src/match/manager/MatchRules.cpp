/*
 * Turns plain numbers into the match's decisions: what situation a side is in, whether it may
 * move, where its offside line and density point lie, how the clock runs and who is credited with
 * a goal. No state is kept between calls, so a result depends on the arguments alone. Absent
 * holders, teams or players come in as empty optionals or spans and select a fallback instead of
 * failing.
 */
#include "match/manager/MatchRules.hpp"

#include <cmath>

namespace Morwick::MatchEngine {

using Tactics::TeamBehaviour;

TeamBehaviour MatchRules::Situation(int teamId, std::optional<Holder> holder, std::optional<int> lastHolderTeam) {
    if (holder) {
        if (holder->isGKUntouchable) {
            return holder->teamId == teamId ? TeamBehaviour::WaitingForTeamGK : TeamBehaviour::WaitingForOpponentGK;
        }
        return holder->teamId == teamId ? TeamBehaviour::Attacking : TeamBehaviour::Defending;
    }
    if (lastHolderTeam) return *lastHolderTeam == teamId ? TeamBehaviour::Attacking : TeamBehaviour::Defending;
    return TeamBehaviour::BallChasing;
}

bool MatchRules::CanIMove(Enums::MatchStatus status, TeamBehaviour situation) {
    return Enums::HasFlag(status, Enums::MatchStatus::Playing) && situation != TeamBehaviour::TeamThrowIn &&
           situation != TeamBehaviour::OpponentThrowIn;
}

std::optional<float> MatchRules::OffsideLineX(std::span<const float> playerXs, float goalX, float midPointX,
                                              float ballX, int fieldEndX) {
    // The search below starts from indexes 0 and 1, so it needs two players.
    if (playerXs.size() <= 1) return std::nullopt;
    // The second-smallest distance to the goal line; ties keep the players' order.
    size_t first = 0;
    size_t second = 1;
    if (std::abs(playerXs[1] - goalX) < std::abs(playerXs[0] - goalX)) std::swap(first, second);
    for (size_t i = 2; i < playerXs.size(); ++i) {
        const float d = std::abs(playerXs[i] - goalX);
        if (d < std::abs(playerXs[first] - goalX)) {
            // The old nearest must drop to second place before it is replaced, or the true
            // second-nearest would be lost.
            second = first;
            first = i;
        } else if (d < std::abs(playerXs[second] - goalX)) {
            second = i;
        }
    }
    const float a = std::abs(ballX - goalX);
    const float b = std::abs(midPointX - goalX);
    const float c = std::abs(playerXs[second] - goalX);
    float line = playerXs[second];
    // With goalX 0, halfway 42.5 and the second player at 20: a ball at 12 moves the line to 12, a
    // ball at 60 leaves it at 20. With that player at 50 and the ball at 60, the line is 42.5.
    if (std::min(a, b) < c) line = a > b ? midPointX : ballX;
    return Engine::Math::Clamp(line, 0.0f, static_cast<float>(fieldEndX));
}

float MatchRules::DensityX(std::span<const float> outfieldXs, int squadCount, float ballX) {
    if (squadCount <= 0) return ballX;
    float sum = 0.0f;
    for (float x : outfieldXs) sum += x;
    // Ten outfield players at x 44 in a squad of 11 give 440 / 11 = 40; a ball at 60 then pulls
    // the result to 50.
    const float mean = sum / static_cast<float>(squadCount);
    return mean + (ballX - mean) * 0.5f;
}

float MatchRules::AdvanceClock(float minutes, float frameTime, float matchSpeed) {
    return std::min(minutes + frameTime * matchSpeed, MatchLengthMinutes);
}

bool MatchRules::IsInFinalWhistleZone(float ballX, int fieldEndX) {
    const float length = static_cast<float>(fieldEndX);
    // On a length of 85 this is roughly 37.8 to 47.2, both ends excluded.
    return ballX > length / 2.25f && ballX < length - length / 2.25f;
}

MatchRules::ScorerSource MatchRules::ChooseScorer(int scorerTeamId, std::optional<int> holderOrLastHolderTeam,
                                                  std::optional<int> lastTouchedTeam) {
    // An empty optional never equals a team id, so an unknown holder simply falls through to the
    // next source.
    if (holderOrLastHolderTeam == scorerTeamId) return ScorerSource::HolderOrLastHolder;
    if (lastTouchedTeam == scorerTeamId) return ScorerSource::LastTouched;
    return ScorerSource::NearestToBall;
}

std::optional<size_t> MatchRules::NearestTo(std::span<const Engine::Vector3> positions, Engine::Vector3 ball) {
    std::optional<size_t> nearest;
    float best = 0.0f;
    for (size_t i = 0; i < positions.size(); ++i) {
        const float d = Engine::Math::SqrMagnitude(positions[i] - ball);
        if (!nearest || d < best) {
            nearest = i;
            best = d;
        }
    }
    return nearest;
}

}  // namespace Morwick::MatchEngine
