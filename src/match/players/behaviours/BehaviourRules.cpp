/*
 * Turns plain numbers and positions into yes/no answers, paces and target points for the AI
 * behaviours. The functions keep no state, so a result depends on the arguments alone. A few build
 * on one another: the chaser test asks how many chasers the distances demand, and the pace for a
 * ball lying still is capped by the pace its distance asks for. Comparisons mix strict and
 * inclusive bounds, so changing one moves the exact edge of a decision.
 */
#include "match/players/behaviours/BehaviourRules.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace Morwick::MatchEngine::Players::Behaviours::Rules {

// Heights are zeroed on the local copies, so a ball in the air gives the same angle as one on the
// grass below it.
float FlatAngle(Engine::Vector3 from, Engine::Vector3 to) {
    from.y = 0.0f;
    to.y = 0.0f;
    return std::fabs(Engine::Math::SignedAngle(from, to, Engine::Math::Up));
}

bool CanShoot(Engine::Vector3 shooter, Engine::Vector3 goal, float angleToGoal) {
    // All three conditions must hold to refuse the shot: 5 off in z, 3 off in x and 85° is
    // refused, while the same spot at 75° may shoot.
    return !(std::fabs(shooter.z - goal.z) > 4.0f && std::fabs(shooter.x - goal.x) <= 6.0f && angleToGoal > 80.0f);
}

bool IsOneOnOne(float goalX, Engine::Vector3 keeper, Engine::Vector3 shooter) {
    return std::fabs(goalX - keeper.x) > 5.0f && Engine::Math::Distance(keeper, shooter) < 10.0f;
}

int RequiredChasers(std::span<const float> sortedDistances) {
    if (sortedDistances.size() < 2) return 1;
    int n = 1;
    // Distances 8, 15, 40 give 2: 15 is within 20, then 40 exceeds 30 and ends the count. The
    // break relies on ascending order.
    for (std::size_t k = 1; k < sortedDistances.size(); ++k) {
        if (sortedDistances[k] > 10.0f * static_cast<float>(k + 1)) break;
        ++n;
    }
    return n;
}

bool QualifiesAsChaser(std::span<const ChaseCandidate> sorted, int count) {
    constexpr std::size_t Most = 32;
    // One candidate beyond `count` is looked at, so a keeper among the nearest doesn't use up an
    // outfield place. A negative `count` below -1 is held at zero and nobody qualifies.
    const std::size_t n = std::min({sorted.size(), static_cast<std::size_t>(std::max(0, count + 1)), Most});
    if (n == 0) return false;
    std::array<float, Most> distances{};
    for (std::size_t i = 0; i < n; ++i) distances[i] = sorted[i].distance;
    const int required = RequiredChasers(std::span<const float>(distances.data(), n));
    bool meIsKeeper = false;
    for (const ChaseCandidate& c : sorted.first(n)) meIsKeeper = meIsKeeper || (c.me && c.keeper);
    if (meIsKeeper) return sorted[0].me;
    int outfield = 0;
    // `required` can't exceed `n`, which is at least 1 here, so the index stays inside `sorted`. A
    // skipped keeper still uses up one of the required places, but not one of the `count` outfield
    // ones.
    for (int i = 0; i < required && outfield < count; ++i) {
        const ChaseCandidate& c = sorted[static_cast<std::size_t>(i)];
        if (c.keeper) continue;
        if (c.me) return true;
        ++outfield;
    }
    return false;
}

bool ShouldTackleNow(float dot, float distance, bool holderStill) {
    return (holderStill || dot < -0.25f) && distance < 4.0f / 3.0f;
}

Engine::Vector3 ThroughAStillBall(Engine::Vector3 player, Engine::Vector3 meet, float ballSpeed) {
    if (ballSpeed >= STILL_BALL_SPEED) return meet;
    Engine::Vector3 away = meet - player;
    away.y = 0.0f;
    const float length = Engine::Math::Magnitude(away);
    // The length test avoids dividing by zero when the player already stands on the meeting point.
    return length > 1e-4f ? meet + away / length * STILL_BALL_OVERRUN : meet;
}

