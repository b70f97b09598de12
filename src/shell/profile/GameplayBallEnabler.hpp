#pragma once
// Shows the chosen ball in a play scene: entry i of `NewBalls` is ball id i + 1. A stored id that is absent
// or out of range shows the first ball, so a play scene never lacks one.
#include <vector>
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"

namespace Morwick::Shell {

class GameplayBallEnabler : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> NewBalls;
    int BallId = 0;

    void OnEnable() override;
};

}  // namespace Morwick::Shell
