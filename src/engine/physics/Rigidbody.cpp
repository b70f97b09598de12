/*
 * Gives a body its settings, velocity, forces and pose on top of a Bullet rigid body that exists
 * from construction, whether or not the body is enabled. Settings are stored in the component and
 * then handed to the physics world through `RefreshBody`. Velocity changes go straight to Bullet,
 * while continuous forces and move targets wait in the shared `BodyState` for the next step.
 * Enabling and disabling add the body to the world and remove it, and pose reads switch between
 * Bullet and the Transform accordingly.
 */
#include "engine/physics/Rigidbody.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/scene/GameObject.hpp"

namespace Engine {

namespace {
uint64_t nextSerial = 1;

/// A value that is not finite would poison Bullet's bounds tree: it is dropped with a warning.
bool Accept(const Rigidbody& body, Vector3 value, const char* what) {
    // One bad component rejects the whole vector, and callers then return with the body's state
    // unchanged.
    if (std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z)) return true;
    Log::Warning("Rigidbody of \"{}\": ignored a {} that is not finite", body.Owner().Name(), what);
    return false;
}
}  // namespace

// The placeholder sphere goes in as the compound's first child, so the shape is not empty before
// any collider attaches.
Rigidbody::Rigidbody() : serial_(nextSerial++), state_(std::make_unique<Detail::BodyState>()) {
    Detail::BodyState& state = *state_;
    state.compound = std::make_unique<btCompoundShape>();
    state.placeholder = std::make_unique<btSphereShape>(0.05f);
    state.compound->addChildShape(btTransform::getIdentity(), state.placeholder.get());
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, state.compound.get(), btVector3(1, 1, 1));
    state.rigid = std::make_unique<btRigidBody>(info);
    state.info.body = this;
    // Bullet keeps this raw address. It stays valid because the `BodyState` sits on the heap for
    // the component's whole life.
    state.rigid->setUserPointer(&state.info);
}

Rigidbody::~Rigidbody() {
    // Must happen while `state_` is alive, since the world lists bodies by raw pointer.
    if (state_->registered) Detail::PhysicsWorld::Get().RemoveBody(*this);
}

void Rigidbody::OnEnable() { Detail::PhysicsWorld::Get().AddBody(*this); }
void Rigidbody::OnDisable() { Detail::PhysicsWorld::Get().RemoveBody(*this); }

