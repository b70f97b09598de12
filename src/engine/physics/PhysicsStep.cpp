// One physics step: take what the scene changed, run the sub-steps, gather contacts, report them.
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"

namespace Engine::Detail {

namespace {

// The limit is on the squared distance: points less than about 0.00001 apart count as equal.
bool Near(Vector3 a, Vector3 b) { return Math::SqrMagnitude(a - b) < 1e-10f; }
// A quaternion and its negative are the same rotation, hence the absolute value of the dot
// product.
bool Near(Quaternion a, Quaternion b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-7f; }

bool Near(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
           std::abs(a.getRotation().dot(b.getRotation())) >= 1.0f - 1e-7f;
}

btTransform Pose(Vector3 position, Quaternion rotation) { return btTransform(ToBullet(rotation), ToBullet(position)); }

// The size and the element are read anew on each round, so a component appended by a callback is
// reached in the same pass, even if the list has moved in memory.
void Notify(GameObject& object, const auto& call) {
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size(); ++i) {  // A callback may add components.
        Component* component = components[i].get();
        if (component->IsActiveAndEnabled()) call(*component);
    }
}

/// The objects told about a collider's contacts: its own, and its body's when that is another.
template <class Call>
void NotifyReceivers(Collider& collider, const Call& call) {
    Notify(collider.Owner(), call);
    Rigidbody* body = collider.AttachedRigidbody();
    // When the body sits on the collider's own object, that object has been told already and must
    // not hear of the contact twice.
    if (body && &body->Owner() != &collider.Owner()) Notify(body->Owner(), call);
}

}  // namespace

// The order matters: scene changes go in first, the number of sub-steps is chosen from the
// resulting speeds and glides, contacts are gathered after each sub-step, and callbacks run once
// the bodies have their final poses.
void PhysicsWorld::Step(float seconds) {
    if (!world_ || stepping_ || seconds <= 0.0f) return;
    stepping_ = true;
    Flush();
    SyncFromScene();
    // The end of the last step becomes the start of this one for interpolation. A body that was
    // just teleported already has both poses at its new place, so it is not drawn sweeping across
    // the gap.
    for (Rigidbody* body : bodies_) {
        BodyState& state = *body->state_;
        state.prevPosition = state.currPosition;
        state.prevRotation = state.currRotation;
    }
    int n = SubSteps(seconds);
    lastSubSteps_ = n;
    // The records stay in pool_ and are used again along with their point buffers; only the count
    // starts over.
    used_ = 0;
    order_.clear();
    float h = seconds / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        // The fraction is taken at the end of the sub-step: with four of them it runs 0.25, 0.5,
        // 0.75, 1, so a gliding body arrives exactly at its target.
        BeginSubStep(static_cast<float>(i + 1) / static_cast<float>(n));
        // With zero as the limit Bullet simulates h as one step of that length, instead of saving
        // up time for fixed steps of its own.
        world_->stepSimulation(h, 0);
        // Contacts are read before the next sub-step replaces them, and before ApplyRolling, which
        // needs the grounded flags set here.
        Collect(i);
        ApplyRolling(h);
    }
    FinishStep();
    Dispatch();  // Still marked as stepping: a callback cannot start another step.
    stepping_ = false;
    // Objects removed by callbacks could not release the world while stepping_ was set, so that is
    // made up for here.
    ReleaseWorldIfEmpty();
}

