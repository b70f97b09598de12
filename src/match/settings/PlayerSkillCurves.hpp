#pragma once
// Curves from a database skill fraction (skill / 100) to the fraction a match plays with, read from
// "Singletons/PlayerSkillCurves.json". Several skills share a curve (see `MatchPlayer::Setup`).
#include "core/singletons/SerializedSingletonScriptable.hpp"
#include "engine/math/Curve.hpp"

namespace Morwick::MatchEngine {

class PlayerSkillCurves : public Scriptables::SerializedSingletonScriptable<PlayerSkillCurves> {
public:
    Engine::KeyframeCurve SpeedCurve;     ///< Acceleration and top speed.
    Engine::KeyframeCurve PassingCurve;   ///< Passing and long ball.
    Engine::KeyframeCurve ShootingCurve;  ///< Shooting and shot power.
    Engine::KeyframeCurve DribbleSpeedCurve;
    Engine::KeyframeCurve AgilityCurve;
    Engine::KeyframeCurve StrengthCurve;
    Engine::KeyframeCurve TacklingCurve;  ///< Tackling and ball keeping.
    Engine::KeyframeCurve PositioningCurve;
    Engine::KeyframeCurve ReactionCurve;
    Engine::KeyframeCurve BallControlCurve;
    Engine::KeyframeCurve JumpingCurve;

    void Read(const Engine::JsonNode& root);
};

}  // namespace Morwick::MatchEngine