void Rigidbody::SetMass(float kilograms) {
    // The floor keeps the mass above zero: `AddForce` divides by it, and Bullet treats zero mass
    // as static.
    mass_ = std::max(kilograms, 1e-6f);
    Detail::PhysicsWorld::Get().RefreshBody(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    Detail::PhysicsWorld::Get().RefreshBody(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    Detail::PhysicsWorld::Get().RefreshBody(*this);
}

void Rigidbody::SetDrag(float perSecond) {
    drag_ = std::max(0.0f, perSecond);
    Detail::PhysicsWorld::Get().RefreshBody(*this);
}

void Rigidbody::SetAngularDrag(float perSecond) {
    angularDrag_ = std::max(0.0f, perSecond);
    Detail::PhysicsWorld::Get().RefreshBody(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    Detail::PhysicsWorld::Get().RefreshBody(*this);
}

Vector3 Rigidbody::Velocity() const { return Detail::FromBullet(state_->rigid->getLinearVelocity()); }

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!Accept(*this, velocity, "velocity")) return;
    // Bullet's factors weigh forces and impulses only: a velocity set here must respect them too.
    state_->rigid->setLinearVelocity(Detail::ToBullet(velocity) * state_->rigid->getLinearFactor());
    // Setting zero does not wake a sleeping body; any other velocity does, unless the body is
    // kinematic.
    if (!kinematic_ && velocity != Vector3(0.0f)) state_->rigid->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const { return Detail::FromBullet(state_->rigid->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!Accept(*this, velocity, "angular velocity")) return;
    state_->rigid->setAngularVelocity(Detail::ToBullet(velocity) * state_->rigid->getAngularFactor());
    if (!kinematic_ && velocity != Vector3(0.0f)) state_->rigid->activate(true);
}

// With mass 2 and a vector of length 6, Force adds 6 N and Acceleration 12 N to the sum for the
// next step, while Impulse adds 3 m/s and VelocityChange 6 m/s at once. The immediate modes go
// through `SetVelocity`, so frozen axes hold and the body wakes.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (kinematic_ || !Accept(*this, force, "force")) return;
    switch (mode) {
        case ForceMode::Force:
            state_->force += force;
            break;
        case ForceMode::Acceleration:
            state_->force += force * mass_;
            break;
        case ForceMode::Impulse:
            SetVelocity(Velocity() + force / mass_);
            break;
        case ForceMode::VelocityChange:
            SetVelocity(Velocity() + force);
            break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (kinematic_ || !Accept(*this, torque, "torque")) return;
    btRigidBody& rigid = *state_->rigid;
    btVector3 t = Detail::ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            state_->torque += torque;
            break;
        case ForceMode::Acceleration:
            // Inverting the inverse inertia tensor gives the inertia in world axes, which turns
            // rad/s² into N·m.
            state_->torque += Detail::FromBullet(rigid.getInvInertiaTensorWorld().inverse() * t);
            break;
        case ForceMode::Impulse:
            SetAngularVelocity(AngularVelocity() + Detail::FromBullet(rigid.getInvInertiaTensorWorld() * t));
            break;
        case ForceMode::VelocityChange:
            SetAngularVelocity(AngularVelocity() + torque);
            break;
    }
}

Vector3 Rigidbody::Position() const {
    // Outside the world no step moves the Bullet body, so the Transform holds the pose.
    if (!state_->registered) return GetTransform().Position();
    return Detail::FromBullet(state_->rigid->getWorldTransform().getOrigin());
}

Quaternion Rigidbody::Rotation() const {
    if (!state_->registered) return GetTransform().Rotation();
    return Detail::FromBullet(state_->rigid->getWorldTransform().getRotation());
}

void Rigidbody::SetPosition(Vector3 position) {
    if (!Accept(*this, position, "position")) return;
    Detail::BodyState& state = *state_;
    // Takes the simulated rotation, not the Transform's, which may be drawn up to a step behind.
    Quaternion rotation = Rotation();
    Detail::PhysicsWorld::Get().Teleport(*this, btTransform(Detail::ToBullet(rotation), Detail::ToBullet(position)));
    GetTransform().SetPositionAndRotation(position, rotation);
    // Read after the write above, so that this change counts as already seen and not as game code
    // moving the Transform.
    state.version = GetTransform().Version();
    state.written = GetTransform().Position();
    state.writtenRotation = GetTransform().Rotation();
    // A pending target would otherwise outlive the teleport. A pending `moveRotation` stays.
    state.movePosition.reset();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    Detail::BodyState& state = *state_;
    Vector3 position = Position();
    rotation = glm::normalize(rotation);
    Detail::PhysicsWorld::Get().Teleport(*this, btTransform(Detail::ToBullet(rotation), Detail::ToBullet(position)));
    GetTransform().SetPositionAndRotation(position, rotation);
    state.version = GetTransform().Version();
    state.written = GetTransform().Position();
    state.writtenRotation = GetTransform().Rotation();
    state.moveRotation.reset();
}

void Rigidbody::MovePosition(Vector3 position) {
    // Only stored here; a second call before the step replaces the first.
    if (Accept(*this, position, "position")) state_->movePosition = position;
}
void Rigidbody::MoveRotation(Quaternion rotation) { state_->moveRotation = glm::normalize(rotation); }

bool Rigidbody::IsSleeping() const {
    return !kinematic_ && state_->registered && state_->rigid->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (kinematic_) return;
    // Cleared first, or the body would carry its old speed on when woken.
    state_->rigid->setLinearVelocity(btVector3(0, 0, 0));
    state_->rigid->setAngularVelocity(btVector3(0, 0, 0));
    state_->rigid->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (!kinematic_) state_->rigid->activate(true);
}

}  // namespace Engine