// A Transform's version is the cheap test for a change; the pose is compared only when the version
// differs. That comparison tells a move by game code from the poses this class wrote itself.
void PhysicsWorld::SyncFromScene() {
    for (Rigidbody* body : bodies_) {
        BodyState& state = *body->state_;
        Transform& transform = body->GetTransform();
        state.glide = false;
        state.followsTransform = false;
        if (transform.Version() != state.version) {
            state.version = transform.Version();
            Vector3 position = transform.Position();
            Quaternion rotation = transform.Rotation();
            if (!Near(position, state.written) || !Near(rotation, state.writtenRotation)) {
                // Game code moved the object: a dynamic body jumps there, a kinematic one glides.
                if (body->IsKinematic()) {
                    // A target that is already pending wins over the Transform's pose.
                    state.movePosition = state.movePosition.value_or(position);
                    state.moveRotation = state.moveRotation.value_or(rotation);
                    state.followsTransform = true;
                } else {
                    Teleport(*body, Pose(position, rotation));
                }
                state.written = position;
                state.writtenRotation = rotation;
            }
        }
        if (state.movePosition || state.moveRotation) {
            const btTransform& now = state.rigid->getWorldTransform();
            // If only a position or only a rotation was asked for, the other half comes from the
            // body's present pose.
            btTransform target(state.moveRotation ? ToBullet(*state.moveRotation) : now.getRotation(),
                               state.movePosition ? ToBullet(*state.movePosition) : now.getOrigin());
            state.movePosition.reset();
            state.moveRotation.reset();
            if (body->IsKinematic()) {
                // A kinematic body is not moved yet: BeginSubStep carries it along in parts, so
                // that it pushes what it meets instead of appearing inside it.
                state.glide = true;
                state.glideFrom = now;
                state.glideTo = target;
            } else {
                Teleport(*body, target);
            }
        }
        // Colliders on child objects (bones under a body) follow their transforms; a change of scale is
        // left to the collider pass below, which rebuilds the shape.
        for (size_t i = 0; i < state.solids.size(); ++i) {
            Collider& collider = *state.solids[i];
            ColliderState& child = *collider.state_;
            const Transform& own = collider.GetTransform();
            // A collider on the body's own object moves with the body, so its local pose cannot
            // change through movement alone.
            if (&collider.Owner() == &body->Owner() || own.Version() == child.version) continue;
            // The version is left unrecorded here, so the collider pass still sees the change and
            // reshapes the collider.
            if (!Near(own.LossyScale(), child.scale)) continue;
            child.version = own.Version();
            btTransform local = LocalPose(collider, *body);
            // When the whole object moves, the child's version may change while its pose relative
            // to the body does not; the compound is then left alone.
            if (Near(local, child.local)) continue;
            child.local = local;
            if (state.direct) {
                state.compoundDirty = true;  // Moved off the origin: the compound takes over.
            } else {
                // Child i of the compound belongs to solids[i], because RebuildCompound sorts the
                // list and then adds the children in that order.
                state.compound->updateChildTransform(static_cast<int>(i), local, true);
            }
        }
        // For triggers only the pose relative to the body is noted; BeginSubStep turns it into a
        // world pose.
        for (Collider* trigger : state.triggers) {
            ColliderState& follower = *trigger->state_;
            const Transform& own = trigger->GetTransform();
            if (&trigger->Owner() == &body->Owner() || own.Version() == follower.version) continue;
            if (!Near(own.LossyScale(), follower.scale)) continue;
            follower.version = own.Version();
            follower.local = LocalPose(*trigger, *body);
        }
        if (state.compoundDirty) RebuildCompound(*body);
    }
    for (Collider* collider : colliders_) {
        ColliderState& state = *collider->state_;
        const Transform& own = collider->GetTransform();
        if (!state.placed || own.Version() == state.version) continue;
        state.version = own.Version();
        if (!Near(own.LossyScale(), state.scale)) {
            // Reshape detaches the collider but leaves it in colliders_, so this loop can go on.
            // The Flush at the end builds the new shape and places it.
            Reshape(*collider);
            continue;
        }
        // Colliders that belong to a body were dealt with in the loop above; what remains is
        // scenery and triggers without a body.
        if (!state.lone || state.body) continue;
        state.lone->setWorldTransform(LonePose(*collider));
        world_->updateSingleAabb(state.lone.get());
    }
    Flush();  // Colliders whose scale changed.
}

