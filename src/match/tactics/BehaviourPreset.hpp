#pragma once
// How a side stands in one situation under one tactic preset. Sliders and suppressions are shares 0..1.
#include "engine/math/Curve.hpp"

namespace Morwick::MatchEngine::Tactics {

struct BehaviourPreset {
    using Curve = Engine::KeyframeCurve;

    float DefenceAttackSlider = 0.0f;            ///< 0 all back, 0.5 neutral, 1 all forward.
    Curve DefenceAttackSliderAddByBallProgress;  ///< Added to the slider by the side's ball progress.
    float HorizontalSuppress = 0.5f;             ///< Pulls places toward the middle of the width.
    float VerticalSuppress = 0.5f;               ///< Pulls places toward the halfway line.
    float StayCloseToBallVertically = 0.2f;      ///< Pulls the length coordinate toward the ball.
    Curve PlayCloseToBallByBallProgressCurve;    ///< Pulls every coordinate toward the ball.
    Curve howManyPlayersWillChaseTheBall;        ///< Chasers by ball progress.
    Curve MarkOpponentByBallProgress;            ///< How far a place moves onto the marked opponent.
    float HorizontalSupressWhenGoingForward = 1.0f;
    Curve HorizontalSupressGoingForwardCurve;  ///< By the fraction of the length covered.
    float HorizontalSupressWhenGoingDefense = 1.0f;
    Curve HorizontalSupressGoingDefenseCurve;  ///< By the fraction of the length still ahead.

    /// The chaser curve at `ballProgress`, rounded half to even.
    int HowManyPlayersWillChaseTheBall(float ballProgress) const;
};

}  // namespace Morwick::MatchEngine::Tactics
