#pragma once
// The name overlay over a player: his name, the offside marker. On the body; built with the player visuals.
#include <string>

#include "engine/scene/Component.hpp"

namespace Morwick::MatchEngine::Players {

class PlayerUI : public Engine::Component {
public:
    void SetName(const std::string& name);
    void ShowName(bool show);
    void ShowOffside(bool show);
};

}  // namespace Morwick::MatchEngine::Players