// Chooses enough sub-steps that a body covers at most about its own smallest half size in each, up
// to the configured limit. A ball of radius 0.15 at speed 20 travels 0.4 in a step of 0.02 s; the
// ratio 2.67 gives three sub-steps.
int PhysicsWorld::SubSteps(float seconds) const {
    float most = 0.0f;
    for (const Rigidbody* body : bodies_) {
        const BodyState& state = *body->state_;
        // A body without solid colliders has extent zero: it cannot tunnel through anything, and
        // it would divide by zero below.
        if (state.extent <= 0.0f) continue;
        float travel = 0.0f;
        if (state.glide) {
            travel = (state.glideTo.getOrigin() - state.glideFrom.getOrigin()).length();
        } else if (!body->IsKinematic() && state.rigid->isActive()) {
            travel = state.rigid->getLinearVelocity().length() * seconds;
        }
        most = std::max(most, travel / state.extent);
    }
    // An infinite speed gives an infinite ratio, which must not reach the cast to int, where the
    // result would be undefined.
    if (!std::isfinite(most)) return settings_.maxSubSteps;
    // The small slack keeps rounding from costing a whole sub-step: a ratio of 2.00005 still gives
    // two, not three.
    return std::clamp(static_cast<int>(std::ceil(most - 1e-4f)), 1, settings_.maxSubSteps);
}

void PhysicsWorld::BeginSubStep(float fraction) {
    for (Rigidbody* body : bodies_) {
        BodyState& state = *body->state_;
        btRigidBody& rigid = *state.rigid;
        // Saved before the solver changes it, since Record reports the speed at which two
        // colliders met, not the one after the bounce.
        state.preVelocity = rigid.getLinearVelocity();
        // Collect sets this again if a contact holds the body up during this sub-step.
        state.grounded = false;
        if (state.glide) {
            // Bullet takes a kinematic body's velocity from where it was to where it is now.
            btTransform pose;
            pose.setOrigin(state.glideFrom.getOrigin().lerp(state.glideTo.getOrigin(), fraction));
            pose.setRotation(state.glideFrom.getRotation().slerp(state.glideTo.getRotation(), fraction));
            rigid.setWorldTransform(pose);
        }
        // Bullet clears applied forces at the end of each stepSimulation call, so they are applied
        // anew for each sub-step. The stored sums last until FinishStep. A sleeping body has to be
        // woken, or it would ignore the force.
        if (!body->IsKinematic() && (state.force != Vector3(0.0f) || state.torque != Vector3(0.0f))) {
            rigid.activate();
            rigid.applyCentralForce(ToBullet(state.force));
            rigid.applyTorque(ToBullet(state.torque));
        }
        for (Collider* trigger : state.triggers) {
            ColliderState& follower = *trigger->state_;
            // Triggers are separate objects in the world, so the body does not carry them along.
            // The bounds must follow as well, or the broadphase would look for overlaps at the old
            // place.
            follower.lone->setWorldTransform(rigid.getWorldTransform() * follower.local);
            world_->updateSingleAabb(follower.lone.get());
        }
    }
}

// Finds the record of a pair or starts one. The caller passes the collider with the lower serial
// as a, so a pair has one key whichever way Bullet reports it. The reference holds only until the
// next call, because pool_ may grow.
PairRecord& PhysicsWorld::Record(Collider& a, Collider& b) {
    auto less = [this](uint32_t index, const std::pair<uint64_t, uint64_t>& key) {
        const PairRecord& pair = pool_[index];
        return std::pair(pair.a, pair.b) < key;
    };
    std::pair<uint64_t, uint64_t> key(a.Serial(), b.Serial());
    auto at = std::lower_bound(order_.begin(), order_.end(), key, less);
    if (at != order_.end() && pool_[*at].a == key.first && pool_[*at].b == key.second) return pool_[*at];
    if (used_ == pool_.size()) pool_.emplace_back().points.reserve(8);  // Kept with the entry when it is reused.
    PairRecord& pair = pool_[used_];
    pair.a = key.first;
    pair.b = key.second;
    pair.colliderA = &a;
    pair.colliderB = &b;
    pair.trigger = a.IsTrigger() || b.IsTrigger();
    // No sub-step has the index -1, so the first point added by Collect counts as the start of a
    // new set.
    pair.pointsSubStep = -1;
    pair.points.clear();
    pair.impulse = Vector3(0.0f);
    Rigidbody* bodyA = a.AttachedRigidbody();
    Rigidbody* bodyB = b.AttachedRigidbody();
    // A collider without a body counts as standing still. The velocity belongs to the sub-step in
    // which the pair first appears in this step.
    btVector3 va = bodyA ? bodyA->state_->preVelocity : btVector3(0, 0, 0);
    btVector3 vb = bodyB ? bodyB->state_->preVelocity : btVector3(0, 0, 0);
    pair.relativeVelocity = FromBullet(va - vb);
    // Inserting at the position found keeps order_ sorted, which Dispatch relies on. Only small
    // indices shift; the records stay where they are.
    order_.insert(at, static_cast<uint32_t>(used_));
    ++used_;
    return pair;
}

