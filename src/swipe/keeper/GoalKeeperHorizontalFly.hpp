#pragma once
// Moves the keeper along the goal line: during the save so that his reaching hand meets the ball, in a
// drift after it, and, for the computer keeper, in steps toward the ball before the dive. Also decides
// who keeps goal: the user only in the goalkeeper scene.
#include "engine/math/Curve.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Signal.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/goal/Area.hpp"
#include "swipe/keeper/KeeperDive.hpp"
#include "swipe/keeper/KeeperLevels.hpp"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Morwick::Swipe {

inline constexpr const char* GoalKeeperSceneName = "3.GoalKeeper";

}  // namespace Morwick::Swipe

namespace Morwick::Oruno {

class GoalKeeper;

class GoalKeeperHorizontalFly : public Engine::Component {
public:
    static inline Engine::Ref<GoalKeeperHorizontalFly> share;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Transform> ballTarget;
    bool _superGoalKeeper = false;  ///< Re-plan the flight during the first half of the save.
    Engine::KeyframeCurve _curve;   ///< Share of the flight covered by the save's normalised time.
    float _postSaveMoveDuration = 1.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool IsAIControl() const { return _isAIControl; }
    /// Applies the scene's rule whatever the value given: the user keeps goal only in the goalkeeper scene.
    void SetIsAIControl(bool requested);
    void setFlyDistance(float distance);
    float FlyDistance() const { return _deltaDistance; }
    void SetDeltaDistance(float distance) { _deltaDistance = distance; }
    void MoveGKToLeft();
    void MoveGKToRight();
    void reset();

private:
    void eventShoot() { _isShoot = true; }
    void finishShoot(bool, Area) { _isShoot = false; }
    void calculateFlyingDistance();
    void SteerDive(float deltaTime);
    void Drift(float deltaTime);

    Engine::Ref<GoalKeeper> _goalKeeper;
    float _deltaDistance = 1.0f;
    bool _isShoot = false;
    bool _isAIControl = true;
    FlyPlan plan_;
    float _postSaveMoveDurationDeltaTime = 0.0f;
    bool previousIsSaving = false;
    bool justFinishSaving = false;
    Engine::Connection shoot_ = 0, finish_ = 0;
};

}  // namespace Morwick::Oruno

namespace Morwick::Swipe {

/// Walks the keeper sideways while the animator's "move" is set, at the level's speed.
class GoalKeeperRootMotion : public Engine::Component {
public:
    static inline Engine::Ref<GoalKeeperRootMotion> share;
    Engine::Ref<Engine::Animator> _animator;
    float baseSpeed = 0.4f;  ///< m/s at a move speed of 1.
    bool _shouldMove = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// m/s at the current level, 0 before a level is known.
    float WalkSpeed() const { return _levelGK ? _levelGK->_moveSpeed * baseSpeed : 0.0f; }

private:
    void OnChangeLevel(LevelGK newLevel, int) { _levelGK = newLevel; }
    void Walk(Engine::Animator& animator);
    std::optional<LevelGK> _levelGK;
    Engine::Connection level_connection_ = 0;
};

}  // namespace Morwick::Swipe
