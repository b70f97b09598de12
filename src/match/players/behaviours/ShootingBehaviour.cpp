/*
 * Decides whether a ball holder shoots and carries the shot out over several calls. The gates run
 * on activation only; the goal point, free angle and direction they lead to are stored in the
 * shared base class and reused while he turns. `ChooseTarget` therefore has to succeed before
 * `TurnToTarget`, which reads the stored direction. The plain shot depends on a roll whose
 * tolerance rises with the shooter's skill and the ball's height and falls with the keeper's
 * skill, while the chip depends on positions and angles alone.
 */
#include "match/players/behaviours/ShootingBehaviour.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "core/events/EventManager.hpp"
#include "match/events/PlayerEvents.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/players/behaviours/BehaviourRules.hpp"
#include "match/players/behaviours/BehaviourSupport.hpp"
#include "match/settings/EngineOptions_ShootingSettings.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

// A skill share of 0.6 is neutral; the best shooter counts double and the weakest half.
const Shared::Curve ShootingBehaviour::shootingSkillToleranceMultiplierCurve({{0, 0.5f},
                                                                              {0.5f, 0.9f},
                                                                              {0.6f, 1},
                                                                              {0.7f, 1.3f},
                                                                              {0.75f, 1.5f},
                                                                              {0.8f, 1.6f},
                                                                              {0.85f, 1.8f},
                                                                              {0.9f, 1.9f},
                                                                              {1, 2}});
// A keeper share of 0.75 gives 1, which cancels the constant 1 in `toleranceMod`; a better keeper
// takes away more than that.
const Shared::Curve ShootingBehaviour::keepingToleranceCurve({{0, 0},
                                                              {0.5f, 0.25f},
                                                              {0.6f, 0.5f},
                                                              {0.7f, 0.75f},
                                                              {0.75f, 1},
                                                              {0.8f, 1.25f},
                                                              {0.85f, 1.5f},
                                                              {0.9f, 1.75f},
                                                              {1, 2}});
// The flat start gives a ball on or below the ground no bonus.
const Shared::Curve ShootingBehaviour::ballHeightToToleranceCurve(
    {{-10, 0}, {0, 0}, {0.4f, 15}, {1, 40}, {2, 80}, {20, 100}});
const Shared::Curve ShootingBehaviour::ballHeightToToleranceByBallProgressCurve(
    {{0, 0}, {0.75f, 0.2f}, {0.85f, 0.7f}, {0.9f, 1}, {1, 100}});
const Engine::KeyframeCurve ChipShootingBehaviour::POWER_BY_BALL_PROGRESS_CURVE(
    {{0, 0.8f}, {0.7f, 0.6f}, {0.8f, 0.45f}, {0.9f, 0.25f}, {1, 0.15f}});

namespace {
// Without shooting settings the factor is 1, which leaves the shot's velocity unchanged.
float ShotPower(float freeAngle) {
    const auto* shooting = EngineOptions::EngineOptions_ShootingSettings::Current();
    return shooting ? shooting->shootPowerModByAngleFree.Evaluate(freeAngle) : 1.0f;
}
}  // namespace

// Reads `targetGoalNet` unchecked, so callers must test it first, as both `Behave` methods do.
bool AbstractShootingBehaviour::CanShoot() const {
    if (Rules::CanShoot(Player->Position(), targetGoalNet->Position(), AngleToGoal(*targetGoalNet))) return true;
    Log("Cannot shoot.");
    return false;
}

// A missing post is replaced by the goal's own position. Being level with the middle of the goal
// does not give 0: with posts 3.66 to each side and the goal 10 ahead, the result is about 20
// degrees.
float AbstractShootingBehaviour::AngleToGoal(const GoalNet& goal) const {
    const Engine::Vector3 forward = Player->GoalDirection();
    const Engine::Vector3 left = goal.leftLimit ? goal.leftLimit->Position() : goal.Position();
    const Engine::Vector3 right = goal.rightLimit ? goal.rightLimit->Position() : goal.Position();
    return std::min(Rules::FlatAngle(forward, left - Player->Position()),
                    Rules::FlatAngle(forward, right - Player->Position()));
}

