#pragma once
// The shot controller with a computer shooter: a computer shot plans a curved path to a point of the goal
// mouth and steers the ball along it each frame. With a computer keeper and `willBeShootByUser` on, it is
// the plain shot controller and the user swipes.
#include <vector>

#include "engine/scene/Signal.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/ai/MyMultiSelection.hpp"
#include "swipe/ai/ShotPath.hpp"
#include "swipe/shot/Shoot.hpp"

namespace Morwick::Oruno {

class ShootAI : public Shoot {
public:
    static inline Engine::Ref<ShootAI> shareAI;
    /// The bend chosen for each computer shot, m.
    static inline Engine::Signal<float> EventChangeCurveRange;

    ShotPathSettings pathSettings;
    float _curveLevel = 0.0f;
    float _difficulty = 0.5f;
    bool willBeShootByUser = true;
    Direction _shootDirection = Direction::Both;
    float yMiddle = 2.8f, yEnd = 2.36f;  ///< Shown by the tuning panel only.
    /// Every sample of the last computer shot's curve, for the path drawing.
    std::vector<Engine::Vector3> _debugPath;

    void Awake() override;
    void Start() override;
    void Update() override;
    void goalEvent(bool isGoal, Area area) override;
    void reset() override;
    void reset(float x, float z) override;

    void shoot() { shoot(_shootDirection, _curveLevel, _difficulty); }
    void shoot(Direction shootDirection, float curveLevel, float difficulty);
    /// Plans a computer shot from `ballPostion`; raises `EventChangeCurveRange` with its bend.
    std::vector<Engine::Vector3> createPath(Direction direction, float curveLevel, float difficulty,
                                            Engine::Vector3 ballPostion);

    bool IsShootByAI() const { return _isShootByAI; }
    const ShotPath& LastPath() const { return path_; }
    /// The points of the last computer shot, goal end first; empty before the first.
    const std::vector<Engine::Vector3>& BallPath() const { return _ballPath; }
    /// Computer shots planned so far; tells a drawing of the path when to refresh.
    int PathsPlanned() const { return pathsPlanned_; }
    float MaxLeft() const { return _maxLeft; }
    float MaxRight() const { return _maxRight; }

private:
    void Steer();
    ShotPath path_;
    std::vector<Engine::Vector3> _ballPath;         ///< Goal end first; the ball flies it from the back.
    Engine::Ref<MyMultiSelection> _multiSelection;  ///< The path points' markers, on this object.
    int _index = -1;
    float _maxLeft = -3.5f, _maxRight = 3.5f;  ///< m: the bend range of the last shot.
    float _remainTimeToNextPointZ = 0.0f;      ///< s until the ball is level with the point it heads for.
    float yVelocityTarget = 0.0f;              ///< m/s upward aimed at that point.
    bool _isShootByAI = false;
    int pathsPlanned_ = 0;
};

}  // namespace Morwick::Oruno
