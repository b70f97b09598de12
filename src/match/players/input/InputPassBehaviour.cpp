// The user's passes: a corner cross toward the box, or a pass along the stick to the teammate nearest it.
#include <fmt/format.h>

#include "engine/log/Log.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/players/behaviours/BehaviourSupport.hpp"
#include "match/players/input/InputBehaviours.hpp"

namespace Morwick::MatchEngine::Players::InputBehaviours {

namespace {

using Engine::Vector3;
namespace Support = Behaviours::Support;

/// The side's player (the taker included) nearest to `point`.
PlayerBase* NearestTo(std::span<PlayerBase* const> side, Vector3 point) {
    PlayerBase* nearest = nullptr;
    float best = 0.0f;
    for (PlayerBase* player : side) {
        if (!player) continue;
        const float d = Engine::Math::SqrMagnitude(player->Position() - point);
        // The first player found is taken at any distance, so the starting value of `best` does
        // not matter; on a tie the earlier player stays.
        if (!nearest || d < best) {
            nearest = player;
            best = d;
        }
    }
    return nearest;
}

}  // namespace

// Outside corners, an active run searches for a target once, later runs reuse it while the player
// turns, and the kick comes on the run where `LookTo` returns true. False means the attempt was
// dropped.
bool AbstractInputPassBehaviour::Behave(bool isAlreadyActive) {
    if (!IsTriggered() && !isAlreadyActive) return GiveUp();
    if (!isInputControlled) {
        SetTriggered(false);
        return GiveUp();
    }
    // The press is used up here; later frames carry on through `isAlreadyActive` alone.
    SetTriggered(false);
    if (!Support::IsHolder(ball, Player)) return GiveUp();  // The ball is gone: so is this attempt's target.
    if (Player->IsCornerHolder) return CrossFromCorner();
    if (!passTarget.IsValid()) {
        passTarget = Player->FindPassTargetInCone(InputDirection(), passType(), teammates);
        if (!passTarget.IsValid()) return GiveUp();
        Engine::Log::Info("[InputPassBehaviour] OptionName: {}", passTarget.OptionName);
        if (Support::Debugging(Player)) {
            const Vector3 p = passTarget.Position;
            Log(fmt::format("target ({}, {}, {}) for {}", p.x, p.y, p.z,
                            passTarget.ActualTarget ? passTarget.ActualTarget.Get()->MatchPlayer.Number : 0));
        }
    }
    // Found while not running: nothing carries it out, so it is not kept for a later press.
    if (!isAlreadyActive) return GiveUp();

    Player->CurrentAct = Acts::InputPass;
    if (Player->Team) Player->Team->KeepPlayerBehavioursForAShortTime();
    Player->Stop(deltaTime);
    if (!Player->LookTo(deltaTime, passTarget.Position - Player->Position())) return true;

    Player->PassingTarget = passTarget.ActualTarget;
    const float speedMod = Player->SpeedModForPassing();
    const Vector3 point = passTarget.Position;
    if (passType() == PassType::LongPass) {
        const Vector3 toPoint = point - Player->Position();
        const float e =
            Support::Settings().CrossTargetAdditionNormalByDistance.Evaluate(Engine::Math::Magnitude(toPoint));
        // The aim point is shifted along the line of flight: a curve value of 2 with a pass power
        // of 1 puts it 2 m beyond the target.
        Player->Cross(point + Engine::Math::Normalized(toPoint) * e * passTarget.PassPower);
    } else {
        Player->Pass(point, speedMod * passTarget.PassPower);
    }
    // With the target kept, the next pass would skip the search and go to this old point.
    passTarget = {};
    return true;
}

bool AbstractInputPassBehaviour::CrossFromCorner() {
    auto& dice = Support::Dice();
    const Vector3 goal = targetGoalNet ? targetGoalNet->Position() : Player->TargetGoalNet;
    // One draw a statement: the order of a call's arguments is the compiler's choice.
    const float rx = dice.Range(-CORNER_cornerBox.x, CORNER_cornerBox.x);
    const float rz = dice.Range(-CORNER_cornerBox.y, CORNER_cornerBox.y);
    // The point is drawn up to 8 m either way in x and 16 m in z, around a spot 9.15 m back from
    // the goal against `GoalDirection`.
    cornerTarget = goal - Player->GoalDirection() * CORNER_TO_PENALTY_BOX + Vector3(rx, 0.0f, rz);
    const std::span<PlayerBase* const> side = Support::SidePlayers(*Player, teammates);
    if (const PlayerBase* mate = NearestTo(side, cornerTarget)) {
        // Moves the point 80% of the way to the mate, then 7 m along the line from taker to mate.
        // A mate 10 m from the drawn point leaves a gap of 2 m before that second shift.
        cornerTarget += (mate->Position() - cornerTarget) * CORNER_TO_TARGET +
                        Engine::Math::Normalized(mate->Position() - Player->Position()) * CORNER_DIRECTION_MULTIPLIER;
    }
    Player->Cross(cornerTarget);
    // Players of the side whose progress is above 0.8 go after the ball, whoever the cross was
    // aimed at.
    for (PlayerBase* player : side) {
        if (player && player->PlayerFieldProgress > 0.8f) player->ActivateBehaviour("BallChasingWithoutCondition");
    }
    return true;
}

bool AbstractInputPassBehaviour::GiveUp() {
    passTarget = {};
    return false;
}

}  // namespace Morwick::MatchEngine::Players::InputBehaviours
