#pragma once
// The floors the match is measured against: the least a frame of drawing and of physics can cost here.
// Each builds its scene on creation and takes it down when it goes.
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/scene/Object.hpp"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Morwick::Bench {

/// One textured quad filling a 1280x720 screen, seen by a camera of its own, at the plainest quality level;
/// nothing else is drawn.
class QuadFloor {
public:
    QuadFloor();
    ~QuadFloor();
    QuadFloor(const QuadFloor&) = delete;
    QuadFloor& operator=(const QuadFloor&) = delete;

private:
    Engine::GameObject* root_ = nullptr;
    std::vector<Engine::Ref<Engine::Camera>> paused_;  ///< Other cameras, off while the floor runs.
    int savedQuality_ = 0;
};

/// The match's bodies and nothing else: the ground, 22 kinematic player capsules and the ball, with the
/// match's sizes, layers and time scale. The players close on the ball and it is kicked again whenever
/// it slows, so there are contacts and fast sub-stepped flights as in open play.
class PhysicsFloor {
public:
    PhysicsFloor();
    ~PhysicsFloor();
    PhysicsFloor(const PhysicsFloor&) = delete;
    PhysicsFloor& operator=(const PhysicsFloor&) = delete;

    /// Game seconds one logic frame covers at the match's time scale.
    static double GameSecondsPerFrame();

private:
    Engine::GameObject* root_ = nullptr;
    float savedTimeScale_ = 1.0f;
};

}  // namespace Morwick::Bench
