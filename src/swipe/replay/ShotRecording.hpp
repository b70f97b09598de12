#pragma once
// A shot's ball flight, frame by frame from the kick until it nears the goal, and its playback: the poses
// first, then the last velocities handed back to physics.
#include <optional>
#include <vector>

#include "engine/math/Math.hpp"
#include "swipe/Namespaces.hpp"

namespace Morwick::Swipe {

/// One frame of the ball, as a pair of vectors: (position, Euler angles in degrees) in the pose list,
/// (velocity, angular velocity) in the velocity list.
struct BallDataRecord {
    Engine::Vector3 speed{0.0f};
    Engine::Vector3 angularSpeed{0.0f};
};

class ShotRecording {
public:
    /// A kick from `spot`: the old record goes.
    void Begin(Engine::Vector3 spot);
    /// Stops capturing (a new turn); the record stays for replays.
    void Stop() { capturing_ = false; }
    /// One frame of flight. Capturing ends by itself once the ball's z reaches `nearLimit`, unless `full`.
    void Capture(const BallDataRecord& pose, const BallDataRecord& motion, float nearLimit, bool full);

    bool Capturing() const { return capturing_; }
    /// A kick has been recorded since the mode began.
    bool HasShot() const { return !ballRecordPosRot.empty(); }
    Engine::Vector3 Spot() const { return posBallReplay; }
    const std::vector<BallDataRecord>& Poses() const { return ballRecordPosRot; }
    const std::vector<BallDataRecord>& Motions() const { return ballRecordSpeed; }

private:
    bool capturing_ = false;
    Engine::Vector3 posBallReplay{0.0f};  ///< The ball's spot at the kick.
    std::vector<BallDataRecord> ballRecordPosRot;
    std::vector<BallDataRecord> ballRecordSpeed;
};

/// Steps through a recording: each frame the next pose, and after the last one the motion to hand on.
class ShotPlayback {
public:
    struct Frame {
        BallDataRecord pose;
        std::optional<BallDataRecord> release;  ///< Set on the last frame: physics carries on from it.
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
