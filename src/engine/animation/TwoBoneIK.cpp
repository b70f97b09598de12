/*
 * Bends a three-joint chain toward a goal in closed form, without iterating. It fixes the middle
 * joint's angle from the distance to the goal, swings the whole chain from the upper joint, and
 * turns the end last, because both earlier steps carry the end along.
 */
#include "engine/animation/TwoBoneIK.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.hpp"

namespace Engine {

void SolveTwoBoneIK(Transform& upper, Transform& middle, Transform& end, const TwoBoneGoal& goal) {
    const float weight = Math::Clamp01(goal.positionWeight);
    if (weight > 0.0f) {
        const Vector3 a = upper.Position();
        const Vector3 b = middle.Position();
        const Vector3 c = end.Position();
        const Vector3 target = glm::mix(c, goal.position, weight);
        const float lab = glm::length(b - a);
        const float lbc = glm::length(c - b);
        if (lab > 1e-6f && lbc > 1e-6f) {
            // Kept just inside what the bones can form: lengths 0.3 and 0.25 allow 0.0501 to
            // 0.5499.
            const float reach = std::clamp(glm::length(target - a), std::abs(lab - lbc) + 1e-4f, lab + lbc - 1e-4f);
            Vector3 normal = glm::cross(b - a, c - b);
            if (glm::length(normal) < 1e-6f * lab * lbc) normal = glm::cross(goal.bendHint, b - a);
            if (glm::length(normal) > 1e-9f) {
                normal = glm::normalize(normal);
                // First set the middle joint's inner angle for the reach, then swing the chain onto the goal.
                const float inner0 =
                    std::acos(std::clamp(glm::dot(glm::normalize(a - b), glm::normalize(c - b)), -1.0f, 1.0f));
                // Law of cosines: bones 3 and 4 with reach 5 give acos(0), a right angle.
                const float inner1 =
                    std::acos(std::clamp((lab * lab + lbc * lbc - reach * reach) / (2.0f * lab * lbc), -1.0f, 1.0f));
                middle.SetRotation(glm::angleAxis(inner0 - inner1, normal) * middle.Rotation());
                // Read the end again here, since turning the middle joint has just moved it.
                const Vector3 reached = end.Position() - a;
                const Vector3 wanted = target - a;
                if (glm::length(reached) > 1e-6f && glm::length(wanted) > 1e-6f) {
                    upper.SetRotation(Math::FromToRotation(reached, wanted) * upper.Rotation());
                }
            }
        }
    }
    if (goal.rotationWeight > 0.0f) {
        end.SetRotation(glm::slerp(end.Rotation(), goal.rotation, Math::Clamp01(goal.rotationWeight)));
    }
}

}  // namespace Engine
