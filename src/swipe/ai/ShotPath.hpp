#pragma once
// The computer's shot: a curved three-point path from the ball to a point of the goal mouth, and the
// per-frame steering that keeps the ball on it.
#include <array>
#include <vector>

#include "engine/animation/tween/Ease.hpp"
#include "engine/math/Curve.hpp"
#include "engine/math/Math.hpp"
#include "engine/math/Random.hpp"
#include "swipe/Namespaces.hpp"

namespace Morwick::Oruno {

/// Side of the goal the computer aims at; `Both` draws one per shot.
enum class Direction : uint8_t { Left = 0, Right = 1, Both = 2 };

}  // namespace Morwick::Oruno

namespace Morwick::Swipe {

/// Heights by distance: a low apex allows only a high end (the ball dips late), a high apex a low end.
struct DataShootAI {
    float _distance;
    float _yMid_Min, _yEnd_Min_When_Mid_Min, _yEnd_Max_When_Mid_Min;
    float _yMid_Max, _yEnd_Min_When_Mid_Max, _yEnd_Max_When_Mid_Max;
};

struct ShotPathSettings {
    std::array<DataShootAI, 6> dataShootAI{{{16.5f, 2.6f, 2.1f, 2.4f, 4.3f, 0.145f, 0.76f},
                                            {19.0f, 2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.5f},
                                            {21.0f, 2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.8f},
                                            {23.0f, 2.8f, 2.3f, 2.55f, 4.3f, 0.145f, 2.2f},
                                            {27.0f, 3.0f, 1.8f, 2.6f, 4.3f, 0.145f, 2.6f},
                                            {35.0f, 3.2f, 1.6f, 2.8f, 4.3f, 0.145f, 2.8f}}};
    float postX = 3.45f;          ///< m: the farthest end point from the goal's centre.
    float innerAtHardest = 3.3f;  ///< m: the nearest end point from the centre at difficulty 1.
    float curveRange = 3.5f;      ///< m: the widest bend of the apex beside the straight line.
    /// Narrows the bend with distance (input 0..1 over 16.5 to 32 m). Empty: no narrowing.
    Engine::KeyframeCurve _curveRangeByDistance;
    Engine::Ease easeType = Engine::Ease::InOutCubic;
    float endDepth = -3.0f;  ///< m: the path's last point stands this far short of the goal line.
};

struct ShotPath {
    std::vector<Engine::Vector3> points;   ///< Goal end first, ending just short of the ball.
    std::vector<Engine::Vector3> samples;  ///< Every sample of the curve, for a debug drawing.
    float curveOffset = 0.0f;
    float _maxLeft = -3.5f, _maxRight = 3.5f;
    Direction side = Direction::Left;
    Engine::Vector3 end{0.0f};
};

/// Plans a shot from `ball`. `wallDown` is true where the scene has a wall but it stands aside: the
/// heights are then free. `controlLimit` is the after-touch limit: samples from there on are dropped.
ShotPath CreatePath(Direction direction, float curveLevel, float difficulty, Engine::Vector3 ball, float controlLimit,
                    bool wallDown, const ShotPathSettings& settings, Engine::Random& random);

/// The heights row for a spot `distance` metres from the goal centre, interpolated between rows.
DataShootAI HeightsAt(float distance, const ShotPathSettings& settings);

/// The point of the eased curve through `points` (sampled in `slide` slices) at depth z, between the first
/// sample past it and the one before.
Engine::Vector3 findPointInPathAtZ(Engine::Ease ease, const std::array<Engine::Vector3, 3>& points, int slide, float z);

/// One frame of steering in the pivot's frame: the velocity blended toward heading for `aimLocal` (the
/// path point relative to the ball) at `forwardSpeed`, by how soon the ball will reach its depth.
Engine::Vector3 SteerVelocity(Engine::Vector3 velocity, Engine::Vector3 aimLocal, float forwardSpeed,
                              float timeToPoint);

}  // namespace Morwick::Swipe
