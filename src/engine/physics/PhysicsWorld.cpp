/*
 * Keeps a Bullet world in line with the scene's bodies and colliders. Adding a collider only
 * registers it; Flush later places it, either as a child of the nearest body's compound or as a
 * collision object of its own, and must therefore run before a step or a query. Bodies own the
 * compound, the mass and the flags, which are rebuilt when their colliders change. User pointers
 * on shapes and objects lead back to the colliders, and the filters use them to decide which pairs
 * meet. The Bullet world is created with the first object and released after the last.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"

namespace Engine::Detail {

namespace {

/// Marks the shape of a query object: it meets every collider its query lets through.
char queryTag;

// The user pointer of an object in the world is expected to be an ObjectInfo; an object without
// one gives null.
ObjectInfo* InfoOf(const btCollisionObject* object) {
    return object ? static_cast<ObjectInfo*>(object->getUserPointer()) : nullptr;
}

// Info that names a collider belongs to a lone object, even when that object follows a body, so
// only the body's own object qualifies.
bool IsDynamicBody(const ObjectInfo& info) { return info.body && !info.collider && !info.body->IsKinematic(); }

bool IsTriggerObject(const ObjectInfo& info) { return info.collider && info.collider->IsTrigger(); }

/// Which objects meet at all: solids when one side is a dynamic body, triggers when one side has a body.
struct PairFilter final : btOverlapFilterCallback {
    // Answers only what depends on the kind of object. Layers and ignored pairs can change while a
    // pair is cached, so the dispatcher asks about them later.
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const ObjectInfo* a = InfoOf(static_cast<btCollisionObject*>(proxy0->m_clientObject));
        const ObjectInfo* b = InfoOf(static_cast<btCollisionObject*>(proxy1->m_clientObject));
        if (!a || !b) return false;
        // A trigger on a body does not meet that body's own solids or its other triggers.
        if (a->body && a->body == b->body) return false;
        if (IsTriggerObject(*a) || IsTriggerObject(*b)) return a->body || b->body;
        // Two kinematic bodies, or a kinematic body and scenery, could not push each other, so no
        // pair is made for them.
        return IsDynamicBody(*a) || IsDynamicBody(*b);
    }
};

Collider* ShapeCollider(const btCollisionShape* shape) {
    if (!shape) return nullptr;
    void* user = shape->getUserPointer();
    // The tag's address marks a query and is no collider, so it must not be cast to one.
    return user && user != &queryTag ? static_cast<Collider*>(user) : nullptr;
}

/// Pairs are asked every step, so a pair ignored later, or a layer changed, stops touching at once.
struct Dispatcher final : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* object0, const btCollisionObject* object1) override {
        // Bullet's own test stays in force, so pairs that it leaves out are not brought back here.
        if (!btCollisionDispatcher::needsCollision(object0, object1)) return false;
        const btCollisionShape* shape0 = object0->getCollisionShape();
        const btCollisionShape* shape1 = object1->getCollisionShape();
        if (shape0->isCompound() || shape1->isCompound()) return true;  // Its children are asked one by one.
        Collider* a = ShapeCollider(shape0);
        Collider* b = ShapeCollider(shape1);
        // A shape without a collider, such as a query's box, is let through; the collector of the
        // query then does its own sorting out.
        return !a || !b || PhysicsWorld::Get().MayTouch(*a, *b);
    }
};

/// Child shapes in one compound pass this per pair: layers and ignored pairs.
bool ChildPairAllowed(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    void* user0 = shape0->getUserPointer();
    void* user1 = shape1->getUserPointer();
    if (!user0 || !user1) return false;  // A body's placeholder touches nothing.
    // Tested before the casts below, because the tag does not point at a Collider.
    if (user0 == &queryTag || user1 == &queryTag) return true;
    return PhysicsWorld::Get().MayTouch(*static_cast<Collider*>(user0), *static_cast<Collider*>(user1));
}

// Bullet calls this for a new contact point when one of the objects has the custom material flag.
// It replaces the friction and restitution that Bullet has combined, so each child of a compound
// can have its own material. If one side has no collider, Bullet's values stay.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                      const btCollisionObjectWrapper* wrap1, int, int index1) {
    Collider* a = ColliderOf(wrap0->getCollisionObject(), wrap0->getCollisionShape(), index0);
    Collider* b = ColliderOf(wrap1->getCollisionObject(), wrap1->getCollisionShape(), index1);
    if (a && b) {
        point.m_combinedFriction = PhysicsMaterial::CombineFriction(a->Material(), b->Material());
        point.m_combinedRestitution = PhysicsMaterial::CombineBounciness(a->Material(), b->Material());
    }
    return false;
}

btTransform Pose(Vector3 position, Quaternion rotation) { return btTransform(ToBullet(rotation), ToBullet(position)); }

float MaxAbs(Vector3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

template <class T>
void InsertBySerial(std::vector<T*>& list, T* item, uint64_t (*serial)(const T*)) {
    // The lists stay sorted by serial, so loops over them do not depend on the order in which
    // objects were registered.
    auto at = std::lower_bound(list.begin(), list.end(), item,
                               [serial](const T* x, const T* y) { return serial(x) < serial(y); });
    list.insert(at, item);
}

uint64_t ColliderSerial(const Collider* collider) { return collider->Serial(); }

}  // namespace

void MarkQueryShape(btCollisionShape& shape) { shape.setUserPointer(&queryTag); }

btVector3 ToBullet(Vector3 v) { return btVector3(v.x, v.y, v.z); }
Vector3 FromBullet(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
// Bullet takes w last and Quaternion takes it first; mixing up the two orders would compile and
// give wrong rotations.
btQuaternion ToBullet(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

// Finds the collider behind a contact. A single shape, given directly or used by the object, names
// its collider itself, and the index is ignored. Only for a compound does the index choose the
// child.
Collider* ColliderOf(const btCollisionObject* object, const btCollisionShape* shape, int childIndex) {
    if (shape && !shape->isCompound()) return ShapeCollider(shape);
    const btCollisionShape* root = object ? object->getCollisionShape() : nullptr;
    if (root && !root->isCompound()) return ShapeCollider(root);
    const auto* compound = static_cast<const btCompoundShape*>(object ? object->getCollisionShape() : shape);
    // An index outside the compound's children gives null instead of a read past its list.
    if (!compound || !compound->isCompound() || childIndex < 0 || childIndex >= compound->getNumChildShapes())
        return nullptr;
    return ShapeCollider(compound->getChildShape(childIndex));
}

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld* world = new PhysicsWorld();  // Never freed: components may outlive statics at exit.
    return *world;
}

// Runs at the first call of Get. The two hooks tie physics to the frame: a step for each fixed
// step, then the drawn poses once the steps are done.
PhysicsWorld::PhysicsWorld() {
    // A set bit means that two layers ignore each other, so at first all layers meet.
    std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), 0u);
    filter_ = std::make_unique<PairFilter>();
    // Room for a match's touching pairs from the start, so that a crowded step does not grow the lists.
    constexpr size_t pairs = 256;
    pool_.reserve(pairs);
    order_.reserve(pairs);
    previous_.reserve(pairs);
    nextPrevious_.reserve(pairs);
    flipped_.reserve(16);
    overlaps_.reserve(32);
    // These two callbacks are globals of Bullet, not settings of one world, so they outlast a
    // release and need no renewal in EnsureWorld.
    gCompoundChildShapePairCallback = ChildPairAllowed;
    gContactAddedCallback = CombineMaterials;
    Runtime::AddHook(FrameHook::PhysicsStep, [] { PhysicsWorld::Get().Step(Time::FixedDeltaTime()); });
    Runtime::AddHook(FrameHook::AfterSteps, [] { PhysicsWorld::Get().PlaceDrawnBodies(Time::FixedStepFraction()); });
}

void PhysicsWorld::EnsureWorld() {
    if (world_) return;
    // A new world each time the last object has left it: nothing of an earlier scene (proxy numbers, pair
    // caches, solver state) can then change how the next one plays.
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<Dispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    // The filter belongs to this object and not to the Bullet world, so it can serve each new one.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    // Bullet then skips the bounds of sleeping objects. Code that moves one of them has to call
    // updateSingleAabb itself.
    world_->setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = world_->getSolverInfo();
    info.m_splitImpulse = 1;
    info.m_splitImpulsePenetrationThreshold = 0.0f;  // Push out without adding speed: bounces stay true.
    // Settings made while there was no world take effect here.
    SetSettings(settings_);
}

void PhysicsWorld::ReleaseWorldIfEmpty() {
    // During a step the world must stay, even if a callback removes the last object; Step calls
    // this again at its end.
    if (!world_ || stepping_ || world_->getNumCollisionObjects() > 0 || !bodies_.empty() || !colliders_.empty()) return;
    // The world refers to the other parts, so it goes first and they follow in the reverse order
    // of their creation.
    world_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    configuration_.reset();
    // The records name pairs of the old world, and a pair left in previous_ would be reported as
    // an exit in the next one.
    pool_.clear();
    used_ = 0;
    order_.clear();
    previous_.clear();
}

void PhysicsWorld::SetSettings(const PhysicsSettings& settings) {
    settings_ = settings;
    // SubSteps clamps between 1 and this value, which needs the upper bound to be at least 1.
    settings_.maxSubSteps = std::max(1, settings_.maxSubSteps);
    if (!world_) return;
    world_->setGravity(ToBullet(settings_.gravity));
    btContactSolverInfo& info = world_->getSolverInfo();
    info.m_numIterations = std::max(1, settings_.solverIterations);
    info.m_restitutionVelocityThreshold = settings_.bounceThreshold;
    // Bodies hold their own copies of the gravity and the sleep thresholds, so a change has to be
    // handed to each of them.
    for (Rigidbody* body : bodies_) RefreshBody(*body);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    EnsureWorld();
    BodyState& state = *body.state_;
    if (state.registered) return;
    Transform& transform = body.GetTransform();
    btTransform pose = Pose(transform.Position(), transform.Rotation());
    state.rigid->setWorldTransform(pose);
    // Bullet works out a kinematic body's velocity from this second pose. If it stayed at the old
    // place, the first step would see a huge jump.
    state.rigid->setInterpolationWorldTransform(pose);
    state.prevPosition = state.currPosition = state.written = transform.Position();
    state.prevRotation = state.currRotation = state.writtenRotation = transform.Rotation();
    state.version = transform.Version();
    // Shape, mass and flags must be set before the body joins the world, since Bullet sorts it by
    // them when it is added.
    RebuildCompound(body);
    RefreshBody(body);
    // The group and mask let everything through; PairFilter makes the choice instead.
    world_->addRigidBody(state.rigid.get(), -1, -1);
    state.registered = true;
    InsertBySerial<Rigidbody>(bodies_, &body, [](const Rigidbody* b) { return b->serial_; });
    // Colliders below now belong to this body (or to a nearer one): they are placed again.
    std::vector<Collider*> below;
    body.Owner().GetComponentsInChildren(below, true);
    for (Collider* collider : below) {
        // Detaching only marks them, and the next Flush looks for the nearest body again.
        // Colliders that are not registered have no place to give up.
        if (collider->state_->registered) Detach(*collider);
    }
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    BodyState& state = *body.state_;
    if (!state.registered) return;
    // A copy, because Detach erases from the lists of the body while the loop runs.
    std::vector<Collider*> attached = state.solids;
    attached.insert(attached.end(), state.triggers.begin(), state.triggers.end());
    // They remain registered, so the next Flush puts them under a body farther up, or on their own
    // if there is none.
    for (Collider* collider : attached) Detach(*collider);
    if (world_) world_->removeRigidBody(state.rigid.get());
    state.registered = false;
    state.driven = false;
    std::erase(bodies_, &body);
    RebuildCompound(body);
    ReleaseWorldIfEmpty();
}

// Nothing enters the Bullet world yet. Placement waits for the next Flush, which looks up the body
// at that time, so a collider may be added before its body.
void PhysicsWorld::AddCollider(Collider& collider) {
    EnsureWorld();
    ColliderState& state = *collider.state_;
    if (state.registered) return;
    state.registered = true;
    state.placed = false;
    InsertBySerial<Collider>(colliders_, &collider, ColliderSerial);
    unplaced_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderState& state = *collider.state_;
    if (!state.registered) return;
    // Has to come first: Detach takes the shape out of the compound or the world while the state
    // still tells where it was.
    Detach(collider);
    state.registered = false;
    std::erase(colliders_, &collider);
    ReleaseWorldIfEmpty();
}

// Drops the ignored pairs that name this collider. Erasing keeps the rest in order, which the
// binary searches need.
void PhysicsWorld::Forget(Collider& collider) {
    std::erase_if(ignored_, [&](const auto& pair) {
        return pair.first == collider.Serial() || pair.second == collider.Serial();
    });
}

// The old shape is only marked here. It is replaced in Place, after Detach has taken it out of
// use.
void PhysicsWorld::Reshape(Collider& collider) {
    collider.state_->shapeDirty = true;
    if (collider.state_->registered) Detach(collider);
}

// Takes a collider out of wherever Place put it and asks for a new placement, without
// unregistering it. One that is not placed has nothing to undo.
void PhysicsWorld::Detach(Collider& collider) {
    ColliderState& state = *collider.state_;
    if (!state.placed) {
        unplaced_ = unplaced_ || state.registered;
        return;
    }
    if (state.lone) {
        if (world_) world_->removeCollisionObject(state.lone.get());
        // A lone object that has a body is a trigger following it, so it is listed in triggers and
        // not in solids.
        if (state.body) std::erase(state.body->state_->triggers, &collider);
    } else if (state.body) {
        std::erase(state.body->state_->solids, &collider);
        RebuildCompound(*state.body);  // At once: the compound must not keep a shape that may be freed.
    }
    state.body = nullptr;
    state.placed = false;
    unplaced_ = true;
}

// Bakes the scale into the shape, so a new scale needs a new shape. Besides the shape it sets the
// extent, a smallest half size by which SubSteps limits the travel, and the volume, by which
// UpdateMass shares out the mass.
void PhysicsWorld::BuildShape(Collider& collider) {
    ColliderState& state = *collider.state_;
    Vector3 scale = collider.GetTransform().LossyScale();
    state.scale = scale;
    Vector3 s = glm::abs(scale);
    constexpr float minimum = 1e-4f;
    if (auto* sphere = dynamic_cast<SphereCollider*>(&collider)) {
        // A sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, 2, 1)
        // gives 1. The minimum keeps a zero scale from making an empty shape.
        float radius = std::max(minimum, sphere->Radius() * MaxAbs(scale));
        state.shape = std::make_unique<btSphereShape>(radius);
        state.extent = radius;
        state.volume = 4.18879f * radius * radius * radius;
    } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(&collider)) {
        int axis = static_cast<int>(capsule->Direction());
        float along = s[axis];
        // The two axes across the capsule; for axis 1 they are 2 and 0.
        float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        float radius = std::max(minimum, capsule->Radius() * across);
        // Height includes both round ends, while Bullet wants the straight part alone: height 2
        // with radius 0.5 leaves 1. If the height is less than the diameter, the length is 0 and
        // the capsule is a ball.
        float length = std::max(0.0f, capsule->Height() * along - 2.0f * radius);
        if (axis == 0) state.shape = std::make_unique<btCapsuleShapeX>(radius, length);
        if (axis == 1) state.shape = std::make_unique<btCapsuleShape>(radius, length);
        if (axis == 2) state.shape = std::make_unique<btCapsuleShapeZ>(radius, length);
        state.extent = radius;
        state.volume = 3.14159f * radius * radius * (length + 1.33333f * radius);
    } else {
        // Whatever is neither a sphere nor a capsule is taken to be a box, without a check. A new
        // kind of collider needs its own branch before this one.
        auto& box = static_cast<BoxCollider&>(collider);
        Vector3 half = glm::max(box.Size() * s * 0.5f, Vector3(minimum));
        state.shape = std::make_unique<btBoxShape>(ToBullet(half));
        state.extent = std::min({half.x, half.y, half.z});
        state.volume = 8.0f * half.x * half.y * half.z;
    }
    // This is how ColliderOf and the filters get from a shape back to its collider.
    state.shape->setUserPointer(&collider);
    state.shapeDirty = false;
}

// The collider's centre as seen from the body. With the body at (10, 0, 0), a child at (12, 0, 0)
// and a centre offset of (0, 1, 0), all unrotated and unscaled, the result is (2, 1, 0). On the
// body's own object the scaled offset is already the answer.
btTransform PhysicsWorld::LocalPose(const Collider& collider, const Rigidbody& body) const {
    const Transform& own = collider.GetTransform();
    Vector3 offset = collider.Center() * own.LossyScale();
    if (&body.Owner() == &collider.Owner()) return btTransform(btQuaternion::getIdentity(), ToBullet(offset));
    Vector3 centre = own.Position() + own.Rotation() * offset;
    const Transform& root = body.GetTransform();
    Quaternion inverse = glm::inverse(root.Rotation());
    return Pose(inverse * (centre - root.Position()), inverse * own.Rotation());
}

btTransform PhysicsWorld::LonePose(const Collider& collider) const {
    const Transform& own = collider.GetTransform();
    return Pose(own.Position() + own.Rotation() * (collider.Center() * own.LossyScale()), own.Rotation());
}

// Gives a registered collider its place in the world. The body must be registered to count, so a
// collider under a body that was removed goes on its own or to the next body above.
void PhysicsWorld::Place(Collider& collider) {
    ColliderState& state = *collider.state_;
    if (state.shapeDirty || !state.shape) BuildShape(collider);
    state.version = collider.GetTransform().Version();
    Rigidbody* body = nullptr;
    // The walk begins at the collider's own object and ends at the first registered body, so the
    // nearest one wins.
    for (Transform* at = &collider.GetTransform(); at && !body; at = at->Parent()) {
        Rigidbody* candidate = at->Owner().GetComponent<Rigidbody>();
        if (candidate && candidate->state_->registered) body = candidate;
    }
    state.body = body;
    state.placed = true;
    if (body && !collider.IsTrigger()) {
        // Other methods take a non-null lone to mean that the collider is an object of its own, so
        // one left from an earlier placement must go.
        state.lone.reset();
        state.local = LocalPose(collider, *body);
        body->state_->solids.push_back(&collider);
        // The compound is not touched yet: Flush rebuilds it once after all colliders are placed,
        // however many have joined.
        body->state_->compoundDirty = true;
        return;
    }
    // Alone: static scenery, a bone, or a trigger (triggers never join a compound, so that they push nothing).
    state.lone = std::make_unique<btCollisionObject>();
    state.lone->setCollisionShape(state.shape.get());
    // With both a body and a collider named, PairFilter can tell a following trigger from the body
    // itself and still knows whose it is.
    state.info = ObjectInfo{body, &collider};
    state.lone->setUserPointer(&state.info);
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // Bullet still finds the contacts that Collect reads, but the solver does not act on them.
    if (collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    state.lone->setCollisionFlags(flags);
    if (body) {
        state.local = LocalPose(collider, *body);
        // Taken from the simulated pose and not from the Transform, which may be showing an
        // interpolated one.
        state.lone->setWorldTransform(body->state_->rigid->getWorldTransform() * state.local);
        InsertBySerial<Collider>(body->state_->triggers, &collider, ColliderSerial);
    } else {
        state.lone->setWorldTransform(LonePose(collider));
    }
    world_->addCollisionObject(state.lone.get(), -1, -1);
    // Static objects sleep so the world skips their bounds each step; a moved one is updated by hand.
    if (!body) state.lone->forceActivationState(ISLAND_SLEEPING);
}

// Builds the body's shape anew from its solids and then everything that depends on it: extent,
// choice of shape, contact response, mass, bounds and cached pairs.
void PhysicsWorld::RebuildCompound(Rigidbody& body) {
    BodyState& state = *body.state_;
    btCompoundShape& compound = *state.compound;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    // Child indices follow the serials and not the order of attaching. SyncFromScene counts on
    // child i being solids[i].
    std::sort(state.solids.begin(), state.solids.end(),
              [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); });
    state.extent = 0.0f;
    for (Collider* collider : state.solids) {
        ColliderState& child = *collider->state_;
        compound.addChildShape(child.local, child.shape.get());
        // The smallest collider sets the extent, so that the thinnest part of the body limits its
        // travel. Zero means that no solid has been seen yet.
        state.extent = state.extent == 0.0f ? child.extent : std::min(state.extent, child.extent);
    }
    if (state.solids.empty()) compound.addChildShape(btTransform::getIdentity(), state.placeholder.get());
    compound.recalculateLocalAabb();
    // One collider at the body's origin (a ball) is used as it is: Bullet keeps a compound's child
    // contacts only while the children's bounds overlap, which a resting ball keeps losing and finding.
    const btTransform& local = state.solids.size() == 1 ? state.solids[0]->state_->local : btTransform::getIdentity();
    // An offset or a turn needs the compound, because a single shape sits on the body's origin
    // without a local pose.
    state.direct = state.solids.size() == 1 && local.getOrigin().fuzzyZero() &&
                   local.getRotation().angleShortestPath(btQuaternion::getIdentity()) < 1e-6f;
    state.rigid->setCollisionShape(state.direct ? state.solids[0]->state_->shape.get()
                                                : static_cast<btCollisionShape*>(state.compound.get()));
    // The placeholder only gives Bullet a shape to hold the mass: a body with no solid collider touches nothing.
    int flags = state.rigid->getCollisionFlags();
    flags = state.solids.empty() ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                                 : flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    state.rigid->setCollisionFlags(flags);
    state.compoundDirty = false;
    UpdateMass(body);
    if (state.registered && world_) {
        world_->updateSingleAabb(state.rigid.get());
        // Cached pairs still hold contact data for the old children; without this, an index could
        // point to the wrong collider or to none.
        CleanPairs(*state.rigid);
    }
}

void PhysicsWorld::UpdateMass(Rigidbody& body) {
    BodyState& state = *body.state_;
    if (body.IsKinematic()) {
        // In Bullet a mass of zero stands for infinite mass, so nothing can push a kinematic body.
        state.rigid->setMassProps(0.0f, btVector3(0, 0, 0));
        state.rigid->updateInertiaTensor();
        return;
    }
    float volume = 0.0f;
    for (Collider* collider : state.solids) volume += collider->state_->volume;
    btVector3 inertia(0, 0, 0);
    if (state.solids.empty()) {
        state.placeholder->calculateLocalInertia(body.Mass(), inertia);
    }
    // Each child's own inertia plus its offset (parallel axes); child rotations are taken as aligned.
    for (size_t i = 0; i < state.solids.size(); ++i) {
        ColliderState& child = *state.solids[i]->state_;
        // Mass is shared out by volume: a body of mass 10 with volumes 1 and 3 gives its children
        // 2.5 and 7.5. Without any volume the shares are equal.
        float mass = body.Mass() * (volume > 0.0f ? child.volume / volume : 1.0f / float(state.solids.size()));
        btVector3 own;
        child.shape->calculateLocalInertia(mass, own);
        btVector3 p = child.local.getOrigin();
        // A mass of 2 at (3, 0, 0) adds nothing about x and 18 about both y and z. Offsets count
        // from the body's origin, which Bullet takes as the centre of mass.
        inertia += own + mass * btVector3(p.y() * p.y() + p.z() * p.z(), p.x() * p.x() + p.z() * p.z(),
                                          p.x() * p.x() + p.y() * p.y());
    }
    state.rigid->setMassProps(body.Mass(), inertia);
    // Bullet keeps a second copy of the inertia in world space, which has to follow the new
    // values.
    state.rigid->updateInertiaTensor();
}

// Hands the settings of the component to Bullet. It can be called again at any time, and also
// before the body is in the world.
void PhysicsWorld::RefreshBody(Rigidbody& body) {
    BodyState& state = *body.state_;
    btRigidBody& rigid = *state.rigid;
    bool inWorld = state.registered && world_;
    // Read before the flags change below, as the only sign that the body switches between
    // kinematic and dynamic.
    bool wasKinematic = rigid.isKinematicObject();
    // Bullet files a body by its kind when it is added, so a change of kind means taking it out
    // and adding it again.
    if (inWorld && wasKinematic != body.IsKinematic()) world_->removeRigidBody(&rigid);
    int flags = rigid.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags = body.IsKinematic() ? flags | btCollisionObject::CF_KINEMATIC_OBJECT
                               : flags & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(flags);
    UpdateMass(body);
    if (inWorld && wasKinematic != body.IsKinematic()) {
        world_->addRigidBody(&rigid, -1, -1);
        CleanPairs(rigid);
    }
    if (body.IsKinematic()) {
        // Kept awake so that Bullet goes on deriving its velocity from its movement.
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else if (rigid.getActivationState() == DISABLE_DEACTIVATION) {
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0.0f);
    }
    // Without this flag a body that does not use gravity would be given the world's gravity by
    // Bullet's own calls.
    rigid.setFlags(body.UseGravity() ? rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                     : rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Comes after the body is added again above, because adding it can overwrite its gravity with
    // that of the world.
    rigid.setGravity(body.UseGravity() ? ToBullet(settings_.gravity) : btVector3(0, 0, 0));
    // Damping of 1 − e^(−drag) per second is exactly dv/dt = −drag·v.
    rigid.setDamping(1.0f - std::exp(-std::max(0.0f, body.Drag())),
                     1.0f - std::exp(-std::max(0.0f, body.AngularDrag())));
    RigidbodyConstraints c = body.Constraints();
    auto free = [c](RigidbodyConstraints flag) { return HasFlag(c, flag) ? 0.0f : 1.0f; };
    rigid.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                    free(RigidbodyConstraints::FreezePositionY),
                                    free(RigidbodyConstraints::FreezePositionZ)));
    rigid.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                     free(RigidbodyConstraints::FreezeRotationY),
                                     free(RigidbodyConstraints::FreezeRotationZ)));
    // The factors scale only later pushes, so speed that the body already has along a frozen axis
    // must be removed here.
    rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor());
    rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor());
    rigid.setSleepingThresholds(settings_.sleepSpeed, settings_.sleepSpin);
}

// A jump, not a movement: the previous pose is set as well, so the body is not drawn on the way.
// Its velocity is kept.
void PhysicsWorld::Teleport(Rigidbody& body, const btTransform& pose) {
    BodyState& state = *body.state_;
    state.rigid->setWorldTransform(pose);
    state.rigid->setInterpolationWorldTransform(pose);
    state.prevPosition = state.currPosition = FromBullet(pose.getOrigin());
    state.prevRotation = state.currRotation = FromBullet(pose.getRotation());
    state.glide = false;
    if (state.registered && world_) {
        world_->updateSingleAabb(state.rigid.get());
        // A sleeping body would otherwise hang at its new place without falling.
        if (!body.IsKinematic()) state.rigid->activate(true);
    }
}

void PhysicsWorld::CleanPairs(btCollisionObject& object) {
    // An object has a broadphase handle only while it is in the world. Cleaning drops the stored
    // contacts but keeps the overlap, so Bullet finds the contacts afresh if the pair may still
    // touch.
    if (world_ && object.getBroadphaseHandle())
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), dispatcher_.get());
}

// Places first and rebuilds afterwards, so five colliders added to one body cost one rebuild. With
// nothing pending it only looks at the flags.
void PhysicsWorld::Flush() {
    if (unplaced_) {
        unplaced_ = false;
        for (Collider* collider : colliders_) {
            if (!collider->state_->placed) Place(*collider);
        }
    }
    for (Rigidbody* body : bodies_) {
        if (body->state_->compoundDirty) RebuildCompound(*body);
    }
}

void PhysicsWorld::Ignore(const Collider& a, const Collider& b, bool ignore) {
    // Ordered by serial, so (a, b) and (b, a) are the same entry, whichever way round a later call
    // names them.
    std::pair<uint64_t, uint64_t> key = std::minmax(a.Serial(), b.Serial());
    auto at = std::lower_bound(ignored_.begin(), ignored_.end(), key);
    bool present = at != ignored_.end() && *at == key;
    if (ignore && !present) ignored_.insert(at, key);
    if (!ignore && present) ignored_.erase(at);
    // Contacts already made between them are dropped with their pairs.
    for (const Collider* collider : {&a, &b}) {
        // Contacts are stored with the object that holds the shape: the collider's own, or else
        // the body whose compound it is in.
        const ColliderState& state = *collider->state_;
        if (state.lone) CleanPairs(*state.lone);
        if (state.body && !state.lone) CleanPairs(*state.body->state_->rigid);
    }
}

bool PhysicsWorld::Ignored(const Collider& a, const Collider& b) const {
    std::pair<uint64_t, uint64_t> key = std::minmax(a.Serial(), b.Serial());
    return std::binary_search(ignored_.begin(), ignored_.end(), key);
}

// Both rows are set, so LayersIgnored gives the same answer for either order. Layers outside 0 to
// 31 have no bit and are left out.
void PhysicsWorld::IgnoreLayers(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    auto set = [ignore](uint32_t& row, int bit) { row = ignore ? row | (1u << bit) : row & ~(1u << bit); };
    set(layerMatrix_[a], b);
    set(layerMatrix_[b], a);
    if (!world_) return;
    // The layer of an object is not looked up here, so the contacts of all objects are dropped and
    // found again.
    for (int i = 0; i < world_->getNumCollisionObjects(); ++i) CleanPairs(*world_->getCollisionObjectArray()[i]);
}

bool PhysicsWorld::LayersIgnored(int a, int b) const {
    // A layer without a row in the matrix ignores nothing, and the shift stays within range.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (layerMatrix_[a] >> b) & 1u;
}

// Layers are looked at first, since that is a single bit; the search through the ignored pairs is
// skipped while there are none.
bool PhysicsWorld::MayTouch(const Collider& a, const Collider& b) const {
    if (LayersIgnored(a.Owner().Layer(), b.Owner().Layer())) return false;
    return ignored_.empty() || !Ignored(a, b);
}

}  // namespace Engine::Detail
