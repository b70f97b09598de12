#include "match/players/PlayerControllerTemplate.hpp"

#include "engine/assets/Json.hpp"

namespace Morwick::MatchEngine::Players {

void PlayerControllerTemplate::Read(const Engine::JsonNode& root) {
    PlayerController = root["PlayerController"].String(PlayerController);
}

}  // namespace Morwick::MatchEngine::Players
