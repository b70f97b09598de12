#pragma once
// Plays the mode's cues: the kick, the keeper's touch, a goal (louder for a marked area) and a miss.
#include "engine/scene/Component.hpp"
#include "engine/scene/Signal.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/goal/Area.hpp"

namespace Morwick::Oruno {

class SimpleSoundLogic : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

    void OnShoot();
    void OnBallHitGK();
    void OnGoal(bool isGoal, Area area);

private:
    Engine::Connection shoot_ = 0, keeper_ = 0, goal_ = 0;
};

}  // namespace Morwick::Oruno
