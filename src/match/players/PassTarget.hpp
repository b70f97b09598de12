#pragma once
// A chosen pass: its kind, the option that produced it, where it goes, who receives it and how hard.
#include <string>

#include "engine/math/Math.hpp"
#include "engine/scene/Object.hpp"
#include "match/players/PlayerEnums.hpp"

namespace Morwick::MatchEngine::Players {

class PlayerBase;

struct PassTarget {
    PassType PassType = PassType::ShortPass;
    std::string OptionName;                ///< Empty: no pass was found.
    Engine::Vector3 Position{0.0f};        ///< Pitch point the ball is played to.
    Engine::Ref<PlayerBase> ActualTarget;  ///< Receiver; empty when he is gone.
    float PassPower = 0.0f;                ///< Speed factor handed to the ball's pass.

    bool IsValid() const { return !OptionName.empty(); }
};

}  // namespace Morwick::MatchEngine::Players
