#pragma once
// Getting the ball away from danger, and the passer's run after a pass. The clearances kick a long ball
// ahead within an angle; the critical one only when an opponent is at the holder's feet.
#include <string_view>

#include "engine/math/Curve.hpp"
#include "match/players/behaviours/BallChasingBehaviour.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

class SendBallToSafe final : public BallChasingBehaviour {
public:
    static constexpr float ANGLE_MIN = -80.0f;
    static constexpr float ANGLE_MAX = 80.0f;

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "SendBallToSafe"; }

    float maxBallProgress = 0.3f;
    float sendAwayPowerMin = 20.0f;  ///< Metres.
    float sendAwayPowerMax = 30.0f;
    float X_SIZE = 22.0f;  ///< Half-width, metres, of the band around the pitch's long axis it clears from.

private:
    Engine::Vector3 targetSendAwayPosition{0.0f};
};

class CriticalSendBallToSafe final : public BallChasingBehaviour {
public:
    static constexpr float RISK_AREA = 3.0f;

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "CriticalSendBallToSafe"; }

    float maxBallProgress = 0.2f;
    float sendAwayPowerMin = 26.0f;
    float sendAwayPowerMax = 38.0f;

private:
    Engine::Vector3 targetSendAwayPosition{0.0f};
};

/// Ordered by name on the passer when his side's tactics roll a pass-and-run; forced while it runs.
class PassAndRunBehaviour final : public BallChasingBehaviour {
public:
    /// Seconds of the run by ball progress.
    static const Engine::KeyframeCurve timeCurveByBallProgress;

    /// Takes the run's goal pull, the engine settings' most-straight running curve, when they are there.
    PassAndRunBehaviour();
    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "PassAndRunBehaviour"; }

private:
    void End();

    bool isActivated = false;
    float runUntil = 0.0f;  ///< Game seconds.
    /// Share of the way from 5 ahead of him to the goal attacked, by his field progress.
    Engine::KeyframeCurve joinCurveByFieldProgress;
};

}  // namespace Morwick::MatchEngine::Players::Behaviours
