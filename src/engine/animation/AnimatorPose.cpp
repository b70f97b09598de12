// The animator's pose: each layer's states sampled and blended, layers stacked, bones written.
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.hpp"

namespace Engine {

namespace {

// Builds the final pose in bone-local space and writes it to the nodes. ComputePose starts from
// the rest pose and goes through the layers in order. SamplePlayback gives it one pose per playing
// state, two during a transition, and the result is laid over final_ by layer weight and bone
// mask. WritePose then copies final_ to the transforms, so it must run after ComputePose. The
// scratch poses and blender_ are shared members, so a sampled result has to be finished before the
// next sampling begins.
float ClipTime(double normalized, float length, bool loop) {
    if (length <= 0.0f) return 0.0f;
    // Subtracting the floor also wraps negative times: with a 2 s clip, 2.25 gives 0.5 s and -0.25
    // gives 1.5 s. Without loop, 2.25 holds the end at 2 s.
    if (loop) return static_cast<float>((normalized - std::floor(normalized)) * length);
    return static_cast<float>(std::clamp(normalized, 0.0, 1.0) * length);
}

// The rotation change is expressed in the reference's own frame, which is why ComputePose
// multiplies it on the right. Scale is a ratio, 2 to 3 giving 1.5; a zero reference scale counts
// as no change.
BonePose Delta(const BonePose& reference, const BonePose& pose) {
    auto ratio = [](float a, float b) { return a != 0.0f ? b / a : 1.0f; };
    return {pose.position - reference.position, glm::normalize(glm::inverse(reference.rotation) * pose.rotation),
            Vector3(ratio(reference.scale.x, pose.scale.x), ratio(reference.scale.y, pose.scale.y),
                    ratio(reference.scale.z, pose.scale.z))};
}

}  // namespace

// Blends the leaves of the state's motion into out, which must already have the size of the rest
// pose. Additive layers get changes instead of absolute poses.
void Animator::SamplePlayback(int layer, const Playback& playback, Pose& out, bool additive) {
    const AnimatorStateDef& state = StateDef(layer, playback.state);
    leaves_.clear();
    CollectLeaves(state.motion, 1.0f, leaves_);
    const size_t boneCount = rest_.size();
    blender_.Reset(boneCount);
    for (const Leaf& leaf : leaves_) {
        const ClipBinding* binding = leaf.clip >= 0 ? &bindings_[static_cast<size_t>(leaf.clip)] : nullptr;
        // Starting from rest gives bones without a channel in this clip a defined value instead of
        // the previous leaf's.
        std::copy(rest_.begin(), rest_.end(), scratch_.begin());
        if (binding && binding->clip)
            SampleClip(*binding, ClipTime(playback.normalized, binding->Length(), state.loop), scratch_);
        if (additive) {
            // Additive clips add what they change from their own first frame.
            std::copy(rest_.begin(), rest_.end(), reference_.begin());
            if (binding && binding->clip) SampleClip(*binding, 0.0f, reference_);
            for (size_t b = 0; b < boneCount; ++b) scratch_[b] = Delta(reference_[b], scratch_[b]);
        }
        blender_.Add(scratch_, leaf.weight);
    }
    if (additive)
        std::fill(out.begin(), out.end(), BonePose{});
    else
        std::copy(rest_.begin(), rest_.end(), out.begin());
    blender_.Finish(out);
}

void Animator::ComputePose() {
    std::copy(rest_.begin(), rest_.end(), final_.begin());
    const size_t boneCount = rest_.size();
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
        // The first layer ignores its set weight, so there is a full base to build on; its mask
        // still applies.
        const float weight = layer == 0 ? 1.0f : runtime.weight;
        if (weight <= 0.0f || runtime.current.state < 0) continue;
        const bool additive =
            controller->layers[static_cast<size_t>(layer)].blending == AnimatorLayerDef::Blending::Additive;
        SamplePlayback(layer, runtime.current, stateA_, additive);
        if (runtime.inTransition) {
            SamplePlayback(layer, runtime.next, stateB_, additive);
            // Progress runs from 0 to 1 over the transition: 0.05 s into 0.2 s weighs the old
            // state 0.75 and the new one 0.25.
            const float progress = Math::Clamp01(runtime.transitionTime / runtime.transitionDuration);
            blender_.Reset(boneCount);
            blender_.Add(stateA_, 1.0f - progress);
            blender_.Add(stateB_, progress);
            std::copy(stateA_.begin(), stateA_.end(), layerPose_.begin());
            blender_.Finish(layerPose_);
        } else {
            std::copy(stateA_.begin(), stateA_.end(), layerPose_.begin());
        }
        for (size_t b = 0; b < boneCount; ++b) {
            const float w = weight * runtime.mask[b];
            if (w <= 0.0f) continue;
            BonePose& target = final_[b];
            const BonePose& source = layerPose_[b];
            if (additive) {
                target.position += source.position * w;
                target.rotation = glm::normalize(target.rotation * glm::slerp(Math::Identity, source.rotation, w));
                // Scale changes are mixed from 1, the neutral factor: 1.5 at weight 0.5 multiplies
                // by 1.25.
                target.scale *= glm::mix(Vector3(1.0f), source.scale, w);
            } else if (w >= 1.0f) {
                target = source;
            } else {
                target.position = glm::mix(target.position, source.position, w);
                target.rotation = glm::slerp(target.rotation, source.rotation, w);
                target.scale = glm::mix(target.scale, source.scale, w);
            }
        }
    }
    if (rootBone_ >= 0) {
        // Clips carry their travel in the root bone. It goes to the object as root motion, or nowhere when
        // code moves the object; either way the hips stay over it, so a run never leaves its body behind.
        BonePose& root = final_[static_cast<size_t>(rootBone_)];
        const BonePose& rest = rest_[static_cast<size_t>(rootBone_)];
        // Height is left as animated, so the bob of a walk survives.
        root.position.x = rest.position.x;
        root.position.z = rest.position.z;
        if (controller->rootRotation) {
            // Undoes the turn away from the rest heading. Multiplying on the left turns about the
            // parent's vertical, so lean and tilt stay in the pose.
            root.rotation =
                Math::AngleAxis(-Math::DeltaAngle(Heading(rest.rotation), Heading(root.rotation)), Math::Up) *
                root.rotation;
        }
    }
}

void Animator::WritePose() {
    for (size_t b = 0; b < final_.size(); ++b) {
        // Bit 1 is position, 2 rotation and 4 scale; a mask of 5 writes position and scale and
        // leaves the rotation to others.
        const uint8_t mask = writeMask_[b];
        if (mask == 0) continue;
        Transform* bone = instance_->nodes[b].Get();
        if (!bone) continue;
        const BonePose& pose = final_[b];
        if ((mask & 3) == 3)
            bone->SetLocalPositionAndRotation(pose.position, pose.rotation);
        else if (mask & 1)
            bone->SetLocalPosition(pose.position);
        else if (mask & 2)
            bone->SetLocalRotation(pose.rotation);
        if (mask & 4) bone->SetLocalScale(pose.scale);
    }
}

}  // namespace Engine
