#pragma once
// Vectors, rotations and the scalar helpers every module shares.
//
// Space is metres, y up and left-handed: looking along +z, +x is to the right. Positive yaw turns +z
// toward +x, positive pitch looks down, and Euler angles (degrees) apply roll, then pitch, then yaw.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;  ///< Stored (w, x, y, z); the identity is Quaternion(1, 0, 0, 0).
using Matrix4 = glm::mat4;     ///< Column-major; a point is transformed as M * (p, 1).
using Color = glm::vec4;       ///< Linear RGBA, each 0 to 1.

namespace Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
/// Vectors no longer than this normalise to zero.
inline constexpr float NormalizeEpsilon = 1e-5f;

inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Left{-1, 0, 0};
inline constexpr Quaternion Identity{1, 0, 0, 0};

float Clamp(float value, float low, float high);
float Clamp01(float value);
/// Blends a to b by t clamped to 0..1.
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
/// Where value lies between a and b, clamped to 0..1; 0 when a equals b.
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
/// The shortest signed difference between two angles in degrees, in -180..180.
float DeltaAngle(float current, float target);
float Repeat(float t, float length);
float Sign(float value);  ///< 1 for zero and above, -1 below.
/// Rounds to the nearest whole number, halves to the even neighbour.
float Round(float value);
int RoundToInt(float value);
bool Approximately(float a, float b);

Vector3 Normalized(Vector3 v);
Vector2 Normalized(Vector2 v);
float Magnitude(Vector3 v);
float SqrMagnitude(Vector3 v);
float Distance(Vector3 a, Vector3 b);
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
Color Lerp(Color a, Color b, float t);
/// Unsigned angle between two directions in degrees, 0..180; 0 when either is zero.
float Angle(Vector3 from, Vector3 to);
/// Angle from `from` to `to` in degrees, signed by the turn about `axis`: from +z to +x about +y is +90.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
float Angle(Vector2 from, Vector2 to);
float SignedAngle(Vector2 from, Vector2 to);  ///< Counter-clockwise positive, as on screen.

Quaternion Euler(Vector3 degrees);  ///< x pitch, y yaw, z roll.
Quaternion Euler(float pitch, float yaw, float roll);
Vector3 EulerAngles(Quaternion q);  ///< Degrees, each 0..360.
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The rotation that turns +z to `forward` and +y as near `up` as it can; identity for a zero forward.
Quaternion LookRotation(Vector3 forward, Vector3 up = Up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
float Angle(Quaternion a, Quaternion b);
Vector3 Rotate(Quaternion q, Vector3 v);

Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace Math
}  // namespace Engine