// Turns Bullet's contact points into pair records. The points kept are those of the last sub-step
// in which the pair touched, while the impulse is summed over all sub-steps.
void PhysicsWorld::Collect(int subStep) {
    const float touching = settings_.contactOffset;
    for (int m = 0; m < dispatcher_->getNumManifolds(); ++m) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        const btCollisionObject* object0 = manifold->getBody0();
        const btCollisionObject* object1 = manifold->getBody1();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet also keeps points whose surfaces are still apart; those up to contactOffset
            // apart count as touching.
            if (point.getDistance() > touching) continue;
            Collider* c0 = ColliderOf(object0, nullptr, point.m_index0);
            Collider* c1 = ColliderOf(object1, nullptr, point.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // The lower serial goes first, as Record expects. Since the normal is turned along
            // with the swap, it points toward a in either case.
            bool swap = c0->Serial() > c1->Serial();
            Collider& a = swap ? *c1 : *c0;
            Collider& b = swap ? *c0 : *c1;
            PairRecord& pair = Record(a, b);
            Vector3 normal = FromBullet(point.m_normalWorldOnB);  // Toward manifold body 0.
            if (swap) normal = -normal;
            // The first point of a new sub-step throws out the older ones. A pair that touches in
            // sub-steps 0 and 1 but not in 2 ends with the points of 1.
            if (pair.pointsSubStep != subStep) {
                pair.pointsSubStep = subStep;
                pair.points.clear();
            }
            Vector3 where = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            pair.points.push_back(ContactPoint{where, normal, point.getDistance()});
            pair.impulse += normal * point.getAppliedImpulse();
            if (pair.trigger) continue;
            // About the cosine of 45 degrees: ground steeper than that does not hold a body up.
            // The normal points toward a, so an upward normal supports a, and a downward one
            // supports b.
            constexpr float faceUp = 0.7071f;
            if (Rigidbody* body = a.AttachedRigidbody(); body && normal.y >= faceUp) body->state_->grounded = true;
            if (Rigidbody* body = b.AttachedRigidbody(); body && -normal.y >= faceUp) body->state_->grounded = true;
        }
    }
}

// The time given is that of one sub-step. It adds up in airborne until a contact from below resets
// it, so a gap of 0.02 s is bridged, while after 0.06 s in the air the ball is no longer slowed.
void PhysicsWorld::ApplyRolling(float seconds) {
    for (Rigidbody* body : bodies_) {
        BodyState& state = *body->state_;
        state.airborne = state.grounded ? 0.0f : state.airborne + seconds;
        // Contact points come and go while a ball rolls: a gap shorter than this is not a hop.
        constexpr float hop = 0.05f;
        if (!body->Rolling() || state.airborne > hop || body->IsKinematic()) continue;
        const RollingResistance& rolling = *body->Rolling();
        btRigidBody& rigid = *state.rigid;
        btVector3 v = rigid.getLinearVelocity();
        float speed = std::sqrt(v.x() * v.x() + v.z() * v.z());
        // A ball with no horizontal speed has nothing to slow, and the scale below would divide by
        // zero.
        if (speed <= 0.0f) continue;
        float slowing = speed < rolling.slowBelow ? rolling.slow : rolling.fast;
        // The loss is a fixed amount per second, not a share of the speed. At speed 4 with a
        // slowing of 1, a sub-step of 0.01 s gives 3.99 / 4 = 0.9975. The floor of zero stops a
        // slow ball instead of sending it backwards.
        float scale = std::max(0.0f, speed - slowing * seconds) / speed;
        // The spin slows with the ball, so the contact's friction does not push it on again.
        rigid.setLinearVelocity(btVector3(v.x() * scale, v.y(), v.z() * scale));
        rigid.setAngularVelocity(rigid.getAngularVelocity() * scale);
    }
}

