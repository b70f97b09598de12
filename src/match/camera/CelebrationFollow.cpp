// The camera system's goal-celebration mode: it frames the celebrating player in one of three styles.
#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "match/camera/CameraSystem.hpp"

namespace Morwick::MatchEngine::Camera {

namespace Math = Engine::Math;
using Engine::Vector3;

namespace {

constexpr float CelebrationFieldOfView = 60.0f;
// Narrower than the starting view, so the dolly also zooms in as it travels.
constexpr float DollyEndFieldOfView = 40.0f;
constexpr float DollyLength = 4.0f;  ///< Metres the dolly travels along the player's forward axis.
constexpr float OrbitRadius = 3.0f, OrbitHeight = 2.2f, OrbitSpeed = 1.2f;  // m, m, rad/s
constexpr float BobFrequency = 11.0f, BobHeight = 0.03f;                    // rad/s, m

// The projection is clamped to the segment's ends, so a point beyond an end is measured to that
// end. A segment of zero length is treated as the point `a`.
float DistanceToSegment(Vector3 point, Vector3 a, Vector3 b) {
    const Vector3 along = b - a;
    const float length2 = glm::dot(along, along);
    const float t = length2 > 0.0f ? Math::Clamp01(glm::dot(point - a, along) / length2) : 0.0f;
    return Math::Distance(point, a + along * t);
}

/// The dolly runs from behind toward the offset; one that would go through the head starts before his face.
Vector3 DollyStart(Vector3 end) {
    // In the player's own axes. An end of (0, 1.65, 2) would start at z = -2 and pass straight
    // through the head, so z becomes 2.2; an end of (1, 1.65, 2) passes 1 m beside it and keeps
    // -2.
    Vector3 start = end - Vector3(0.0f, 0.0f, DollyLength);
    const Vector3 head(0.0f, CameraSystem::HeadHeight, 0.0f);
    if (DistanceToSegment(head, start, end) < CameraSystem::HeadClearance) start.z = CameraSystem::DollyFrontStart;
    return start;
}

}  // namespace

// Values for all styles are filled in whichever is chosen, and the clock returns to zero, so a
// second call restarts the move.
void CameraSystem::SetCelebrationCamStyle(Engine::Ref<Engine::Transform> newTarget, CelebrationCamStyle style,
                                          Vector3 offset, float duration) {
    celebrationTarget = newTarget;
    // Searched once here rather than each frame.
    celebrationLookAt = newTarget ? newTarget->FindDeep("CameraLookAtTarget") : nullptr;
    isCelebrationFollow = true;
    chosenCamStyle = style;
    staticOffset = offset;
    camMoveDuration = duration;
    camMoveTime = 0.0f;
    dollyStartOffset = DollyStart(offset);
    dollyEndOffset = offset;
}

// No cut is requested, so unless one is already pending the normal follow eases away from the last
// celebration pose.
void CameraSystem::StopCelebrationFollow() {
    celebrationTarget = nullptr;
    celebrationLookAt = nullptr;
    isCelebrationFollow = false;
}

// Needs a live `celebrationTarget`, which `LateUpdate` checks before calling.
void CameraSystem::FollowCelebration() {
    const Engine::Transform& player = *celebrationTarget;
    camMoveTime += Engine::Time::DeltaTime();
    // A duration of zero or less puts the dolly at its end at once. With 2 s, after 0.5 s t is
    // 0.25 and the dolly's field of view is 55 degrees.
    const float t = camMoveDuration > 0.0f ? Math::Clamp01(camMoveTime / camMoveDuration) : 1.0f;
    const Vector3 p = player.Position();
    const Vector3 right = player.Right(), up = player.Up(), forward = player.Forward();
    // Turns an offset in the player's axes into a world point, so the framing turns with him.
    const auto at = [&](Vector3 o) { return p + right * o.x + up * o.y + forward * o.z; };

    Vector3 position;
    float fieldOfView = CelebrationFieldOfView;
    switch (chosenCamStyle) {
        case CelebrationCamStyle::Static:
            position = at(staticOffset);
            // A hand-held sway while he runs; it settles once the celebration clip plays.
            if (!CelebrationAnimStarted) {
                // One sway lasts about 0.57 s and moves the camera 3 cm up and down at most.
                position.y += std::sin(static_cast<float>(Engine::Time::GameTime()) * BobFrequency) * BobHeight;
            }
            break;
        case CelebrationCamStyle::Dolly:
            position = at(Math::Lerp(dollyStartOffset, dollyEndOffset, t));
            fieldOfView = Math::Lerp(CelebrationFieldOfView, DollyEndFieldOfView, t);
            break;
        case CelebrationCamStyle::Orbit:
        default: {
            // Starts at the player's right, reaches his front after about 1.3 s and closes the
            // circle in about 5.2 s; offset and duration play no part.
            const float a = camMoveTime * OrbitSpeed;
            position =
                p + right * (OrbitRadius * std::cos(a)) + up * OrbitHeight + forward * (OrbitRadius * std::sin(a));
            break;
        }
    }
    // Without a look-at child the camera aims one unit above the player's position along his up
    // axis.
    const Vector3 lookAt = celebrationLookAt ? celebrationLookAt->Position() : p + up;
    // Placed directly, with no easing, so the camera jumps to the celebration view on its first
    // frame.
    PlaceCamera(position, Math::LookRotation(lookAt - position), fieldOfView);
}

}  // namespace Morwick::MatchEngine::Camera
