#pragma once
// A computer ball holder carries the ball toward the goal attacked, bending away from opponents, and
// stops as soon as a marker could reach him (unless told to ignore them). The run point is kept on the
// player, so every run entry of his list continues the same run. `DribblingBehaviour` is the same run,
// started by a skill roll and never stopped by markers.
#include <string_view>

#include "engine/math/Curve.hpp"
#include "match/players/behaviours/BaseBehaviour.hpp"
#include "match/players/behaviours/BehaviourSlot.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

class RunForwardWithBallBehaviour : public BaseBehaviour {
public:
    using ForwardCurve = RunningForwardCurve;
    static constexpr float ALREADY_ACTIVE_LERP_SPEED = 3.0f;  ///< Per second, the run point's easing.
    static constexpr float BEWARE_SUPER_CAREFUL = 2.3f;       ///< Seconds of marker reach that stop the run.

    /// Carefulness added by the holder's field progress: least near the goal attacked.
    static const Engine::KeyframeCurve carefulbyBallprogress;
    /// Carefulness added by the angle, degrees, from his attack direction to the goal.
    static const Engine::KeyframeCurve carefulByAngleToGoal;

    explicit RunForwardWithBallBehaviour(const RunSlot& slot)
        : bewareVelocityMod(BewareVelocityMod(slot.bewareMod)), slot(slot) {}

    /// Seconds of marker reach that stop a run of the given care.
    static float BewareVelocityMod(BewareMod bewareMod);

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "RunForwardWithBallBehaviour"; }
    const RunSlot& Arguments() const { return slot; }

    const float bewareVelocityMod;

protected:
    RunSlot slot;
};

class DribblingBehaviour final : public RunForwardWithBallBehaviour {
public:
    /// Start chance by the holder's field progress...
    static const Engine::KeyframeCurve chanceCurveByFieldProgress;
    /// ...times this by his skill mix (0.2 top speed + 0.2 dribble speed + 0.6 ball keeping).
    static const Engine::KeyframeCurve chanceMultiplyCurveBySkill;

    explicit DribblingBehaviour(ForwardCurve forwardCurve)
        : RunForwardWithBallBehaviour(RunSlot{0.0f, forwardCurve, BewareMod::Risky, true, 0.0f, 1.0f,
                                              PlayerController::MovementType::BestHeCanDo}) {}

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "DribblingBehaviour"; }

    /// Chance 0..1 that a dribble starts, from the skills 0..100 and field progress.
    static float StartChance(int topSpeed, int dribbleSpeed, int ballKeeping, float fieldProgress);
};

}  // namespace Morwick::MatchEngine::Players::Behaviours