void PhysicsWorld::FinishStep() {
    for (Rigidbody* body : bodies_) {
        BodyState& state = *body->state_;
        const btTransform& pose = state.rigid->getWorldTransform();
        // Forces count for one step; what is added after this belongs to the next.
        state.force = state.torque = Vector3(0.0f);
        // A kinematic body that follows its Transform is already drawn where it goes.
        bool moved = (state.glide && !state.followsTransform) || (!body->IsKinematic() && state.rigid->isActive());
        state.glide = false;
        state.currPosition = FromBullet(pose.getOrigin());
        state.currRotation = FromBullet(pose.getRotation());
        // Once still, the Transform is left at the final pose and no longer written.
        bool settle = state.driven && !moved;
        // Replaced only after settle has compared the old value with the new one.
        state.driven = moved;
        // An interpolated body is left to PlaceDrawnBodies while it moves. On the step in which it
        // comes to rest the final pose is written here, whatever the interpolation, since
        // PlaceDrawnBodies skips it from then on.
        if ((body->GetInterpolation() == Interpolation::None && state.driven) || settle) {
            body->GetTransform().SetPositionAndRotation(state.currPosition, state.currRotation);
            state.version = body->GetTransform().Version();
            // Remembered so that SyncFromScene does not take this write for a move by game code
            // and teleport the body.
            state.written = state.currPosition;
            state.writtenRotation = state.currRotation;
        }
    }
}

// The fraction tells how far the drawn moment lies past the last step. Interpolating draws between
// the last two poses: from 1 to 2 at 0.25 gives 1.25. The other mode runs ahead of the last pose
// by the current velocity.
void PhysicsWorld::PlaceDrawnBodies(float fraction) {
    for (Rigidbody* body : bodies_) {
        BodyState& state = *body->state_;
        if (!state.driven || body->GetInterpolation() == Interpolation::None) continue;
        Transform& transform = body->GetTransform();
        // A new version alone is not enough to skip the body; its pose must also differ from the
        // one written last.
        if (transform.Version() != state.version &&
            (!Near(transform.Position(), state.written) || !Near(transform.Rotation(), state.writtenRotation)))
            continue;  // Moved by game code since: the next step takes it from there.
        Vector3 position;
        Quaternion rotation;
        if (body->GetInterpolation() == Interpolation::Interpolate) {
            position = glm::mix(state.prevPosition, state.currPosition, fraction);
            rotation = glm::slerp(state.prevRotation, state.currRotation, fraction);
        } else {
            float ahead = fraction * Time::FixedDeltaTime();
            position = state.currPosition + FromBullet(state.rigid->getLinearVelocity()) * ahead;
            btVector3 spin = state.rigid->getAngularVelocity() * ahead;
            // The axis is the spin divided by its length, so a spin close to zero keeps the
            // rotation instead of dividing by almost nothing.
            float angle = spin.length();
            rotation = angle > 1e-6f ? glm::angleAxis(angle, FromBullet(spin / angle)) * state.currRotation
                                     : state.currRotation;
        }
        transform.SetPositionAndRotation(position, rotation);
        state.version = transform.Version();
        // Read back from the Transform, so that later checks compare against the very values it
        // returns.
        state.written = transform.Position();
        state.writtenRotation = transform.Rotation();
    }
}

bool PhysicsWorld::Dormant(const PairRecord& pair) const {
    // A pair whose bodies all sleep is not simulated, yet still touches: it is kept without callbacks.
    for (const Ref<Collider>& ref : {pair.colliderA, pair.colliderB}) {
        const Collider* collider = ref.Get();
        // A collider that is gone or no longer placed ends the contact, so Dispatch reports the
        // exit.
        if (!collider || !collider->state_->placed) return false;
        const Rigidbody* body = collider->AttachedRigidbody();
        // A collider without a body does not keep the pair awake, but a kinematic body counts as
        // awake even when it stands still.
        if (body && (body->IsKinematic() || !body->IsSleeping())) return false;
    }
    return true;
}

