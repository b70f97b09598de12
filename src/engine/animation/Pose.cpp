/*
 * Samples keyframed clips into per-bone local transforms and mixes several such poses by weight.
 * Binding resolves channel names to node indices once, so sampling a frame only walks the matched
 * channels, reads each at the given time and writes into the pose by index. The blender keeps
 * weighted sums between its calls: reset it for the bone count, add the sampled poses, then finish
 * to divide by the total.
 */
#include "engine/animation/Pose.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

// The binding stores pointers into the clip's channel list, so the clip must outlive it and that
// list must not be resized. The root channels stay in the ordinary list too; a caller that wants
// the root left in place has to handle that itself.
ClipBinding BindClip(const ClipData& clip, const ModelData& model, std::string_view rootBone) {
    ClipBinding binding;
    binding.clip = &clip;
    for (const auto& channel : clip.channels) {
        const int bone = model.FindNode(channel.node);
        if (bone < 0) continue;
        binding.channels.push_back({&channel, bone});
        if (channel.node == rootBone && channel.target == ClipChannelData::Target::Position) {
            binding.rootPosition = &channel;
        }
        if (channel.node == rootBone && channel.target == ClipChannelData::Target::Rotation) {
            binding.rootRotation = &channel;
        }
    }
    return binding;
}

namespace {

/// The first key after `time`, which lies strictly inside the keys. Clips are baked at a steady rate, so
/// the search starts where that rate puts `time` and steps to the key; uneven keys fall back to halving.
size_t FirstKeyAfter(const std::vector<float>& times, float time) {
    const size_t last = times.size() - 1;
    const float guess = (time - times.front()) / (times.back() - times.front()) * static_cast<float>(last);
    if (guess >= 0.0f && guess < static_cast<float>(last)) {
        // With keys at 0, 0.25, 0.5, 0.75 and 1, time 0.6 guesses 2.4, so next is 3 and the loop
        // accepts it at once. Stepping cannot leave the array, because the first key lies before
        // the time and the last one after it.
        size_t next = static_cast<size_t>(guess) + 1;
        for (int step = 0; step < 4; ++step) {
            if (times[next - 1] > time) {
                --next;
            } else if (times[next] <= time) {
                ++next;
            } else {
                return next;
            }
        }
    }
    return static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
}

}  // namespace

Vector4 SampleChannel(const ClipChannelData& channel, float time) {
    const auto& times = channel.times;
    if (times.empty()) return Vector4(0.0f);
    if (time <= times.front()) return channel.values.front();
    if (time >= times.back()) return channel.values.back();
    const size_t next = FirstKeyAfter(times, time);
    const size_t previous = next - 1;
    // A stepped channel holds the earlier key until the next is reached; otherwise keys at 1.0 and
    // 1.5 sampled at 1.2 give t = 0.4.
    if (channel.step) return channel.values[previous];
    const float span = times[next] - times[previous];
    const float t = span > 0.0f ? (time - times[previous]) / span : 0.0f;
    const Vector4& a = channel.values[previous];
    const Vector4& b = channel.values[next];
    if (channel.target != ClipChannelData::Target::Rotation) return a + (b - a) * t;
    // Key values hold x, y, z, w, while the quaternion constructor takes w first.
    const Quaternion qa(a.w, a.x, a.y, a.z);
    const Quaternion qb(b.w, b.x, b.y, b.z);
    const Quaternion q = glm::slerp(qa, qb, t);
    return {q.x, q.y, q.z, q.w};
}

float Heading(Quaternion rotation) {
    const Vector3 forward = rotation * Math::Forward;
    return std::atan2(forward.x, forward.z) * Math::Rad2Deg;
}

// Bones without a channel keep what the pose already holds, so fill it beforehand. Indices are not
// checked here: the pose needs an entry for every node of the bound model.
void SampleClip(const ClipBinding& binding, float time, Pose& pose) {
    for (const auto& channel : binding.channels) {
        const Vector4 v = SampleChannel(*channel.data, time);
        BonePose& bone = pose[static_cast<size_t>(channel.bone)];
        switch (channel.data->target) {
            case ClipChannelData::Target::Position:
                bone.position = Vector3(v);
                break;
            case ClipChannelData::Target::Rotation:
                bone.rotation = glm::normalize(Quaternion(v.w, v.x, v.y, v.z));
                break;
            case ClipChannelData::Target::Scale:
                bone.scale = Vector3(v);
                break;
        }
    }
}

void PoseBlender::Reset(size_t bones) {
    sums_.assign(bones, Sum{});
    total_ = 0.0f;
}

void PoseBlender::Add(const Pose& pose, float weight) {
    if (weight <= 0.0f) return;
    const bool first = total_ == 0.0f;
    total_ += weight;
    for (size_t i = 0; i < sums_.size() && i < pose.size(); ++i) {
        Sum& sum = sums_[i];
        const BonePose& bone = pose[i];
        Vector4 q(bone.rotation.x, bone.rotation.y, bone.rotation.z, bone.rotation.w);
        // q and -q are the same rotation, yet summing them would cancel out, so q is flipped onto
        // the side of the running sum.
        if (!first && glm::dot(q, sum.rotation) < 0.0f) q = -q;
        sum.position += bone.position * weight;
        sum.rotation += q * weight;
        sum.scale += bone.scale * weight;
    }
}

void PoseBlender::Finish(Pose& out) const {
    if (total_ <= 0.0f) return;
    // Weights need not add up to 1: positions 0 and 4 with weights 1 and 3 sum to 12, and 12 / 4
    // gives 3.
    const float inverse = 1.0f / total_;
    for (size_t i = 0; i < sums_.size() && i < out.size(); ++i) {
        const Sum& sum = sums_[i];
        out[i].position = sum.position * inverse;
        out[i].scale = sum.scale * inverse;
        const float length = glm::length(sum.rotation);
        if (length > 1e-8f) {
            const Vector4 q = sum.rotation / length;
            out[i].rotation = Quaternion(q.w, q.x, q.y, q.z);
        }
    }
}

}  // namespace Engine
