#pragma once
// The physics world: settings, which pairs may touch, and queries. It steps itself once per physics step
// of the frame (Time::FixedDeltaTime), after FixedUpdate, then reports the step's contacts and triggers.
//
// A step is split into n equal sub-steps, n = ceil(speed × step / size) for the body that would travel
// furthest for its size (its smallest collider's radius or half width): so nothing small moves more than
// its own size per sub-step, and a fast ball neither passes a thin net nor loses its bounce. Contacts are
// gathered after every sub-step and reported once, in creation order of the colliders.
//
// Which pairs meet: two solids when one of them is on a dynamic body (so kinematic players never touch
// the static ground), a trigger and anything when one of the two has a body; then the layer matrix and
// the ignored pairs have the last word.
#include <limits>
#include <span>
#include <vector>

#include "engine/math/Math.hpp"
#include "engine/scene/GameObject.hpp"

namespace Engine {

class Collider;
class Rigidbody;

struct PhysicsSettings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};  ///< m/s². Bodies with gravity off ignore it.
    int maxSubSteps = 32;          ///< The most sub-steps one step splits into; bounds the cost of a runaway body.
    int solverIterations = 10;     ///< Per sub-step; more make stacks stiffer and cost time.
    float bounceThreshold = 0.2f;  ///< m/s. Slower impacts do not bounce, so resting bodies settle.
    float contactOffset = 0.005f;  ///< m. Surfaces this close count as touching.
    float sleepSpeed = 0.05f;      ///< m/s. A body slower than this (and sleepSpin) for 2 s falls asleep.
    float sleepSpin = 0.1f;        ///< rad/s.
};

enum class QueryTriggers : uint8_t { Ignore, Collide };

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};   ///< Of the surface hit, facing the ray.
    float distance = 0.0f;  ///< m from the ray's origin.
    Collider* collider = nullptr;
    Rigidbody* Body() const;
    GameObject& Object() const;
};

class Physics {
public:
    static const PhysicsSettings& Settings();
    static void SetSettings(const PhysicsSettings& settings);

    /// The two colliders never touch (or stop touching at the next step); false lets them again.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool IsCollisionIgnored(const Collider& a, const Collider& b);
    /// Colliders on these two layers (0 to 31) never touch: how the game keeps players off the ground.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool IsLayerCollisionIgnored(int layerA, int layerB);

    /// The nearest collider on a layer of `layerMask` along the ray; `direction` need not be unit length.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = Layers::Everything,
                        QueryTriggers triggers = QueryTriggers::Ignore);
    /// Every collider along the ray, nearest first (equal distances in creation order).
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              int layerMask = Layers::Everything,
                                              QueryTriggers triggers = QueryTriggers::Ignore);
    /// Colliders overlapping the box, in creation order. `halfExtents` in metres. The list is the world's
    /// own, reused so that asking allocates nothing: it holds until the next overlap query.
    static std::span<Collider* const> OverlapBox(Vector3 center, Vector3 halfExtents,
                                                 Quaternion orientation = Math::Identity,
                                                 int layerMask = Layers::Everything,
                                                 QueryTriggers triggers = QueryTriggers::Ignore);

    /// Runs one step of `seconds` now; the frame loop does this by itself, tools and tests may call it.
    static void Simulate(float seconds);
    /// Sub-steps of the last step, and the simulation objects alive now (0 once every collider and body
    /// is gone): for benchmarks and leak checks.
    static int LastSubSteps();
    static int ObjectCount();
};

}  // namespace Engine
