// Ray casts and box overlaps against the colliders in the world.
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/scene/GameObject.hpp"

namespace Engine::Detail {

namespace {

// The layer range is tested before the shift, because a shift by a negative count or by 32 and
// more is undefined. With mask 5 (bits 0 and 2), layers 0 and 2 pass and layer 1 does not.
bool Accepts(const Collider* collider, int mask, QueryTriggers triggers) {
    if (!collider || !collider->IsAlive()) return false;
    if (collider->IsTrigger() && triggers == QueryTriggers::Ignore) return false;
    int layer = collider->Owner().Layer();
    return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
}

// A coarse test per object, before any shape is tested. A body's object names no single collider,
// so the layer mask cannot be judged here; Accepts does that once the collider that was hit is
// known.
bool ObjectMayPass(const btBroadphaseProxy* proxy, QueryTriggers triggers) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* info = object ? static_cast<const ObjectInfo*>(object->getUserPointer()) : nullptr;
    if (!info) return false;
    return !(info->collider && info->collider->IsTrigger() && triggers == QueryTriggers::Ignore);
}

// Works in two ways: with a list set it gathers the accepted hits, without one it keeps the
// nearest in best.
struct RayCollector final : btCollisionWorld::RayResultCallback {
    btVector3 from, to;
    float length = 0.0f;
    int mask = 0;
    QueryTriggers triggers = QueryTriggers::Ignore;
    std::vector<RaycastHit>* all = nullptr;
    RaycastHit best;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectMayPass(proxy, triggers); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound, Bullet passes the index of the child that was hit in m_triangleIndex.
        // Without shape info the index is -1, which ColliderOf does not need for a single shape.
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = ColliderOf(result.m_collisionObject, nullptr, child);
        // Returning the fraction unchanged leaves the ray at its length, so a refused collider
        // does not hide what lies behind it.
        if (!Accepts(collider, mask, triggers)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        RaycastHit hit;
        hit.point = FromBullet(from.lerp(to, result.m_hitFraction));
        hit.normal = Math::Normalized(FromBullet(normal));
        hit.distance = result.m_hitFraction * length;
        hit.collider = collider;
        if (all) {
            all->push_back(hit);
            return m_closestHitFraction;
        }
        // Lowering the fraction lets Bullet skip whatever lies farther along the ray.
        if (result.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = result.m_collisionObject;
            best = hit;
        }
        return m_closestHitFraction;
    }
};

struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* query = nullptr;
    int mask = 0;
    QueryTriggers triggers = QueryTriggers::Ignore;
    std::vector<Collider*>* found = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectMayPass(proxy, triggers); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        if (point.getDistance() > 0.0f) return 0.0f;
        // Bullet may pass the query as either side, so the shape and the child index must both
        // come from the other one.
        bool firstIsQuery = wrap0->getCollisionObject() == query;
        const btCollisionObjectWrapper* other = firstIsQuery ? wrap1 : wrap0;
        Collider* collider =
            ColliderOf(other->getCollisionObject(), other->getCollisionShape(), firstIsQuery ? index1 : index0);
        // One collider can yield several contact points; the search keeps it in the list once.
        if (Accepts(collider, mask, triggers) && std::find(found->begin(), found->end(), collider) == found->end())
            found->push_back(collider);
        return 0.0f;
    }
};

}  // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int mask, QueryTriggers triggers,
                           std::vector<RaycastHit>* all, RaycastHit* closest) {
    Vector3 unit = Math::Normalized(direction);
    bool finite = std::isfinite(origin.x + origin.y + origin.z) && std::isfinite(unit.x + unit.y + unit.z);
    // Written as a negated comparison so that a NaN distance is refused too.
    if (!world_ || !finite || unit == Vector3(0.0f) || !(maxDistance > 0.0f)) return false;
    // Colliders added or reshaped since the last step get placed now, or the ray would miss them.
    Flush();
    constexpr float farthest = 1e5f;  // Bullet's bounds tree wants finite rays.
    // The hit distances are fractions of this clamped length: a hit at 0.25 on a ray of length 20
    // is 5 away.
    float length = std::min(maxDistance, farthest);
    RayCollector collector;
    collector.from = ToBullet(origin);
    collector.to = ToBullet(origin + unit * length);
    collector.length = length;
    collector.mask = mask;
    collector.triggers = triggers;
    collector.all = all;
    world_->rayTest(collector.from, collector.to, collector);
    if (all) {
        // Bullet reports hits in the order of its bounds tree. Equal distances fall back to the
        // serial, which gives a repeatable order.
        std::stable_sort(all->begin(), all->end(), [](const RaycastHit& a, const RaycastHit& b) {
            return a.distance != b.distance ? a.distance < b.distance : a.collider->Serial() < b.collider->Serial();
        });
        return !all->empty();
    }
    if (!collector.best.collider) return false;
    if (closest) *closest = collector.best;
    return true;
}

// The result is a view of overlaps_, so it holds only until the next call, which clears that list.
std::span<Collider* const> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                    int mask, QueryTriggers triggers) {
    overlaps_.clear();
    if (!world_) return {};
    Flush();
    // Negative sizes are mirrored and flat ones thickened: (-2, 0, 1) becomes (2, 0.0001, 1).
    btBoxShape box(ToBullet(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    // ChildPairAllowed refuses a shape without a user pointer, so an unmarked box would touch no
    // collider inside a compound.
    MarkQueryShape(box);
    btCollisionObject object;
    object.setCollisionShape(&box);
    object.setWorldTransform(btTransform(ToBullet(orientation), ToBullet(center)));
    OverlapCollector collector;
    collector.query = &object;
    collector.mask = mask;
    collector.triggers = triggers;
    collector.found = &overlaps_;
    world_->contactTest(&object, collector);
    std::sort(overlaps_.begin(), overlaps_.end(),
              [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); });
    return overlaps_;
}

}  // namespace Engine::Detail