bool AbstractShootingBehaviour::ChooseTarget() {
    auto [point, angle] = targetGoalNet->GetShootingVector(*Player, opponents);
    // On failure the stored values stay as they were, so callers must stop on false and not go by
    // `goalPoint`.
    if (!point) return false;
    goalPoint = point;
    freeAngle = angle;
    // Taken from where he stands now and not updated later; `TurnToTarget` stops him, which keeps
    // it fitting.
    shootingDir = *point - Player->Position();
    return true;
}

bool AbstractShootingBehaviour::TurnToTarget() {
    // Repeated on each call of the turn, so the hold on the team's behaviours is renewed until he
    // shoots.
    if (Player->Team) Player->Team->KeepPlayerBehavioursForAShortTime();
    Player->CurrentAct = Acts::Shoot;
    Player->Stop(deltaTime);
    return Player->LookTo(deltaTime, shootingDir);
}

PlayerBase* ShootingBehaviour::OpponentGK() {
    if (!gkLookedUp) {
        // Set before the search, so a side without a keeper is remembered too and the list is
        // scanned only once per behaviour object.
        gkLookedUp = true;
        for (PlayerBase* opponent : opponents)
            if (opponent && opponent->IsGK()) {
                opponentGK = Engine::Ref<PlayerBase>(opponent);
                break;
            }
    }
    return opponentGK.Get();
}

float ShootingBehaviour::toleranceMod(KeeperSkills k, int shooting, int shootPower, float ballProgress,
                                      float ballHeight, float toleranceMulti) {
    // The weights add up to 1, so skills of 0 to 100 give a curve input of 0 to 1.
    const float keeper =
        keepingToleranceCurve.Evaluate((0.25f * k.positioning + 0.125f * k.acceleration + 0.125f * k.ballControl +
                                        0.25f * k.reaction + 0.25f * k.topSpeed) /
                                       100.0f);
    const float shooter =
        shootingSkillToleranceMultiplierCurve.Evaluate((0.75f * shooting + 0.25f * shootPower) / 100.0f);
    const float height = ballHeightToToleranceByBallProgressCurve.Evaluate(ballProgress) *
                         ballHeightToToleranceCurve.Evaluate(ballHeight);
    // With all skills 80 for the shooter and 75 for the keeper, a multiplier of 1 and a ball on
    // the ground, this is 1.6 + 1 - 1 = 1.6; a ball 0.4 high at progress 0.9 adds 15 for 16.6. A
    // shooter of 50 against a keeper of 100 gives 0.9 + 1 - 2 = -0.1, raised to 1.
    return std::max(1.0f, shooter * toleranceMulti + 1.0f - keeper + height);
}

float ShootingBehaviour::toleranceMod() {
    // Stays all zero when there is no keeper; the keeper curve then gives 0 and nothing is
    // subtracted.
    KeeperSkills keeper;
    if (const PlayerBase* gk = OpponentGK()) {
        const MatchPlayer& k = gk->MatchPlayer;
        // The order must match the fields of `KeeperSkills`: they are all ints, so a swap would
        // compile unnoticed.
        keeper = {k.ActualPositioning, k.ActualAcceleration, k.ActualBallControl, k.ActualReaction, k.ActualTopSpeed};
    }
    const MatchPlayer& me = Player->MatchPlayer;
    return toleranceMod(keeper, me.ActualShooting, me.ActualShootPower, Support::BallProgress(*Player),
                        ball->Position().y, toleranceMulti);
}

bool ShootingBehaviour::IsOneOnOneWithTheGoalKeeper() {
    const PlayerBase* gk = OpponentGK();
    // Without a keeper this is false, so an empty goal earns no one-on-one bonus.
    return gk && Rules::IsOneOnOne(targetGoalNet->Position().x, gk->Position(), Player->Position());
}

