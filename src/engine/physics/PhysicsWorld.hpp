#pragma once
// Private to the physics module: the Bullet world and what each component keeps in it. Include only from
// src/engine/physics/*.cpp.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace Engine::Detail {

/// Hung on every Bullet collision object: whose it is.
struct ObjectInfo {
    Rigidbody* body = nullptr;     ///< The body the object is (or follows, for a trigger on a body).
    Collider* collider = nullptr;  ///< Set when the object is one collider alone; null for a body.
};

struct ColliderState {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> lone;
    ObjectInfo info;
    Rigidbody* body = nullptr;                       ///< Attached: a child of its compound, or a trigger following it.
    btTransform local = btTransform::getIdentity();  ///< Pose relative to the body (shape centre included).
    Vector3 scale{1.0f};
    uint64_t version = 0;  ///< Transform version when last synced.
    float extent = 0.5f;   ///< Smallest radius or half width, m: what sub-stepping guards.
    float volume = 1.0f;
    bool registered = false;
    bool placed = false;
    bool shapeDirty = true;
};

struct BodyState {
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;  ///< Keeps a body without colliders simulated.
    std::unique_ptr<btRigidBody> rigid;
    ObjectInfo info;
    std::vector<Collider*> solids;      ///< Compound children in this order.
    std::vector<Collider*> triggers;    ///< Trigger colliders that follow the body.
    Vector3 force{0.0f}, torque{0.0f};  ///< Accumulated for the next step.
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    bool glide = false;             ///< Kinematic and moving to target this step.
    bool followsTransform = false;  ///< The glide's target came from game code moving the Transform.
    btTransform glideFrom, glideTo;
    Vector3 prevPosition{0.0f}, currPosition{0.0f}, written{0.0f};
    Quaternion prevRotation{Math::Identity}, currRotation{Math::Identity}, writtenRotation{Math::Identity};
    uint64_t version = 0;  ///< Transform version when last written or seen.
    btVector3 preVelocity{0, 0, 0};
    float extent = 0.0f;
    bool driven = false;  ///< Physics moved it in the last step: the Transform shows the simulated pose.
    bool registered = false;
    bool compoundDirty = true;
    bool direct = false;  ///< Simulated with its one collider's shape rather than the compound.
    bool grounded = false;
    float airborne = 1.0f;  ///< Seconds since it last touched an upward surface.
};

/// One pair of colliders touching in a step. Serial `a` is below `b`; normals and impulse are A's.
struct PairRecord {
    uint64_t a = 0, b = 0;
    Ref<Collider> colliderA, colliderB;
    bool trigger = false;
    int pointsSubStep = -1;
    std::vector<ContactPoint> points;
    Vector3 impulse{0.0f};
    Vector3 relativeVelocity{0.0f};
};

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void Forget(Collider& collider);  ///< Destroyed: drop its ignored pairs.
    void Reshape(Collider& collider);
    void RefreshBody(Rigidbody& body);  ///< Mass, kinematic flag, gravity, drag or constraints changed.
    void Teleport(Rigidbody& body, const btTransform& pose);
    void CleanPairs(btCollisionObject& object);

    void Step(float seconds);
    void PlaceDrawnBodies(float fraction);
    void Flush();

    const PhysicsSettings& Settings() const { return settings_; }
    void SetSettings(const PhysicsSettings& settings);
    void Ignore(const Collider& a, const Collider& b, bool ignore);
    bool Ignored(const Collider& a, const Collider& b) const;
    void IgnoreLayers(int a, int b, bool ignore);
    bool LayersIgnored(int a, int b) const;
    bool MayTouch(const Collider& a, const Collider& b) const;

    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int mask, QueryTriggers triggers,
                 std::vector<RaycastHit>* all, RaycastHit* closest);
    std::span<Collider* const> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int mask,
                                          QueryTriggers triggers);

    btDiscreteDynamicsWorld* World() const { return world_.get(); }
    int LastSubSteps() const { return lastSubSteps_; }
    int ObjectCount() const { return world_ ? world_->getNumCollisionObjects() : 0; }

private:
    PhysicsWorld();
    void EnsureWorld();
    void ReleaseWorldIfEmpty();
    void BuildShape(Collider& collider);
    void Place(Collider& collider);
    void Detach(Collider& collider);
    void RebuildCompound(Rigidbody& body);
    void UpdateMass(Rigidbody& body);
    btTransform LocalPose(const Collider& collider, const Rigidbody& body) const;
    btTransform LonePose(const Collider& collider) const;
    void SyncFromScene();
    int SubSteps(float seconds) const;
    void BeginSubStep(float fraction);
    void Collect(int subStep);
    void ApplyRolling(float seconds);
    void FinishStep();
    PairRecord& Record(Collider& a, Collider& b);
    void Dispatch();
    bool Dormant(const PairRecord& pair) const;

    PhysicsSettings settings_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::vector<Rigidbody*> bodies_;                      ///< Registered, in creation order.
    std::vector<Collider*> colliders_;                    ///< Registered, in creation order.
    std::vector<std::pair<uint64_t, uint64_t>> ignored_;  ///< Sorted serial pairs.
    std::vector<Collider*> overlaps_;                     ///< The last overlap query's answer, its room kept.
    uint32_t layerMatrix_[32];                            ///< Bit b of row a: layers a and b never touch.
    bool unplaced_ = false;
    bool stepping_ = false;
    int lastSubSteps_ = 0;

    std::vector<PairRecord> pool_;  ///< Reused from step to step, so that stepping allocates nothing.
    size_t used_ = 0;
    std::vector<uint32_t> order_;       ///< Indices into pool_, sorted by key.
    std::vector<PairRecord> previous_;  ///< Last step's pairs, sorted; their points are not kept.
    std::vector<PairRecord> nextPrevious_;
    std::vector<ContactPoint> flipped_;
};

/// The collider owning a child of a compound, or the shape itself, as Bullet names it in callbacks.
Collider* ColliderOf(const btCollisionObject* object, const btCollisionShape* shape, int childIndex);
/// A shape of a query object: it meets every collider that its query lets through.
void MarkQueryShape(btCollisionShape& shape);
btVector3 ToBullet(Vector3 v);
Vector3 FromBullet(const btVector3& v);
btQuaternion ToBullet(Quaternion q);
Quaternion FromBullet(const btQuaternion& q);

}  // namespace Engine::Detail
