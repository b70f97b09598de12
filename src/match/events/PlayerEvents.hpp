#pragma once
// Match events about one player. Made fresh for each raise with (player) or (player, power); nobody
// keeps them. `Player` reads empty once that player is gone.
#include "core/events/IBaseEvent.hpp"
#include "engine/scene/Object.hpp"
#include "match/players/PlayerBase.hpp"

namespace Morwick::MatchEngine::Events {

struct AbstractPlayerEvent : Morwick::Events::IBaseEvent {
    explicit AbstractPlayerEvent(Players::PlayerBase* player) : Player(player) {}
    Engine::Ref<Players::PlayerBase> Player;
};

struct AbstractPlayerPowerEvent : AbstractPlayerEvent {
    AbstractPlayerPowerEvent(Players::PlayerBase* player, float power) : AbstractPlayerEvent(player), Power(power) {}
    float Power = 0.0f;
};

/// `Power`: the pass strength the ball computed.
struct PlayerPassEvent : AbstractPlayerPowerEvent {
    using AbstractPlayerPowerEvent::AbstractPlayerPowerEvent;
};
/// `Power`: the cross strength the ball computed.
struct PlayerCrossEvent : AbstractPlayerPowerEvent {
    using AbstractPlayerPowerEvent::AbstractPlayerPowerEvent;
};
/// `Power`: the launch speed, m/s.
struct PlayerShootEvent : AbstractPlayerPowerEvent {
    using AbstractPlayerPowerEvent::AbstractPlayerPowerEvent;
};
struct PlayerChipShootEvent : AbstractPlayerEvent {
    using AbstractPlayerEvent::AbstractPlayerEvent;
};
/// An outfield player took the ball. `Power`: the contact impulse.
struct PlayerControlBallEvent : AbstractPlayerPowerEvent {
    using AbstractPlayerPowerEvent::AbstractPlayerPowerEvent;
};
/// A keeper took the ball. `Power`: the contact impulse.
struct KeeperSavesTheBallEvent : AbstractPlayerPowerEvent {
    using AbstractPlayerPowerEvent::AbstractPlayerPowerEvent;
};
/// A keeper touched the ball without holding it. `Power`: the ball's speed.
struct KeeperHitTheBallButCouldNotControlEvent : AbstractPlayerPowerEvent {
    using AbstractPlayerPowerEvent::AbstractPlayerPowerEvent;
};
struct PlayerWinTheBallEvent : AbstractPlayerEvent {
    using AbstractPlayerEvent::AbstractPlayerEvent;
};
struct PlayerLossTheBallEvent : AbstractPlayerEvent {
    using AbstractPlayerEvent::AbstractPlayerEvent;
};
struct PlayerSlideTackleEvent : AbstractPlayerEvent {
    using AbstractPlayerEvent::AbstractPlayerEvent;
};
struct PlayerTackledEvent : AbstractPlayerEvent {
    using AbstractPlayerEvent::AbstractPlayerEvent;
};
struct PlayerDisbalancedEvent : AbstractPlayerEvent {
    using AbstractPlayerEvent::AbstractPlayerEvent;
};
struct PlayerThrowInEvent : AbstractPlayerEvent {
    using AbstractPlayerEvent::AbstractPlayerEvent;
};

}  // namespace Morwick::MatchEngine::Events
