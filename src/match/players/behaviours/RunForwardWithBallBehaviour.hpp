#pragma once
// A computer ball holder carries the ball toward the goal attacked, bending away from opponents, and
// stops as soon as a marker could reach him (unless told to ignore them). The run point is kept on the
// player, so every run entry of his list continues the same run. `DribblingBehaviour` is the same run,
// started by a skill roll and never stopped by markers.
#include <string_view>

#include "match/players/behaviours/BaseBehaviour.hpp"
#include "match/players/behaviours/BehaviourSlot.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

class RunForwardWithBallBehaviour : public BaseBehaviour {
public:
    static constexpr float ALREADY_ACTIVE_LERP_SPEED = 3.0f;  ///< Per second, the run point's easing.

    explicit RunForwardWithBallBehaviour(const RunSlot& slot) : slot(slot) {}

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "RunForwardWithBallBehaviour"; }
    const RunSlot& Arguments() const { return slot; }

protected:
    RunSlot slot;
};

class DribblingBehaviour final : public RunForwardWithBallBehaviour {
public:
    explicit DribblingBehaviour(RunningForwardCurve forwardCurve)
        : RunForwardWithBallBehaviour(RunSlot{0.0f, forwardCurve, BewareMod::Risky, true, 0.0f, 1.0f,
                                              PlayerController::MovementType::BestHeCanDo}) {}

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "DribblingBehaviour"; }
};

}  // namespace Morwick::MatchEngine::Players::Behaviours
