/*
 * Chooses where a shot should go and works out the velocity that sends it there. GetShootingVector
 * scores the aim points by opponents, height, distance from the middle and noise;
 * GetShootingVectorFromPoint takes a point and applies skill error, power and lift. Neither stores
 * anything in the goal, so the second also accepts a point that the first did not pick.
 */
#include "match/goal/GoalNet.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.hpp"
#include "engine/math/Random.hpp"
#include "match/ball/Ball.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/settings/EngineSettings.hpp"

namespace Morwick::MatchEngine {
namespace {

constexpr float MaxClearance = 45.0f;  ///< Degrees; a defender further off a line does not count.
constexpr float FallbackWidth = 60.0f;

float PitchWidth() {
    if (const MatchManager* manager = MatchManager::Current()) return static_cast<float>(manager->fieldEndY);
    return FallbackWidth;
}

/// How far, in degrees about up, the nearest opponent stands off the line from the shooter to `point`.
float Clearance(Engine::Vector3 shooter, Engine::Vector3 point, std::span<Players::PlayerBase* const> opponents) {
    // Tells "no opponents" apart from "all far off the line": an empty or all-null list gives 0,
    // while wide defenders give the cap of 45.
    bool any = false;
    float clearance = std::numeric_limits<float>::max();
    for (const Players::PlayerBase* opponent : opponents) {
        if (!opponent) continue;
        // Only the angle counts, not the distance: a defender beyond the point but on the line
        // weighs as much as one right in front of the shooter.
        const float angle =
            std::abs(Engine::Math::SignedAngle(opponent->Position() - shooter, point - shooter, Engine::Math::Up));
        clearance = std::min(clearance, std::min(angle, MaxClearance));
        any = true;
    }
    return any ? clearance : 0.0f;
}

}  // namespace

Engine::Vector3 GoalNet::Position() const { return middlePoint ? middlePoint->Position() : Engine::Vector3(0.0f); }

Engine::Vector3 GoalNet::Direction() const { return middlePoint ? middlePoint->Forward() : Engine::Math::Forward; }

std::pair<std::optional<Engine::Vector3>, float> GoalNet::GetShootingVector(
    const Players::PlayerBase& shooter, std::span<Players::PlayerBase* const> opponents) const {
    const Engine::Vector3 from = shooter.Position();
    const float halfWidth = PitchWidth() * 0.5f;
    // Each live aim point takes two draws from this generator, so adding or skipping points shifts
    // the later results.
    Engine::Random& random = Engine::Random::Gameplay();
    std::optional<Engine::Vector3> best;
    float bestClearance = 0.0f;
    float bestScore = std::numeric_limits<float>::max();
    for (const Engine::Ref<Engine::Transform>& aim : goalPoints) {
        if (!aim) continue;
        const Engine::Vector3 point = aim->Position();

        const float clearance = Clearance(from, point, opponents);
        // Free of defenders, low and central wins, with a little noise so shots differ. The two draws are
        // taken one statement at a time: within one expression their order is the compiler's choice.
        const float heightNoise = random.Range(0.0f, point.y);
        const auto noise = static_cast<float>(random.Range(-5, 5));
        // With clearance 25, height noise 1, z 2 m off the middle and noise 0, the score is 10 + 1
        // + 2 + 0 = 13.
        const float score = (MaxClearance - clearance) * 0.5f + heightNoise + std::abs(point.z - halfWidth) + noise;
        // The strict comparison keeps the earlier point on a tie; score, point and clearance
        // change together so the returned angle belongs to the returned point.
        if (score < bestScore) {
            bestScore = score;
            best = point;
            bestClearance = clearance;
        }
    }
    if (!best) return {std::nullopt, 0.0f};
    return {best, bestClearance};
}

Engine::Vector3 GoalNet::GetShootingVectorFromPoint(const Players::PlayerBase& shooter, Engine::Vector3 point) const {
    const EngineSettings* tuning = EngineSettings::Current();
    if (!tuning) return {0.0f, 1.0f, 0.0f};
    const EngineSettings& settings = *tuning;
    const Engine::Vector3 d = point - shooter.Position();
    const float distance = Engine::Math::Magnitude(d);
    const float skill = shooter.MatchPlayer.GetShooting();
    const Engine::Vector3 e = Ball::ApplyDirectionError(d, skill);
    const float removed = std::clamp(settings.ShootErrorRemoveByDistance.Evaluate(distance), 0.0f, 1.0f);
    // A removed of 0 keeps the full error e and 1 restores the exact direction d; normalizing
    // drops the length, so distance affects speed only through the terms below.
    const Engine::Vector3 aim = Engine::Math::Normalized(e + (d - e) * removed);
    const float power = settings.ShootPowerByDistanceCurve.Evaluate(distance) *
                        settings.ShootPowerBySkillCurve.Evaluate(skill / 100.0f);
    const float forward = 1.0f + settings.ShootingForwardAxisMultiplier;
    // The factor scales x and z but not y, so a positive multiplier flattens the shot as well as
    // speeding it up.
    Engine::Vector3 v = Engine::Vector3(forward * aim.x, aim.y, forward * aim.z) * power;
    Engine::Log::Debug("[Shootpoint found] ({}, {}, {})", v.x, v.y, v.z);
    v.y += distance * settings.ShootingUpAxisDistanceMultiplier;
    Engine::Log::Debug("[Shooting point y fixed] ({}, {}, {})", v.x, v.y, v.z);
    // Applied after the lift, so a downward aim or a small lift still leaves y at 1 or more.
    v.y = std::max(v.y, 1.0f);
    return v;
}

}  // namespace Morwick::MatchEngine