bool ShootingBehaviour::Behave(bool isAlreadyActive) {
    if (!Support::IsHolder(ball, Player) || !targetGoalNet) return false;
    if (!isAlreadyActive) {
        // Minimum progress and shooting position matter only at the start; a shot already chosen
        // is not dropped over them.
        if (Support::BallProgress(*Player) < minBallProgress || !CanShoot()) return false;
        const float angle = AngleToGoal(*targetGoalNet);
        // The bonus is added after the floor of 1, so a tolerance of 1.6 becomes 21.6 when he is
        // alone with the keeper.
        const float tolerance = (IsOneOnOneWithTheGoalKeeper() ? ONEONEONE_TOLERANCE_BONUS : 0.0f) + toleranceMod();
        const float distance = Engine::Math::Distance(Player->Position(), targetGoalNet->Position());
        // Rolled once per activation. The target is chosen only after the roll succeeds.
        if (!Support::Settings().ShootRoll(angle, distance, tolerance)) return false;
        if (!ChooseTarget()) return false;
        if (Support::Debugging(Player))
            Log(fmt::format("[SHOULD SHOOT] ({}, {}, {}), {}", goalPoint->x, goalPoint->y, goalPoint->z, freeAngle));
    }
    // Guards the dereferences below if the behaviour is active without a stored point.
    if (!goalPoint) return false;
    if (Support::Debugging(Player))
        Log(fmt::format("Shooting => ({}, {}, {})", goalPoint->x, goalPoint->y, goalPoint->z));
    if (TurnToTarget()) {
        // The velocity is worked out at the moment of the kick, from his position then to the
        // stored point, while the power uses the free angle found when the point was chosen.
        const Engine::Vector3 velocity =
            targetGoalNet->GetShootingVectorFromPoint(*Player, *goalPoint) * ShotPower(freeAngle);
        Player->Shoot(velocity);
    }
    return true;
}

bool ChipShootingBehaviour::IsGoalNetAvailableForChipShoot() const {
    const Engine::Vector3 goal = targetGoalNet->Position();
    // Too close to the goal for a chip, whatever the opponents do.
    if (Engine::Math::Distance(Player->Position(), goal) < MIN_CHIP_SHO0T_DISTANCE) return false;
    const PlayerBase* deepest = nullptr;
    float deepestPower = std::numeric_limits<float>::max();
    for (PlayerBase* opponent : opponents) {
        if (!opponent) continue;
        const float power = opponent->XPower(static_cast<float>(fieldEndX), opponent->Position());
        // Picks the opponent with the lowest `XPower`, the first one on a tie. Nothing here asks
        // for a keeper, so an outfield player can be the one measured.
        if (power < deepestPower) {
            deepestPower = power;
            deepest = opponent;
        }
    }
    // With no opponents there is nobody to lift the ball over, so no chip.
    if (!deepest) return false;
    // The further that opponent stands from the goal, the longer the range allowed: 15 out, the
    // shooter must be within 21 of him; 5 out, within 7.
    return Engine::Math::Distance(Player->Position(), deepest->Position()) <
           CHIP_DISTANCE_MOD * Engine::Math::Distance(deepest->Position(), goal);
}

bool ChipShootingBehaviour::Behave(bool isAlreadyActive) {
    if (!Support::IsHolder(ball, Player) || !targetGoalNet || !goalNet) return false;
    if (!isAlreadyActive) {
        if (!CanShoot()) return false;
        // `goalNet` is needed for this test alone: the goal may lie at most 45 degrees off his own
        // net's direction.
        if (Rules::FlatAngle(targetGoalNet->Position() - Player->Position(), goalNet->Direction()) > MAX_CHIP_ANGLE)
            return false;
        if (!IsGoalNetAvailableForChipShoot() || !ChooseTarget()) return false;
    }
    if (!goalPoint) return false;
    if (Support::Debugging(Player))
        Log(fmt::format("Chip Shoot => ({}, {}, {})", goalPoint->x, goalPoint->y, goalPoint->z));
    if (TurnToTarget()) {
        const Engine::Vector3 v = targetGoalNet->GetShootingVectorFromPoint(*Player, *goalPoint) * ShotPower(freeAngle);
        const float lift = POWER_BY_BALL_PROGRESS_CURVE.Evaluate(Player->PlayerFieldProgress);
        // The lift is a share of the speed before the division, so the divider slows the ball
        // without changing its angle. A flat shot of 27 at field progress 0.8 gains 0.45 * 27 =
        // 12.15 upward, and dividing by 2.7 leaves 10 forward and 4.5 up.
        Player->Shoot((v + Engine::Math::Magnitude(v) * lift * Engine::Math::Up) / CHIP_SHOT_POWER_DIVIDER);
        // Sent only on a call that shoots, not while he is still turning.
        Morwick::Events::EventManager::Trigger<Events::PlayerChipShootEvent>(
            Morwick::Events::MakeRecord<Events::PlayerChipShootEvent>(Player));
    }
    return true;
}

}  // namespace Morwick::MatchEngine::Players::Behaviours