MovementType ChasePace(Engine::Vector3 player, Engine::Vector3 ball, float ballSpeed, MovementType otherwise) {
    if (ballSpeed >= STILL_BALL_SPEED) return otherwise;
    const MovementType near = RequiredMovementType(player, ball);
    // Picks the smaller enum value, so this depends on `MovementType` being numbered from the
    // easiest pace upwards.
    return static_cast<int>(near) < static_cast<int>(otherwise) ? near : otherwise;
}

MovementType RequiredMovementType(Engine::Vector3 start, Engine::Vector3 end) {
    const float d = Engine::Math::Distance(start, end);
    if (d > 4.0f) return MovementType::BestHeCanDo;
    if (d > 2.0f) return MovementType::Normal;
    return MovementType::Relax;
}

std::optional<std::size_t> MarkerPlace(std::size_t myPlace, std::size_t threats) {
    // With 5 threats, places 0 to 2 mark; with 1 threat, only place 0 does.
    if (myPlace < std::min(threats, MAX_MARKING)) return myPlace;
    return std::nullopt;
}

MovementType JoinEffort(float ballProgress) {
    if (ballProgress < 0.35f) return MovementType::Relax;
    if (ballProgress < 0.55f) return MovementType::Normal;
    return MovementType::BestHeCanDo;
}

float JoinRunX(float ballX, float offsideLine, float g, float ballProgress, float percentage) {
    // Ball at 50, line at 70, `g` 1, progress 0.5 and percentage 0.8 give s = 0.4 and x = 49 + 20
    // × 0.4 = 57. The clamp keeps the run from passing the line's end of the span.
    const float s = Engine::Math::Clamp01(ballProgress * percentage);
    return (ballX - g) + ((offsideLine - g) - (ballX - g)) * s;
}

bool CanRunBehindLine(float playerX, float offsideLine, float distanceToHolder) {
    const float a = std::fabs(playerX - offsideLine);
    return a > 5.0f && a < 10.0f && distanceToHolder < 30.0f;
}

std::optional<float> DefensiveStepUpX(float x, float ballX, float toGoalXDirection) {
    // Attacking toward plus x with the ball at 50, a defender at 60 goes to 60 + (45 - 60) × 0.5 =
    // 52.5.
    if (toGoalXDirection > 0.0f && x > ballX - 5.0f) return x + ((ballX - 5.0f) - x) * 0.5f;
    if (toGoalXDirection < 0.0f && x < ballX + 5.0f) return x + ((ballX + 5.0f) - x) * 0.5f;
    return std::nullopt;
}

Engine::Vector3 OffsideDriftDirection(Engine::Vector3 v, float playerZ, int fieldEndY) {
    // Both results are the direction turned a quarter about the up axis, in opposite senses; the
    // half of the pitch picks which. The halving is an integer division.
    if (playerZ > static_cast<float>(fieldEndY / 2)) return {v.z, v.y, -v.x};
    return {-v.z, v.y, v.x};
}

PitchRect ProtectedArea(Engine::Vector3 goal, float goalXDirection) {
    return {goalXDirection > 0.0f ? goal.x : goal.x - 14.0f, goal.z - 17.25f, 14.0f, 34.5f};
}

bool ShouldIJump(Engine::Vector3 p, Engine::Vector3 keeper, Engine::Vector3 ball, float ballSpeed, int fieldEndY) {
    const float middle = static_cast<float>(fieldEndY / 2);
    if (p.z < middle - 6.0f || p.z > middle + 6.0f) return false;
    // The added 1 keeps the division defined for a ball at rest. 6 m at 11 m/s counts as 0.5 s and
    // passes.
    if (!(Engine::Math::Distance(ball, p) / (ballSpeed + 1.0f) < 0.6f)) return false;
    const float dx = std::fabs(p.x - keeper.x);
    return dx >= 0.25f && dx < 5.0f;
}

bool DiveLeft(float targetZ, float keeperZ, float toGoalXDirection) {
    // The side flips with the attack direction, because the keeper faces the other way at the
    // other end.
    return (targetZ >= keeperZ && toGoalXDirection >= 0.0f) || (targetZ < keeperZ && toGoalXDirection <= 0.0f);
}

// Jump 100 gives 2 s and jump 50 gives 4 s; the floor of 1 prevents a division by zero.
float DiveSeconds(int jump) { return 2.0f / (static_cast<float>(std::max(jump, 1)) / 100.0f); }

}  // namespace Morwick::MatchEngine::Players::Behaviours::Rules
