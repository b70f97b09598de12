#pragma once
// What the AI behaviours read of the match around a player, in one place: the ball's holder, the side's
// ball progress, the tuning and the gameplay dice. For behaviour sources only.
#include <memory>

#include "engine/math/Random.hpp"
#include "match/ball/Ball.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/settings/EngineSettings.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::MatchEngine::Players::Behaviours::Support {

inline bool IsHolder(const Ball* ball, const PlayerBase* player) {
    return ball && player && ball->HolderPlayer.Get() == player;
}
inline PlayerBase* Holder(const Ball* ball) { return ball ? ball->HolderPlayer.Get() : nullptr; }
inline float BallProgress(const PlayerBase& player) { return player.Team ? player.Team->BallProgress() : 0.0f; }
/// The engine tuning; throws `std::runtime_error` when it could not be read (the app stops before play then).
const EngineSettings& Settings();
inline Engine::Random& Dice() { return Engine::Random::Gameplay(); }
/// One of the first `count` entries, chosen uniformly.
template <class T>
T* PickOne(std::span<T* const> items, std::size_t count) {
    count = std::min(count, items.size());
    if (count == 0) return nullptr;
    return items[static_cast<std::size_t>(Dice().Range(0, static_cast<int>(count)))];
}
inline Engine::Vector3 Flat(Engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace Morwick::MatchEngine::Players::Behaviours::Support

namespace Morwick::MatchEngine::Players::Behaviours::Support {
/// The side's players in squad order (the player himself included); the frame's teammates without a side.
std::span<PlayerBase* const> SidePlayers(const PlayerBase& player, std::span<PlayerBase* const> teammates);
/// How many of the side chase the ball now, by its tactics preset for `situation`; 1 without tactics.
int ChaseCount(const PlayerBase& player, Tactics::TeamBehaviour situation);
}  // namespace Morwick::MatchEngine::Players::Behaviours::Support

namespace Morwick::MatchEngine::Players::Behaviours::Support {
/// Whether the player's body has its debugger on: test it before formatting a log line.
inline bool Debugging(const PlayerBase* player) {
    return player && player->PlayerController && player->PlayerController->IsDebuggerEnabled();
}
}  // namespace Morwick::MatchEngine::Players::Behaviours::Support
