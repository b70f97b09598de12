/*
 * Moves a ball holder by easing a stored run point toward an aim that is worked out afresh on each
 * call. The gates on ball, progress and markers are tested every time, so an active run can end on
 * any call. The dribble rolls its chance only on activation, then hands over to the base run with
 * a slot that skips the marker test.
 */
#include "match/players/behaviours/RunForwardWithBallBehaviour.hpp"

#include "match/goal/GoalNet.hpp"
#include "match/players/behaviours/BehaviourRules.hpp"
#include "match/players/behaviours/BehaviourSupport.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

const Engine::KeyframeCurve RunForwardWithBallBehaviour::carefulbyBallprogress(
    {{0, 1}, {0.25f, 0.9f}, {0.5f, 0.6f}, {0.75f, 0.3f}, {0.9f, 0.2f}, {1, 0.1f}});
const Engine::KeyframeCurve RunForwardWithBallBehaviour::carefulByAngleToGoal(
    {{0, 0}, {20, 0.01f}, {30, 0.05f}, {50, 0.1f}, {90, 0.4f}});
const Engine::KeyframeCurve DribblingBehaviour::chanceCurveByFieldProgress(
    {{0, 0}, {0.5f, 0.1f}, {0.75f, 0.2f}, {1, 0.3f}});
const Engine::KeyframeCurve DribblingBehaviour::chanceMultiplyCurveBySkill(
    {{50, 0}, {70, 0.1f}, {80, 0.2f}, {90, 0.3f}, {100, 0.4f}});

// Gives the base seconds to which `Behave` adds the two carefulness curves. `Risky`, which the
// dribble uses, falls to the default.
float RunForwardWithBallBehaviour::BewareVelocityMod(BewareMod bewareMod) {
    switch (bewareMod) {
        case BewareMod::SuperCareful:
            return BEWARE_SUPER_CAREFUL;
        case BewareMod::Careful:
            return 1.8f;
        case BewareMod::Normal:
            return 1.3f;
        default:
            return 0.75f;
    }
}

// Skills of 80, 80 and 80 mix to 80, which gives 0.2; at field progress 0.75 the other factor is
// 0.2, so the chance is 0.04.
float DribblingBehaviour::StartChance(int topSpeed, int dribbleSpeed, int ballKeeping, float fieldProgress) {
    return chanceMultiplyCurveBySkill.Evaluate(0.2f * topSpeed + 0.2f * dribbleSpeed + 0.6f * ballKeeping) *
           chanceCurveByFieldProgress.Evaluate(fieldProgress);
}

bool RunForwardWithBallBehaviour::Behave(bool isAlreadyActive) {
    const float progress = Support::BallProgress(*Player);
    if (!Support::IsHolder(ball, Player) || progress < slot.minBallProgress || progress > slot.maxBallProgress ||
        ball->Position().y < slot.minBallHeight || !goalNet || !targetGoalNet)
        return false;
    const auto& curves = Support::Settings().RunningForwardCurves;
    const auto curveIndex = static_cast<std::size_t>(slot.forwardCurve);
    // A curve index past the end of the settings' list gives 0, which means straight along the
    // net's direction with no pull to the goal.
    const float d = curveIndex < curves.size() ? Engine::Math::Clamp01(curves[curveIndex].Evaluate(progress)) : 0.0f;

    const Engine::Vector3 toGoal = targetGoalNet->Position() - Player->Position();
    if (!slot.ignoreChasing) {
        // A `Normal` run at field progress 0.5 with the goal 50 degrees off needs 1.3 + 0.6 + 0.1
        // = 2.0 seconds clear of markers.
        const float carefulness = bewareVelocityMod + carefulbyBallprogress.Evaluate(Player->PlayerFieldProgress) +
                                  carefulByAngleToGoal.Evaluate(Rules::FlatAngle(Player->GoalDirection(), toGoal));
        if (Player->CanMyMarkersChaseMe(carefulness)) return false;
    }
    const Engine::Vector3 g = goalNet->Direction();
    // `toGoal` keeps its full length, so `d` lengthens the aim as well as turning it. With `g` of
    // length 1 and the goal 41 straight ahead, `d` = 0.1 gives 1 + 40 * 0.1 = 5, an aim 25 ahead.
    const Engine::Vector3 aim = Player->Position() + 5.0f * (g + (toGoal - g) * d);
    Engine::Vector3 pushed = aim;
    Player->AvoidMarkers(opponents, pushed, 7.0f);
    // Avoiding opponents may push the point off the pitch; the untouched aim is used then.
    const Engine::Vector3 chosen = IsPositionInField(pushed, 0.0f) ? pushed : aim;

    Player->CurrentAct = Acts::RunningForward;
    Engine::Vector3& runPoint = Player->runForwardBehaviourFinalPosition;
    // A fresh run starts from a point just ahead of him, so that a point left by an earlier run
    // does not pull him back.
    if (!isAlreadyActive) runPoint = Player->Position() + 2.0f * Player->Direction();
    // At a `deltaTime` of 0.02 this closes 6% of the gap. The clamp stops a step longer than a
    // third of a second from overshooting.
    runPoint += (chosen - runPoint) * Engine::Math::Clamp01(ALREADY_ACTIVE_LERP_SPEED * deltaTime);
    return !Player->MoveTo(deltaTime, runPoint, true, slot.movementType);
}

bool DribblingBehaviour::Behave(bool isAlreadyActive) {
    if (!Player->IsHoldingBall) return false;
    if (!isAlreadyActive) {
        const MatchPlayer& me = Player->MatchPlayer;
        const float chance =
            StartChance(me.ActualTopSpeed, me.ActualDribbleSpeed, me.ActualBallKeeping, Player->PlayerFieldProgress);
        // Strictly less, so a roll of 0 cannot start a dribble whose chance is 0.
        if (!(Support::Dice().Value() < chance)) return false;
    }
    Player->CurrentAct = Acts::Dribbling;
    // Passing true keeps the run point already stored on the player instead of resetting it.
    return RunForwardWithBallBehaviour::Behave(true);
}

}  // namespace Morwick::MatchEngine::Players::Behaviours
