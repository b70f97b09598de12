#pragma once
// A shot's ball flight, frame by frame from the kick until it nears the goal, and its playback: the poses
// first, then the last velocities handed back to physics.
#include <optional>
#include <vector>

#include "engine/math/Math.hpp"
#include "swipe/Namespaces.hpp"

namespace Morwick::Swipe {

struct BallPose {
    Engine::Vector3 position{0.0f};
    Engine::Vector3 euler{0.0f};  ///< Degrees.
};
struct BallMotion {
    Engine::Vector3 velocity{0.0f};
    Engine::Vector3 angularVelocity{0.0f};
};

class ShotRecording {
public:
    /// A kick from `spot`: the old record goes.
    void Begin(Engine::Vector3 spot);
    /// Stops capturing (a new turn); the record stays for replays.
    void Stop() { capturing_ = false; }
    /// One frame of flight. Capturing ends by itself once the ball's z reaches `nearLimit`, unless `full`.
    void Capture(const BallPose& pose, const BallMotion& motion, float nearLimit, bool full);

    bool Capturing() const { return capturing_; }
    /// A kick has been recorded since the mode began.
    bool HasShot() const { return !poses_.empty(); }
    Engine::Vector3 Spot() const { return spot_; }
    const std::vector<BallPose>& Poses() const { return poses_; }
    const std::vector<BallMotion>& Motions() const { return motions_; }

private:
    bool capturing_ = false;
    Engine::Vector3 spot_{0.0f};
    std::vector<BallPose> poses_;
    std::vector<BallMotion> motions_;
};

/// Steps through a recording: each frame the next pose, and after the last one the motion to hand on.
class ShotPlayback {
public:
    struct Frame {
        BallPose pose;
        std::optional<BallMotion> release;  ///< Set on the last frame: physics carries on from it.
    };
    void Start(const ShotRecording& record);
    void Stop() { playing_ = false; }
    bool Playing() const { return playing_; }
    std::optional<Frame> Next(const ShotRecording& record);

private:
    bool playing_ = false;
    size_t index_ = 0;
};

}  // namespace Morwick::Swipe
