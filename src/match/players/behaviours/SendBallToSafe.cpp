/*
 * Holds two clearances and an off-ball run. A clearance picks its landing point once, on
 * activation, and later calls only turn the player to it and kick; its ball-holding check is what
 * ends it after the kick. The run lasts on a timer and sets `ForceBehaviour` meanwhile, so each
 * path that returns false goes through `End()` to release it.
 */
#include "match/players/behaviours/SendBallToSafe.hpp"

#include "match/goal/GoalNet.hpp"
#include "match/players/behaviours/BehaviourSupport.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

namespace {
/// Turns to the stored point (the player is not stopped) and clears once facing it.
bool ClearTo(PlayerBase& player, float deltaTime, Engine::Vector3 point) {
    if (player.LookTo(deltaTime, point - player.Position())) player.Cross(point);
    // True even while he is still turning, so the behaviour stays active until he faces the point.
    return true;
}
}  // namespace

bool SendBallToSafe::Behave(bool isAlreadyActive) {
    const float progress = Support::BallProgress(*Player);
    if (!Player->IsHoldingBall || progress > maxBallProgress) return false;
    // The side's density is a pitch x and the progress a share; the comparison is kept as tuned.
    if (Player->Team && Player->Team->TeamDensity() < progress) return false;
    const float middle = static_cast<float>(fieldEndY / 2);
    const float z = Player->Position().z;
    // The field's Y extent lies along world z. With `fieldEndY` 68 the middle is 34, so he clears
    // from z 12 to 56, edges included.
    if (z < middle - X_SIZE || z > middle + X_SIZE) return false;
    if (!isAlreadyActive) {
        // Staying under 90 degrees either way keeps the kick from going backwards: at 80 degrees a
        // 30 metre ball still gains about 5 metres.
        const float angle = Support::Dice().Range(ANGLE_MIN, ANGLE_MAX);
        const Engine::Vector3 direction =
            Engine::Math::AngleAxis(angle, Engine::Math::Up) * Engine::Vector3{Player->toGoalXDirection, 0.0f, 0.0f};
        targetSendAwayPosition =
            Player->Position() + direction * Support::Dice().Range(sendAwayPowerMin, sendAwayPowerMax);
    }
    return ClearTo(*Player, deltaTime, targetSendAwayPosition);
}

bool CriticalSendBallToSafe::Behave(bool isAlreadyActive) {
    if (!Player->IsHoldingBall || Support::BallProgress(*Player) > maxBallProgress) return false;
    // Pressure is tested only at the start; a clearance under way goes on even if the opponent
    // backs off.
    if (!isAlreadyActive) {
        bool pressed = false;
        // Opponents without a controller, or with physics disabled, do not count as pressure.
        for (PlayerBase* opponent : opponents)
            if (opponent && opponent->PlayerController && opponent->PlayerController->IsPhysicsEnabled() &&
                Engine::Math::Distance(opponent->Position(), Player->Position()) < RISK_AREA)
                pressed = true;
        if (!pressed) return false;
        const Engine::Vector3 forward{Player->toGoalXDirection, 0.0f, 0.0f};
        // A zero direction cannot give a rotation, so the attack direction stands in and the blend
        // below is then straight ahead.
        const Engine::Vector3 travel =
            Engine::Math::SqrMagnitude(Player->Direction()) > 1e-10f ? Player->Direction() : forward;
        const Engine::Quaternion along = Engine::Math::LookRotation(travel);
        const Engine::Quaternion ahead = Engine::Math::LookRotation(forward);
        // Halfway between his own direction and the attack: if he is turned 90 degrees to the
        // side, the ball goes at 45.
        const Engine::Vector3 direction = Engine::Math::Slerp(along, ahead, 0.5f) * Engine::Math::Forward;
        targetSendAwayPosition =
            Player->Position() + direction * Support::Dice().Range(sendAwayPowerMin, sendAwayPowerMax);
    }
    return ClearTo(*Player, deltaTime, targetSendAwayPosition);
}

const Engine::KeyframeCurve PassAndRunBehaviour::timeCurveByBallProgress({{0, 4}, {0.5f, 7}, {1, 10}});

PassAndRunBehaviour::PassAndRunBehaviour() {
    constexpr auto mostlyStraight = static_cast<std::size_t>(RunningForwardCurve::MostlyStraight);
    // The curve is copied here, once. Without settings, or with too short a list, the member keeps
    // its default state.
    if (const EngineSettings* settings = EngineSettings::Current();
        settings && settings->RunningForwardCurves.size() > mostlyStraight)
        joinCurveByFieldProgress = settings->RunningForwardCurves[mostlyStraight];
}

void PassAndRunBehaviour::End() {
    ForceBehaviour = false;
    isActivated = false;
}

bool PassAndRunBehaviour::Behave(bool isAlreadyActive) {
    // A call with `isAlreadyActive` false is refused, so the run cannot start itself; it has to be
    // made active from elsewhere.
    if (!isAlreadyActive || !ShouldIAttackWhenNotHoldingTheBall() || !goalNet || !targetGoalNet) {
        End();
        return false;
    }
    if (!isActivated) {
        isActivated = true;
        ForceBehaviour = true;
        // The end time is fixed on the first active call: at ball progress 0.5 he runs for 7
        // seconds, however the ball moves later.
        runUntil = time + timeCurveByBallProgress.Evaluate(Support::BallProgress(*Player));
    }
    // Being given any part in chasing the ball takes priority over the run.
    if (time > runUntil || AmITheChaser().first != BallChasingResult::None) {
        End();
        return false;
    }
    Player->CurrentAct = Acts::PassAndRun;
    const float join = Engine::Math::Clamp01(joinCurveByFieldProgress.Evaluate(Player->PlayerFieldProgress));
    const Engine::Vector3 base = Player->Position() + 5.0f * goalNet->Direction();
    Engine::Vector3 target = base + (targetGoalNet->Position() - base) * join;
    // While offside he gets no move order, but the run stays active and its time keeps counting.
    if (Player->IsInOffside()) return true;
    Player->AvoidMarkers(teammates, target, 3.0f);
    // Must follow the avoidance, which can push the target off the pitch.
    KeepInField(target);
    if (Player->MoveTo(deltaTime, target, true, PlayerController::MovementType::BestHeCanDo)) {
        End();
        return false;
    }
    return true;
}

}  // namespace Morwick::MatchEngine::Players::Behaviours
