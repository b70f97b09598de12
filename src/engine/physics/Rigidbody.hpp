#pragma once
// A body that physics moves (dynamic) or that code moves and that pushes what it meets (kinematic). Its
// colliders are those on its object and on children without a body of their own.
//
// Pose: the body's own pose (`Position`, `Rotation`) is the simulated one, changed only by the steps and by
// the setters here. The object's Transform shows it to the rest of the game: with interpolation, each frame
// shows the pose between the last two steps that matches the frame's time, so motion looks smooth at any
// time scale; game code that moves the Transform of a dynamic body teleports it, and moving the Transform
// of a kinematic body moves it there over the next step, as `MovePosition` does. A velocity, force or
// position that is not finite is ignored with a warning.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {

namespace Detail {
struct BodyState;
class PhysicsWorld;
}  // namespace Detail

enum class ForceMode : uint8_t {
    Force,           ///< N, acting through the whole next step.
    Acceleration,    ///< m/s², acting through the whole next step whatever the mass.
    Impulse,         ///< N·s, now.
    VelocityChange,  ///< m/s, now, whatever the mass.
};

/// Axes that the simulation may not move along or turn about (world axes).
enum class RigidbodyConstraints : uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    FreezeAll = 63,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) == static_cast<uint8_t>(flag);
}

enum class Interpolation : uint8_t {
    None,         ///< The Transform jumps to each step's pose.
    Interpolate,  ///< Between the last two steps: smooth, up to one step behind.
    Extrapolate,  ///< Ahead of the last step along its velocity: no lag, overshoots at impacts.
};

/// Drags a ball to rest while it rolls, at a straight line: our own, since rolling friction bends paths
/// and damping never quite stops. Acts on the horizontal velocity while the body touches a surface that
/// faces up (within 45°, or did less than 0.05 s ago: a rolling ball's contact flickers), and slows the
/// spin with it so that the contact does not push the ball on.
struct RollingResistance {
    float slowBelow = 6.0f;  ///< m/s. Under this speed `slow` applies, at or above it `fast`.
    float slow = 1.5f;       ///< m/s². Higher makes slow ground passes die sooner.
    float fast = 3.4f;       ///< m/s². Higher shortens hard ground shots.
};

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// kg, above 0. The body's centre of mass is its object's origin.
    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    /// 1/s: the velocity falls by this share of itself per second (0 is none).
    float Drag() const { return drag_; }
    void SetDrag(float perSecond);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float perSecond);
    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    Interpolation GetInterpolation() const { return interpolation_; }
    void SetInterpolation(Interpolation interpolation) { interpolation_ = interpolation; }
    const std::optional<RollingResistance>& Rolling() const { return rolling_; }
    void SetRolling(std::optional<RollingResistance> rolling) { rolling_ = rolling; }

    /// m/s, world space. Setting it wakes the body.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    /// rad/s about each world axis.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// About the centre of mass, world axes; N·m, N·m·s, rad/s² or rad/s by mode.
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// The simulated pose.
    Vector3 Position() const;
    Quaternion Rotation() const;
    /// Teleports body and Transform now; nothing in the way is pushed. Handing back the Transform's pose
    /// sets the body back, since that pose is drawn up to a step behind: write only what must change.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    /// A kinematic body glides there over the next step, pushing what it meets; a dynamic one teleports
    /// there at the next step.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Detail::PhysicsWorld;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Interpolation interpolation_ = Interpolation::Interpolate;
    std::optional<RollingResistance> rolling_;
    uint64_t serial_;
    std::unique_ptr<Detail::BodyState> state_;
};

}  // namespace Engine
