#pragma once
// The taker's side of the restarts: the kick-off pass, the corner cross and the throw-in. Each holds the
// player for as long as his taker flag (or the kick-off wait) lasts.
#include <string_view>

#include "engine/scene/Object.hpp"
#include "match/players/behaviours/BaseBehaviour.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

class KickOffBehaviour final : public BaseBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "KickOffBehaviour"; }

private:
    Engine::Ref<PlayerBase> teammateToPass;
};

class CornerBehaviour final : public BaseBehaviour {
public:
    static constexpr float TO_PENALTY_BOX = 9.15f;
    static constexpr float TO_TARGET = 0.8f;
    static constexpr float DIRECTION_MULTIPLIER = 7.0f;

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "CornerBehaviour"; }

    Engine::Vector2 cornerBox{8.0f, 16.0f};  ///< Half-sizes (x, z), metres, of the random aim area.

private:
    Engine::Vector3 target{0.0f};
};

class ThrowInBehaviour final : public BaseBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "ThrowInBehaviour"; }

private:
    Engine::Ref<PlayerBase> target;
};

/// Stable sort of non-null players by 3D distance to `from`, nearest first.
void SortByDistance(std::span<PlayerBase*> players, Engine::Vector3 from);

}  // namespace Morwick::MatchEngine::Players::Behaviours
