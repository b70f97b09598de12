#pragma once
// Match events the ball and the set pieces raise: frame hits, balls over the lines and goals.
#include "core/events/IBaseEvent.hpp"
#include "engine/math/Math.hpp"

namespace Morwick::MatchEngine::Events {

/// The ball touched a collider tagged "GoalNet". `Power`: the contact impulse.
struct BallHitNetEvent : Morwick::Events::IBaseEvent {
    explicit BallHitNetEvent(float power) : Power(power) {}
    float Power = 0.0f;
};
/// The ball touched a collider tagged "GoalOut".
struct BallOutByNetEvent : Morwick::Events::IBaseEvent {
    explicit BallOutByNetEvent(float power) : Power(power) {}
    float Power = 0.0f;
};
/// The ball touched a collider tagged "Woodwork".
struct BallHitTheWoodWorkEvent : Morwick::Events::IBaseEvent {
    explicit BallHitTheWoodWorkEvent(float power) : Power(power) {}
    float Power = 0.0f;
};
/// A goal kick is being awarded. `Power`: the ball's speed then.
struct ShootWentOutEvent : Morwick::Events::IBaseEvent {
    explicit ShootWentOutEvent(float power) : Power(power) {}
    float Power = 0.0f;
};
/// The ball left over an end line; `Part` is its quarter (`EndLine::Quarter`).
struct OutEvent : Morwick::Events::IBaseEvent {
    explicit OutEvent(int part) : Part(part) {}
    int Part = 0;
};
/// A corner at quarter `Part`.
struct CornerEvent : Morwick::Events::IBaseEvent {
    explicit CornerEvent(int part) : Part(part) {}
    int Part = 0;
};
/// The ball left over a touch line; `Position` is `EndLine::ThrowInPosition` of the ball.
struct ThrowInEvent : Morwick::Events::IBaseEvent {
    explicit ThrowInEvent(Engine::Vector3 position) : Position(position) {}
    Engine::Vector3 Position{0.0f};
};
/// The ball is inside a goal. `HomeOrAway` is true for the goal at x = 0 (the away side scored).
struct GoalEvent : Morwick::Events::IBaseEvent {
    explicit GoalEvent(bool homeOrAway) : HomeOrAway(homeOrAway) {}
    bool HomeOrAway = false;
};

}  // namespace Morwick::MatchEngine::Events
