/*
 * Forwards the static Physics calls to the single physics world and merges the material values of
 * two touching surfaces. Queries, settings and ignore rules keep no state here; they go straight
 * through W(). The material functions use only their arguments, and swapping the two surfaces
 * gives the same result.
 */
#include "engine/physics/Physics.hpp"

#include <algorithm>

#include "engine/physics/PhysicsWorld.hpp"

namespace Engine {

namespace {

// The declaration order of MaterialCombine is the ranking, so reordering its values changes which
// rule wins.
int Priority(MaterialCombine combine) { return static_cast<int>(combine); }

float Combine(float a, float b, MaterialCombine ruleA, MaterialCombine ruleB) {
    // Friction 0.6 asking for Average against 0.2 asking for Minimum uses Minimum and gives 0.2.
    // On a tie both rules are the same.
    switch (Priority(ruleA) >= Priority(ruleB) ? ruleA : ruleB) {
        case MaterialCombine::Average:
            return (a + b) * 0.5f;
        case MaterialCombine::Minimum:
            return std::min(a, b);
        case MaterialCombine::Multiply:
            return a * b;
        case MaterialCombine::Maximum:
            return std::max(a, b);
    }
    // Reached only if the rule holds a value outside the enumerators.
    return (a + b) * 0.5f;
}

Detail::PhysicsWorld& W() { return Detail::PhysicsWorld::Get(); }

}  // namespace

float PhysicsMaterial::CombineFriction(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    return Combine(a.friction, b.friction, a.frictionCombine, b.frictionCombine);
}

float PhysicsMaterial::CombineBounciness(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    // Clamped after combining, so inputs above 1 still count in full: 1.5 and 0.9 average to 1.2,
    // which becomes 1. Friction has no such upper limit.
    return std::clamp(Combine(a.bounciness, b.bounciness, a.bounceCombine, b.bounceCombine), 0.0f, 1.0f);
}

GameObject& Collision::Other() const { return collider->Owner(); }

// Null means either that nothing was hit or that the collider has no body; Object below needs a
// hit with its collider set.
Rigidbody* RaycastHit::Body() const { return collider ? collider->AttachedRigidbody() : nullptr; }
GameObject& RaycastHit::Object() const { return collider->Owner(); }

const PhysicsSettings& Physics::Settings() { return W().Settings(); }
void Physics::SetSettings(const PhysicsSettings& settings) { W().SetSettings(settings); }

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) { W().Ignore(a, b, ignore); }
bool Physics::IsCollisionIgnored(const Collider& a, const Collider& b) { return W().Ignored(a, b); }
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) { W().IgnoreLayers(layerA, layerB, ignore); }
bool Physics::IsLayerCollisionIgnored(int layerA, int layerB) { return W().LayersIgnored(layerA, layerB); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
    // The last two arguments choose the form of the answer: one hit here, a list in RaycastAll.
    return W().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr, &hit);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    W().Raycast(origin, direction, maxDistance, layerMask, triggers, &hits, nullptr);
    return hits;
}

std::span<Collider* const> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                               int layerMask, QueryTriggers triggers) {
    return W().OverlapBox(center, halfExtents, orientation, layerMask, triggers);
}

void Physics::Simulate(float seconds) {
    W().Step(seconds);
    // Placing follows the step so that it works from the state the step has just produced.
    W().PlaceDrawnBodies(1.0f);
}

int Physics::LastSubSteps() { return W().LastSubSteps(); }
int Physics::ObjectCount() { return W().ObjectCount(); }

}  // namespace Engine
