#pragma once
// Local bone transforms of one model, and sampling clips into them. Internal to the animation area.
#include <vector>
#include "engine/assets/Model.hpp"
#include "engine/math/Math.hpp"

namespace Engine {

struct BonePose {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};
};

/// One pose per bone of a model, by node index.
using Pose = std::vector<BonePose>;

/// A clip's channels matched to a model's bones by name; channels of bones the model lacks are dropped.
struct ClipBinding {
    const ClipData* clip = nullptr;
    struct Channel {
        const ClipChannelData* data;
        int bone;
    };
    std::vector<Channel> channels;
    const ClipChannelData* rootPosition = nullptr;  ///< The root bone's translation channel, if any.
    const ClipChannelData* rootRotation = nullptr;  ///< The root bone's rotation channel, if any.

    float Length() const { return clip ? clip->duration : 0.0f; }
};

ClipBinding BindClip(const ClipData& clip, const ModelData& model, std::string_view rootBone);

/// Writes the bound bones' values at `time` (seconds, clamped to the clip) into `pose`.
void SampleClip(const ClipBinding& binding, float time, Pose& pose);
/// The value of one channel at `time`, clamped to its keys.
Vector4 SampleChannel(const ClipChannelData& channel, float time);
/// Degrees a rotation turns +z about the vertical; positive toward +x.
float Heading(Quaternion rotation);

/// Running weighted blend of poses, so any number of clips mix without extra buffers per clip.
class PoseBlender {
public:
    void Reset(size_t bones);
    /// Adds `pose` with `weight`; rotations are aligned to the first one added so they never cancel.
    void Add(const Pose& pose, float weight);
    /// Writes the blend into `out`; bones that received no weight keep what `out` holds.
    void Finish(Pose& out) const;
    float TotalWeight() const { return total_; }

private:
    struct Sum {
        Vector3 position{0.0f};
        Vector4 rotation{0.0f};
        Vector3 scale{0.0f};
    };
    std::vector<Sum> sums_;
    float total_ = 0.0f;
};

}  // namespace Engine
