// Recording the pose frame by frame, and showing a recorded pose at a given time.
#include <algorithm>

#include "engine/animation/Animator.hpp"

namespace Engine {

// Stores bone transforms frame by frame and shows them again at playbackTime. Record appends a
// time and an offset to recordedFrames_ and one pose per node to the flat recordedPoses_, and
// ShowPlayback mixes the two frames around the wanted time. Starting a recording drops the
// previous one, while stopping keeps it for playback.
void Animator::StartRecording() {
    recordedFrames_.clear();
    recordedPoses_.clear();
    recordClock_ = 0.0f;
    recording_ = true;
}

void Animator::StopRecording() { recording_ = false; }

float Animator::RecorderStopTime() const { return recordedFrames_.empty() ? 0.0f : recordedFrames_.back().time; }

// Ends a running recording first, so that playback does not add to the frames it shows.
void Animator::StartPlayback() {
    if (recording_) StopRecording();
    playingBack_ = true;
    playbackTime = 0.0f;
}

void Animator::StopPlayback() {
    playingBack_ = false;
    // The bones still hold a recorded pose, so the computed one no longer counts as current.
    poseFresh_ = false;
}

void Animator::Record(float deltaTime) {
    // Reads the bones back rather than the blend, so IK and code that moved bones are in the record.
    if (!instance_) return;
    // The first frame stays at time 0 whatever its step, so a recording starts at 0.
    if (!recordedFrames_.empty()) recordClock_ += deltaTime;
    recordedFrames_.push_back({recordClock_, recordedPoses_.size()});
    for (const auto& node : instance_->nodes) {
        const Transform* bone = node.Get();
        // A missing bone still takes a slot; otherwise offset + i would point at the wrong bone.
        recordedPoses_.push_back(bone ? BonePose{bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()}
                                      : BonePose{});
    }
}

void Animator::ShowPlayback() {
    if (recordedFrames_.empty() || !instance_) return;
    const float time = std::clamp(playbackTime, 0.0f, RecorderStopTime());
    const auto after = std::upper_bound(recordedFrames_.begin(), recordedFrames_.end(), time,
                                        [](float t, const RecordedFrame& frame) { return t < frame.time; });
    // With frames at 0, 0.1 and 0.2 s, a time of 0.15 picks frames 1 and 2 and t = 0.5. At the
    // stop time upper_bound gives the end, so the index is held to the last frame.
    const size_t next = std::min(static_cast<size_t>(after - recordedFrames_.begin()), recordedFrames_.size() - 1);
    const size_t previous = next > 0 ? next - 1 : 0;
    const RecordedFrame& a = recordedFrames_[previous];
    const RecordedFrame& b = recordedFrames_[next];
    const float span = b.time - a.time;
    // Two frames with the same time, or a single frame, have no span to divide by.
    const float t = span > 0.0f ? std::clamp((time - a.time) / span, 0.0f, 1.0f) : 0.0f;
    const size_t count = instance_->nodes.size();
    for (size_t i = 0; i < count; ++i) {
        Transform* bone = instance_->nodes[i].Get();
        if (!bone) continue;
        const BonePose& pa = recordedPoses_[a.offset + i];
        const BonePose& pb = recordedPoses_[b.offset + i];
        bone->SetLocalPositionAndRotation(glm::mix(pa.position, pb.position, t),
                                          glm::slerp(pa.rotation, pb.rotation, t));
        bone->SetLocalScale(glm::mix(pa.scale, pb.scale, t));
    }
}

}  // namespace Engine
