#pragma once
// Applies a keeper level: the dive window, the dive's extra carry, the walking speed, and the animator
// graphs of the keeper and his clone (one pair per level).
#include <vector>

#include "engine/animation/AnimatorController.hpp"
#include "engine/scene/Component.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/keeper/KeeperEvents.hpp"
#include "swipe/keeper/KeeperLevels.hpp"

namespace Engine {
class Animator;
}

namespace Morwick::Swipe {

class GoalKeeperLevel : public Engine::Component {
public:
    static inline Engine::Ref<GoalKeeperLevel> share;

    KeeperLevels _levels;
    /// One graph per level, 14 each.
    std::vector<Engine::AssetPtr<Engine::AnimatorController>> _animatorControllers;
    std::vector<Engine::AssetPtr<Engine::AnimatorController>> _animatorControllerClones;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Animator> _animatorClone;

    void Awake() override { share = this; }

    /// Applies `level`; a level outside 0..13 is refused with a warning and changes nothing.
    void setLevel(int level);
    std::optional<LevelGK> getLevelGK(int level) const { return _levels.Get(level); }
    int getMaxLevel() const { return KeeperLevels::MaxLevel(); }
    void setGKControlByHuman() { setLevel(KeeperLevels::UserLevel); }
    void setGKPreviousLevel() { setLevel(choice_.Previous()); }
    int Level() const { return choice_.Level(); }

private:
    LevelChoice choice_;
};

}  // namespace Morwick::Swipe
