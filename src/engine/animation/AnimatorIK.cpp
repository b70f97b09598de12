// Look-at and hand IK, run on the written pose each frame.
#include <algorithm>

#include "engine/animation/Animator.hpp"
#include "engine/animation/TwoBoneIK.hpp"

namespace Engine {

// Turns the neck and head toward a target and pulls two hands to their goals on top of the written
// pose. The setters store goals and weights clamped to 0..1. ApplyIK then runs the callbacks, the
// look-at and the two arms in that order, reading bones through Node and changing their transforms
// directly. Weights keep their values between calls, so a goal stays active until its weight is
// set back to 0.
void Animator::SetLookAtWeight(float weight, float headWeight, float neckWeight, float clamp) {
    lookAt_.weight = Math::Clamp01(weight);
    lookAt_.head = Math::Clamp01(headWeight);
    lookAt_.neck = Math::Clamp01(neckWeight);
    lookAt_.clamp = Math::Clamp01(clamp);
}

void Animator::SetIKPosition(IKGoal goal, Vector3 worldPosition) {
    hands_[static_cast<size_t>(goal)].position = worldPosition;
}
void Animator::SetIKRotation(IKGoal goal, Quaternion worldRotation) {
    hands_[static_cast<size_t>(goal)].rotation = worldRotation;
}
// Position and rotation are weighted apart, so a hand can reach a point and keep its animated
// turn. With both at 0 ApplyHand leaves the arm alone.
void Animator::SetIKPositionWeight(IKGoal goal, float weight) {
    hands_[static_cast<size_t>(goal)].positionWeight = Math::Clamp01(weight);
}
void Animator::SetIKRotationWeight(IKGoal goal, float weight) {
    hands_[static_cast<size_t>(goal)].rotationWeight = Math::Clamp01(weight);
}

void Animator::ApplyIK() {
    // Callbacks come before the solving, so goals they set count in the same frame.
    if (onIKPass) {
        for (int layer = 0; layer < LayerCount(); ++layer) onIKPass(*this, layer);
    }
    ApplyLookAt();
    ApplyHand(hands_[0], ikBones_[2], ikBones_[3], ikBones_[4]);
    ApplyHand(hands_[1], ikBones_[5], ikBones_[6], ikBones_[7]);
}

// A negative index stands for a bone the rig lacks and gives null, which callers must check.
Transform* Animator::Node(int bone) const {
    return bone >= 0 ? instance_->nodes[static_cast<size_t>(bone)].Get() : nullptr;
}

void Animator::ApplyLookAt() {
    if (lookAt_.weight <= 0.0f) return;
    // Our bones face +z at rest, so a bone's forward is its rotation applied to +z.
    const float limit = (1.0f - lookAt_.clamp) * 180.0f;
    auto turn = [&](int index, float share) {
        Transform* bone = Node(index);
        if (!bone || share <= 0.0f) return;
        const Vector3 forward = bone->Rotation() * Math::Forward;
        const Vector3 toTarget = lookAt_.target - bone->Position();
        // A target on top of the bone gives no direction to turn to.
        if (glm::length(toTarget) < 1e-4f) return;
        Quaternion rotation = Math::FromToRotation(forward, toTarget);
        const float angle = Math::Angle(Math::Identity, rotation);
        // Clamp 0.5 gives a limit of 90 degrees; a target 120 degrees away is followed for 90/120
        // = 0.75 of the arc.
        if (angle > limit && angle > 0.0f) rotation = glm::slerp(Math::Identity, rotation, limit / angle);
        bone->SetRotation(glm::slerp(Math::Identity, rotation, share * lookAt_.weight) * bone->Rotation());
    };
    // Neck first: the head then measures what is left from wherever the neck's turn has put it.
    turn(ikBones_[1], lookAt_.neck);
    turn(ikBones_[0], lookAt_.head);
}

void Animator::ApplyHand(const Hand& hand, int upper, int lower, int end) {
    if (hand.positionWeight <= 0.0f && hand.rotationWeight <= 0.0f) return;
    Transform* ta = Node(upper);
    Transform* tb = Node(lower);
    Transform* tc = Node(end);
    if (!ta || !tb || !tc) return;
    TwoBoneGoal goal;
    goal.position = hand.position;
    goal.rotation = hand.rotation;
    goal.positionWeight = hand.positionWeight;
    goal.rotationWeight = hand.rotationWeight;
    goal.bendHint = -GetTransform().Forward();  // Elbows point behind the figure.
    SolveTwoBoneIK(*ta, *tb, *tc, goal);
}

}  // namespace Engine