// Compares the pairs of this step with those of the last one: a pair in both stays, a new one
// enters, a missing one exits unless it is dormant. With (1,2) and (3,4) now and (1,2) and (2,5)
// before, the calls are stay for (1,2), exit for (2,5) and enter for (3,4).
void PhysicsWorld::Dispatch() {
    enum class Kind { Enter, Stay, Exit };
    nextPrevious_.clear();
    auto deliver = [this](Kind kind, PairRecord& pair) {
        for (int side = 0; side < 2; ++side) {
            // The references are looked up again for the second side, because callbacks of the
            // first may have destroyed one of the colliders.
            Collider* self = (side == 0 ? pair.colliderA : pair.colliderB).Get();
            Collider* other = (side == 0 ? pair.colliderB : pair.colliderA).Get();
            if (!self || !other) return;
            if (pair.trigger) {
                NotifyReceivers(*self, [&](Component& c) {
                    // Asked again for each component, since an earlier one may have destroyed the
                    // other collider in its own callback.
                    if (!other->IsAlive()) return;
                    if (kind == Kind::Enter) c.OnTriggerEnter(*other);
                    if (kind == Kind::Stay) c.OnTriggerStay(*other);
                    if (kind == Kind::Exit) c.OnTriggerExit(*other);
                });
                continue;
            }
            Collision collision;
            collision.collider = other;
            collision.rigidbody = other->AttachedRigidbody();
            collision.thisCollider = self;
            // The record is stored as seen from a, so b gets the impulse, the relative velocity
            // and the normals with the opposite sign.
            float sign = side == 0 ? 1.0f : -1.0f;
            // An exit brings no contacts or impulse; a kept pair does not store them.
            if (kind != Kind::Exit) {
                if (side == 0) {
                    collision.contacts = pair.points;
                } else {
                    // The points are copied before they are turned, which leaves the record as it
                    // is; the member buffer keeps its memory between calls.
                    flipped_.assign(pair.points.begin(), pair.points.end());
                    for (ContactPoint& point : flipped_) point.normal = -point.normal;
                    collision.contacts = flipped_;
                }
                collision.impulse = pair.impulse * sign;
                collision.relativeVelocity = pair.relativeVelocity * sign;
            }
            NotifyReceivers(*self, [&](Component& c) {
                if (!other->IsAlive()) return;
                if (kind == Kind::Enter) c.OnCollisionEnter(collision);
                if (kind == Kind::Stay) c.OnCollisionStay(collision);
                if (kind == Kind::Exit) c.OnCollisionExit(collision);
            });
        }
    };
    // Takes over what is needed to recognise the pair and to report its exit later. Points and
    // impulse belong to a single step.
    auto keep = [this](const PairRecord& pair) {
        nextPrevious_.emplace_back();
        PairRecord& kept = nextPrevious_.back();
        kept.a = pair.a;
        kept.b = pair.b;
        kept.colliderA = pair.colliderA;
        kept.colliderB = pair.colliderB;
        kept.trigger = pair.trigger;
    };
    // Walk this step's pairs and the last step's together, both sorted by serials.
    size_t i = 0, j = 0;
    while (i < order_.size() || j < previous_.size()) {
        PairRecord* now = i < order_.size() ? &pool_[order_[i]] : nullptr;
        PairRecord* before = j < previous_.size() ? &previous_[j] : nullptr;
        auto keyOf = [](const PairRecord* pair) { return std::pair(pair->a, pair->b); };
        if (now && (!before || keyOf(now) < keyOf(before))) {
            keep(*now);
            deliver(Kind::Enter, *now);
            ++i;
        } else if (before && (!now || keyOf(before) < keyOf(now))) {
            // Because the pair is kept silently, waking the bodies in contact gives a stay and not
            // a second enter.
            if (Dormant(*before)) {
                keep(*before);
            } else {
                deliver(Kind::Exit, *before);
            }
            ++j;
        } else {
            keep(*now);
            deliver(Kind::Stay, *now);
            ++i;
            ++j;
        }
    }
    // Both lists keep their memory; the old one is cleared at the start of the next Dispatch.
    std::swap(previous_, nextPrevious_);
}

}  // namespace Engine::Detail
