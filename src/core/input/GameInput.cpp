/*
 * Reads the current map and control scheme from player input 0 alone, but switches maps on all
 * player inputs together.
 */
#include "core/input/GameInput.hpp"

#include "engine/input/PlayerInput.hpp"
#include "engine/log/Log.hpp"

namespace Morwick {
namespace {

const Engine::PlayerInput* First() {
    const Engine::PlayerInput* player = Engine::PlayerInput::Get(0);
    if (!player) Engine::Log::Error("[GameInput] There is no player input.");
    return player;
}

// With no player inputs the loop does nothing and, unlike the getters, logs nothing.
void SwitchAll(const char* map) {
    for (Engine::PlayerInput* player : Engine::PlayerInput::All()) player->SwitchCurrentActionMap(map);
}

// The getters return references, so their fallback needs static storage; a temporary would dangle.
const std::string none;

}  // namespace

const std::string& GameInput::ActiveMap() {
    const Engine::PlayerInput* player = First();
    return player ? player->CurrentActionMap() : none;
}

const std::string& GameInput::ActiveSchema() {
    const Engine::PlayerInput* player = First();
    return player ? player->CurrentControlScheme() : none;
}

void GameInput::SwitchToMatchEngine() { SwitchAll(MatchEngineMap); }

void GameInput::SwitchToUI() { SwitchAll(UIMap); }

}  // namespace Morwick
