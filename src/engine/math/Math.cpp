/*
 * Scalar, vector and rotation helpers as free functions that keep no state, so they can be called
 * in any order. A few carry the others: Clamp bounds blend factors and the inputs of acos and
 * asin, and Normalized turns vectors that are too short into an exact zero. The rotation builders
 * test for that zero and fall back to the identity or to another axis. Callers work in degrees;
 * radians appear only around the trigonometric calls.
 */
#include "engine/math/Math.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine::Math {

// The min is applied last, so if low exceeds high the result is high.
float Clamp(float value, float low, float high) { return std::min(std::max(value, low), high); }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. Reversed ends work: a = 10, b = 0, value = 2.5 gives -7.5 /
    // -10 = 0.75.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself lands on it exactly and stops the step from overshooting.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// floor, unlike a truncating remainder, wraps negatives upward: t = -30 with length 360 gives -30
// + 360 = 330. The clamp absorbs rounding, and a tiny negative t can still come out as length
// itself.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float DeltaAngle(float current, float target) {
    // From 350 to 10 the raw difference -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20. An exact half turn stays +180.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
float Round(float value) { return std::nearbyint(value); }  // The default rounding mode sends halves to even.
int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 near 1000, but never drops below
    // 1e-6, so values near zero can still match.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}

Vector3 Normalized(Vector3 v) {
    float length = glm::length(v);
    // The fallback is exactly zero because the rotation functions below compare against it with
    // ==.
    return length > NormalizeEpsilon ? v / length : Vector3(0.0f);
}

Vector2 Normalized(Vector2 v) {
    float length = glm::length(v);
    return length > NormalizeEpsilon ? v / length : Vector2(0.0f);
}

float Magnitude(Vector3 v) { return glm::length(v); }
float SqrMagnitude(Vector3 v) { return glm::dot(v, v); }
float Distance(Vector3 a, Vector3 b) { return glm::length(b - a); }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Clamp01(t); }
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Color Lerp(Color a, Color b, float t) { return a + (b - a) * Clamp01(t); }

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 delta = target - current;
    float distance = glm::length(delta);
    // The zero test matters when maxDistance is negative: it prevents a division by zero below.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    float sqr = glm::dot(normal, normal);
    if (sqr < 1e-12f) return v;
    // Dividing by the squared length lets normal have any length: v = (1, 2, 3) with normal (0, 2,
    // 0) subtracts normal * (4 / 4), leaving (1, 0, 3).
    return v - normal * (glm::dot(v, normal) / sqr);
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float length = glm::length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

float Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
    return std::acos(Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f)) * Rad2Deg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float angle = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

float Angle(Vector2 from, Vector2 to) { return Angle(Vector3(from, 0.0f), Vector3(to, 0.0f)); }

float SignedAngle(Vector2 from, Vector2 to) {
    float angle = Angle(from, to);
    return from.x * to.y - from.y * to.x < 0.0f ? -angle : angle;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    Vector3 unit = Normalized(axis);
    if (unit == Vector3(0.0f)) return Identity;
    return glm::angleAxis(degrees * Deg2Rad, unit);
}

Quaternion Euler(float pitch, float yaw, float roll) {
    // The rightmost factor acts first. EulerAngles inverts exactly this order, so the two must
    // change together.
    return AngleAxis(yaw, Up) * AngleAxis(pitch, Right) * AngleAxis(roll, Forward);
}

Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 EulerAngles(Quaternion q) {
    // Inverse of yaw * pitch * roll: read pitch from the rotated forward, then yaw and roll.
    Vector3 forward = q * Forward;
    Vector3 up = q * Up;
    // Roll leaves +z where it is, so forward.y is -sin(pitch) whatever the other two angles are.
    float pitch = std::asin(Clamp(-forward.y, -1.0f, 1.0f));
    float yaw, roll;
    if (std::abs(forward.y) < 0.9999f) {
        yaw = std::atan2(forward.x, forward.z);
        Vector3 right = q * Right;
        // right.y and up.y are sin(roll) and cos(roll), both scaled by cos(pitch), which is
        // positive here and so cancels in atan2.
        roll = std::atan2(right.y, up.y);
    } else {  // Looking straight up or down: fold roll into yaw.
        Vector3 right = q * Right;
        // Forward has almost no horizontal part here, so the heading comes from right, which is
        // (cos yaw, 0, -sin yaw) when roll is zero.
        yaw = std::atan2(-right.z, right.x);
        roll = 0.0f;
    }
    auto wrap = [](float radians) { return Repeat(radians * Rad2Deg, 360.0f); };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    Vector3 z = Normalized(forward);
    if (z == Vector3(0.0f)) return Identity;
    Vector3 x = Normalized(glm::cross(up, z));
    // up is zero or parallel to forward, so another reference is needed; world up serves unless
    // forward itself is nearly vertical.
    if (x == Vector3(0.0f)) x = Normalized(glm::cross(std::abs(z.y) < 0.99f ? Up : Forward, z));
    Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = Normalized(from), b = Normalized(to);
    if (a == Vector3(0.0f) || b == Vector3(0.0f)) return Identity;
    float cosine = glm::dot(a, b);
    if (cosine < -0.999999f) {  // Opposite: turn half round any axis at right angles to both.
        Vector3 axis = Normalized(glm::cross(Right, a));
        if (axis == Vector3(0.0f)) axis = Normalized(glm::cross(Up, a));
        return glm::angleAxis(Pi, axis);
    }
    Vector3 axis = glm::cross(a, b);
    // s equals 2 cos(angle / 2), and the cross product has length sin(angle), so dividing it by s
    // leaves sin(angle / 2). For a right angle s is 1.414 and w is 0.707. The branch above keeps s
    // away from zero.
    float s = std::sqrt((1.0f + cosine) * 2.0f);
    return glm::normalize(Quaternion(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    // Rotations less than about 0.16 degrees apart count as equal, which makes RotateTowards
    // finish on its target.
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Rad2Deg;
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vector3 Rotate(Quaternion q, Vector3 v) { return q * v; }

Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4 m = glm::mat4_cast(rotation);
    // Scaling the columns of the rotation applies scale before rotation; the translation is
    // written afterwards and stays unscaled.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1.0f);
    return m;
}

}  // namespace Engine::Math
