#include "match/players/behaviours/BehaviourRules.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/utilities/Curve.hpp"
#include "engine/math/Curve.hpp"

namespace Morwick::MatchEngine::Players::Behaviours::Rules {

namespace {
using Linear = Shared::Curve;
using Smooth = Engine::KeyframeCurve;

const Linear& ShooterCurve() {
    static const Linear c({{0, 0.5f},
                           {0.5f, 0.9f},
                           {0.6f, 1},
                           {0.7f, 1.3f},
                           {0.75f, 1.5f},
                           {0.8f, 1.6f},
                           {0.85f, 1.8f},
                           {0.9f, 1.9f},
                           {1, 2}});
    return c;
}
const Linear& KeepingCurve() {
    static const Linear c({{0, 0},
                           {0.5f, 0.25f},
                           {0.6f, 0.5f},
                           {0.7f, 0.75f},
                           {0.75f, 1},
                           {0.8f, 1.25f},
                           {0.85f, 1.5f},
                           {0.9f, 1.75f},
                           {1, 2}});
    return c;
}
const Linear& HeightCurve() {
    static const Linear c({{-10, 0}, {0, 0}, {0.4f, 15}, {1, 40}, {2, 80}, {20, 100}});
    return c;
}
const Linear& HeightByProgressCurve() {
    static const Linear c({{0, 0}, {0.75f, 0.2f}, {0.85f, 0.7f}, {0.9f, 1}, {1, 100}});
    return c;
}
}  // namespace

float FlatAngle(Engine::Vector3 from, Engine::Vector3 to) {
    from.y = 0.0f;
    to.y = 0.0f;
    return std::fabs(Engine::Math::SignedAngle(from, to, Engine::Math::Up));
}

bool CanShoot(Engine::Vector3 shooter, Engine::Vector3 goal, float angleToGoal) {
    return !(std::fabs(shooter.z - goal.z) > 4.0f && std::fabs(shooter.x - goal.x) <= 6.0f && angleToGoal > 80.0f);
}

float ShotTolerance(KeeperSkills k, int shooting, int shootPower, float ballProgress, float ballHeight,
                    float toleranceMulti) {
    const float keeper = KeepingCurve().Evaluate((0.25f * k.positioning + 0.125f * k.acceleration +
                                                  0.125f * k.ballControl + 0.25f * k.reaction + 0.25f * k.topSpeed) /
                                                 100.0f);
    const float shooter = ShooterCurve().Evaluate((0.75f * shooting + 0.25f * shootPower) / 100.0f);
    const float height = HeightByProgressCurve().Evaluate(ballProgress) * HeightCurve().Evaluate(ballHeight);
    return std::max(1.0f, shooter * toleranceMulti + 1.0f - keeper + height);
}

bool IsOneOnOne(float goalX, Engine::Vector3 keeper, Engine::Vector3 shooter) {
    return std::fabs(goalX - keeper.x) > 5.0f && Engine::Math::Distance(keeper, shooter) < 10.0f;
}

float ChipLift(float fieldProgress) {
    static const Smooth c({{0, 0.8f}, {0.7f, 0.6f}, {0.8f, 0.45f}, {0.9f, 0.25f}, {1, 0.15f}});
    return c.Evaluate(fieldProgress);
}

float CrossChance(float fieldProgress) {
    static const Smooth c({{0, 0}, {0.5f, 0.5f}, {0.7f, 1}, {0.8f, 10}, {0.9f, 30}, {0.95f, 60}, {1, 90}});
    return c.Evaluate(fieldProgress);
}

float CrossMaxBackwards(float fieldProgress) {
    static const Linear c({{0, 0}, {0.85f, 0}, {0.9f, 5}, {0.93f, 12}, {0.96f, 15}, {1, 20}});
    return c.Evaluate(fieldProgress);
}

bool IsCrossCandidate(Engine::Vector3 crosser, Engine::Vector3 receiver, int fieldEndY, float fieldProgress,
                      float toGoalXDirection) {
    const float middle = static_cast<float>(fieldEndY / 2);
    const float myZPower = std::fabs(crosser.z - middle) - 1.0f;
    return std::fabs(receiver.z - middle) < myZPower && std::fabs(crosser.x - receiver.x) < 20.0f &&
           std::fabs(crosser.z - receiver.z) > 14.0f &&
           toGoalXDirection * (crosser.x - receiver.x) < CrossMaxBackwards(fieldProgress) &&
           Engine::Math::Distance(crosser, receiver) >= 16.0f;
}

float RunCarefulByProgress(float fieldProgress) {
    static const Smooth c({{0, 1}, {0.25f, 0.9f}, {0.5f, 0.6f}, {0.75f, 0.3f}, {0.9f, 0.2f}, {1, 0.1f}});
    return c.Evaluate(fieldProgress);
}

float RunCarefulByAngle(float angleToGoal) {
    static const Smooth c({{0, 0}, {20, 0.01f}, {30, 0.05f}, {50, 0.1f}, {90, 0.4f}});
    return c.Evaluate(angleToGoal);
}

float BewareVelocityMod(int bewareMod) {
    switch (bewareMod) {
        case 0:
            return 2.3f;
        case 1:
            return 1.8f;
        case 2:
            return 1.3f;
        default:
            return 0.75f;
    }
}

float DribbleChance(int topSpeed, int dribbleSpeed, int ballKeeping, float fieldProgress) {
    static const Smooth byProgress({{0, 0}, {0.5f, 0.1f}, {0.75f, 0.2f}, {1, 0.3f}});
    static const Smooth bySkill({{50, 0}, {70, 0.1f}, {80, 0.2f}, {90, 0.3f}, {100, 0.4f}});
    return bySkill.Evaluate(0.2f * topSpeed + 0.2f * dribbleSpeed + 0.6f * ballKeeping) *
           byProgress.Evaluate(fieldProgress);
}

int RequiredChasers(std::span<const float> sortedDistances) {
    if (sortedDistances.size() < 2) return 1;
    int n = 1;
    for (std::size_t k = 1; k < sortedDistances.size(); ++k) {
        if (sortedDistances[k] > 10.0f * static_cast<float>(k + 1)) break;
        ++n;
    }
    return n;
}

bool QualifiesAsChaser(std::span<const ChaseCandidate> sorted, int count) {
    constexpr std::size_t Most = 32;
    const std::size_t n = std::min({sorted.size(), static_cast<std::size_t>(std::max(0, count + 1)), Most});
    if (n == 0) return false;
    std::array<float, Most> distances{};
    for (std::size_t i = 0; i < n; ++i) distances[i] = sorted[i].distance;
    const int required = RequiredChasers(std::span<const float>(distances.data(), n));
    bool meIsKeeper = false;
    for (const ChaseCandidate& c : sorted.first(n)) meIsKeeper = meIsKeeper || (c.me && c.keeper);
    if (meIsKeeper) return sorted[0].me;
    int outfield = 0;
    for (int i = 0; i < required && outfield < count; ++i) {
        const ChaseCandidate& c = sorted[static_cast<std::size_t>(i)];
        if (c.keeper) continue;
        if (c.me) return true;
        ++outfield;
    }
    return false;
}

float CautionShare(float fieldProgress) {
    static const Smooth c({{0, 0.05f}, {0.4f, 0.09f}, {0.6f, 0.06f}, {1, 0.03f}});
    return Engine::Math::Clamp01(c.Evaluate(fieldProgress));
}

float ChaseGiveWayRadius(float ballProgress) {
    static const Smooth c({{0, 7}, {0.25f, 3}, {0.5f, 1}, {1, 0}});
    return 10.0f - c.Evaluate(ballProgress);
}

float PressDot(float dot) {
    static const Smooth c({{-0.8f, 0}, {-0.5f, 0.05f}, {0, 0.1f}, {1, 0.3f}});
    return c.Evaluate(dot);
}

bool ShouldTackleNow(float dot, float distance, bool holderStill) {
    return (holderStill || dot < -0.25f) && distance < 4.0f / 3.0f;
}

Engine::Vector3 ThroughAStillBall(Engine::Vector3 player, Engine::Vector3 meet, float ballSpeed) {
    if (ballSpeed >= STILL_BALL_SPEED) return meet;
    Engine::Vector3 away = meet - player;
    away.y = 0.0f;
    const float length = Engine::Math::Magnitude(away);
    return length > 1e-4f ? meet + away / length * STILL_BALL_OVERRUN : meet;
}

MovementType RequiredMovementType(Engine::Vector3 start, Engine::Vector3 end) {
    const float d = Engine::Math::Distance(start, end);
    if (d > 4.0f) return MovementType::BestHeCanDo;
    if (d > 2.0f) return MovementType::Normal;
    return MovementType::Relax;
}

std::optional<std::size_t> MarkerPlace(std::size_t myPlace, std::size_t threats) {
    if (myPlace < std::min(threats, MAX_MARKING)) return myPlace;
    return std::nullopt;
}

MovementType JoinEffort(float ballProgress) {
    if (ballProgress < 0.35f) return MovementType::Relax;
    if (ballProgress < 0.55f) return MovementType::Normal;
    return MovementType::BestHeCanDo;
}

float JoinRunX(float ballX, float offsideLine, float g, float ballProgress, float percentage) {
    const float s = Engine::Math::Clamp01(ballProgress * percentage);
    return (ballX - g) + ((offsideLine - g) - (ballX - g)) * s;
}

bool CanRunBehindLine(float playerX, float offsideLine, float distanceToHolder) {
    const float a = std::fabs(playerX - offsideLine);
    return a > 5.0f && a < 10.0f && distanceToHolder < 30.0f;
}

std::optional<float> DefensiveStepUpX(float x, float ballX, float toGoalXDirection) {
    if (toGoalXDirection > 0.0f && x > ballX - 5.0f) return x + ((ballX - 5.0f) - x) * 0.5f;
    if (toGoalXDirection < 0.0f && x < ballX + 5.0f) return x + ((ballX + 5.0f) - x) * 0.5f;
    return std::nullopt;
}

Engine::Vector3 OffsideDriftDirection(Engine::Vector3 v, float playerZ, int fieldEndY) {
    if (playerZ > static_cast<float>(fieldEndY / 2)) return {v.z, v.y, -v.x};
    return {-v.z, v.y, v.x};
}

bool IsInProtectedArea(Engine::Vector3 keeper, Engine::Vector3 goal, float goalXDirection) {
    const float x0 = goalXDirection > 0.0f ? goal.x : goal.x - 14.0f;
    const float z0 = goal.z - 17.25f;
    return keeper.x >= x0 && keeper.x < x0 + 14.0f && keeper.z >= z0 && keeper.z < z0 + 34.5f;
}

bool ShouldIJump(Engine::Vector3 p, Engine::Vector3 keeper, Engine::Vector3 ball, float ballSpeed, int fieldEndY) {
    const float middle = static_cast<float>(fieldEndY / 2);
    if (p.z < middle - 6.0f || p.z > middle + 6.0f) return false;
    if (!(Engine::Math::Distance(ball, p) / (ballSpeed + 1.0f) < 0.6f)) return false;
    const float dx = std::fabs(p.x - keeper.x);
    return dx >= 0.25f && dx < 5.0f;
}

bool DiveLeft(float targetZ, float keeperZ, float toGoalXDirection) {
    return (targetZ >= keeperZ && toGoalXDirection >= 0.0f) || (targetZ < keeperZ && toGoalXDirection <= 0.0f);
}

float DiveSeconds(int jump) { return 2.0f / (static_cast<float>(std::max(jump, 1)) / 100.0f); }

float KeeperReactionRate(int reaction) {
    static const Smooth c({{0, 65}, {100, 100}});
    return c.Evaluate(static_cast<float>(reaction));
}

float KeeperJumpReach(int jump) {
    static const Smooth c({{0, 0.25f}, {100, 5}});
    return c.Evaluate(static_cast<float>(jump));
}

float KeeperDiveMistake(int positioning) {
    static const Smooth c({{0, 2}, {100, 0}});
    return c.Evaluate(static_cast<float>(positioning));
}

}  // namespace Morwick::MatchEngine::Players::Behaviours::Rules
