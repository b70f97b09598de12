// The two landing predictors of the ball: closed formulas, no trajectory is simulated.
#include <cmath>

#include "engine/physics/Collider.hpp"
#include "match/ball/Ball.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/settings/EngineOptions_BallDropPrediction.hpp"

namespace Morwick::MatchEngine {

using Engine::Vector3;

namespace {

// Metres; stands in for the body height of a player that has no `PlayerController` to ask.
constexpr float DefaultPlayerHeight = 1.8f;

// A vector too short to have a usable direction, or one with a NaN length, becomes exactly zero,
// so nothing is divided by almost zero and callers can test for "no direction".
Vector3 NormalizedOrZero(Vector3 v) {
    const float length = Engine::Math::Magnitude(v);
    return length > 0.00001f ? v / length : Vector3(0.0f);
}

/// |signed angle| in degrees from `from` to `to` about the up axis, 0..180; 0 when either has no ground part.
float AbsoluteYawAngle(Vector3 from, Vector3 to) {
    // The y part is dropped before normalising, so a steep ball and a flat one with the same
    // ground course give the same angle.
    const Vector3 a = NormalizedOrZero({from.x, 0.0f, from.z});
    const Vector3 b = NormalizedOrZero({to.x, 0.0f, to.z});
    if (a == Vector3(0.0f) || b == Vector3(0.0f)) return 0.0f;
    return std::abs(Engine::Math::SignedAngle(a, b, Engine::Math::Up));
}

/// A power that never turns a negative base into NaN: the sign is kept.
float SignedPow(float base, float exponent) {
    // For example, base -4 with exponent 0.5 gives -2, where a plain `std::pow` would give NaN.
    return base < 0.0f ? -std::pow(-base, exponent) : std::pow(base, exponent);
}

}  // namespace

// Cross mode ignores `relaxation` and uses the running speed instead; the normal formula does the
// reverse.
Vector3 Ball::BallPosition(const Players::PlayerBase& player, float relaxation) const {
    float height = DefaultPlayerHeight;
    if (player.PlayerController) height = player.PlayerController->BodyCollider().Height();
    if (IsOnCrossMode()) return CrossModePredicter(player.Position(), height, player.MoveSpeed());
    return Predicter(player.Position(), height, relaxation);
}

// The landing point is the ball's ground point pushed along its horizontal course, first by
// `offset` and then by `heightTerm`. A ball with no horizontal speed has no course, so the result
// is the point right below it. The returned y is 0 in each case.
Vector3 Ball::Predicter(Vector3 playerPosition, float playerHeight, float relaxation) const {
    const auto& settings = *EngineOptions::EngineOptions_BallDropPrediction::Current();
    const Vector3 ball = Position();
    // The curve scales the whole velocity before anything else is computed, so relaxation acts on
    // speed, course and vertical term alike.
    const Vector3 w = settings.RelaxationToVelocityCurve.Evaluate(relaxation) * Velocity();
    const Vector3 toPlayer(playerPosition.x - ball.x, playerPosition.y, playerPosition.z - ball.z);
    const float distance = Engine::Math::Magnitude(toPlayer);
    const float speed = Engine::Math::Magnitude(w);
    const float alpha = AbsoluteYawAngle(w, toPlayer);

    // `alpha` is in degrees, not radians, so the settings are tuned to a 0..180 range. The three
    // factors are not negative, which keeps the power from giving NaN.
    const float angleTerm = std::pow(distance * speed * alpha, settings.BallPrediction_Angle_Pow) *
                            settings.BallPrediction_Angle_Mod *
                            settings.BallPrediction_Angle_Effect_DistanceCurve.Evaluate(distance);
    const float speedTerm = (std::pow(speed, settings.BallPrediction_Velocity_Pow) +
                             speed * distance * settings.BallPrediction_Velocity_Per_Distance_Mod) *
                            settings.BallPrediction_Velocity_Mod;
    const Vector3 offset = angleTerm * speedTerm * NormalizedOrZero({w.x, 0.0f, w.z});
    const float offsetLength = Engine::Math::Magnitude(offset);
    // With a positive height setting a taller player shortens the vertical share. The floor at
    // zero stops a very tall one from turning the push backwards.
    const float heightFactor = std::max(0.0f, settings.BallPrediction_Velocity_YMod -
                                                  playerHeight * settings.BallPrediction_Velocity_Height_Mod_As_Minus);
    // The absolute value makes a rising and a falling ball count the same and keeps the base of
    // the power from being negative.
    const float heightTerm =
        std::pow(std::abs(w.y) * offsetLength, settings.BallPrediction_Velocity_YPow) * heightFactor;
    const Vector3 along = NormalizedOrZero(offset);
    // For example, an `offset` of (3, 0, 4) has direction (0.6, 0, 0.8); a `heightTerm` of 2
    // lengthens the shift to (4.2, 0, 5.6).
    const Vector3 result(ball.x + offset.x + along.x * heightTerm, 0.0f, ball.z + offset.z + along.z * heightTerm);
    // Extreme settings or inputs can overflow a power; the ball's own ground point is then
    // returned, so callers get no NaN from the formula.
    return std::isfinite(result.x) && std::isfinite(result.z) ? result : Vector3(ball.x, 0.0f, ball.z);
}

// Works from `CrossTarget` rather than from the ball, and moves it along the full flight
// direction, so the result keeps a height, unlike `Predicter`. A ball at rest has a zero direction
// and yields `CrossTarget` itself.
Vector3 Ball::CrossModePredicter(Vector3 playerPosition, float playerHeight, float playerSpeed) const {
    const auto& settings = *EngineOptions::EngineOptions_BallDropPredictionForCrosses::Current();
    const Vector3 u = NormalizedOrZero(Velocity());
    const Vector3 toPlayer = playerPosition - CrossTarget;
    const float distance = Engine::Math::Magnitude(toPlayer);
    const float alpha = AbsoluteYawAngle(u, toPlayer);

    const float a =
        settings.Angle_Mod * std::pow(alpha * std::pow(distance, settings.DistToAngle_Pow), settings.Angle_Pow);
    // A running speed below −1 m/s cannot happen; the guard keeps the divider positive all the same.
    const float s =
        a * settings.PlayerVelocityDivider / std::max(playerSpeed + 1.0f, 0.001f) * settings.PlayerVelocityMul;
    // Subtracted in the sum below, so with a positive setting a taller player is sent to an
    // earlier point of the flight.
    const float e = playerHeight * settings.Velocity_Height_Mod_As_Minus;
    // A downward cross has a negative launch speed: its power keeps the sign instead of giving NaN.
    const float c = SignedPow(crossHeight, settings.CrossHeight_Pow) * settings.CrossHeight_Mod;
    const float d = std::pow(distance, settings.DistanceToBallPow) * settings.DistanceToBallMod;
    // The terms are metres along `u`: a = 1, e = 0.5, c = 0.3, d = 0.2 and s = 0.5 move the point
    // 1.5 m past the target.
    const Vector3 result = CrossTarget + u * (a - e + c + d + s);
    return std::isfinite(result.x) && std::isfinite(result.y) && std::isfinite(result.z) ? result : CrossTarget;
}

}  // namespace Morwick::MatchEngine
