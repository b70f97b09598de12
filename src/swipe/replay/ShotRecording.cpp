/*
 * Holds the ball's recorded flight as two lists of equal length, poses and motions, and steps a
 * playback index through them.
 */
#include "swipe/replay/ShotRecording.hpp"

namespace Morwick::Swipe {

void ShotRecording::Begin(Engine::Vector3 spot) {
    posBallReplay = spot;
    ballRecordPosRot.clear();
    ballRecordSpeed.clear();
    capturing_ = true;
}

void ShotRecording::Capture(const BallDataRecord& pose, const BallDataRecord& motion, float nearLimit, bool full) {
    if (!capturing_) return;
    ballRecordPosRot.push_back(pose);
    ballRecordSpeed.push_back(motion);
    // Tested after storing, so the frame that reaches the limit is kept: with a limit of 3, z =
    // 2.8 and 3.1 are both recorded, and nothing after.
    if (pose.speed.z >= nearLimit && !full) capturing_ = false;
}

void ShotPlayback::Start(const ShotRecording& record) {
    // Nothing to show before the first kick.
    playing_ = record.HasShot();
    index_ = 0;
}

std::optional<ShotPlayback::Frame> ShotPlayback::Next(const ShotRecording& record) {
    if (!playing_ || index_ >= record.Poses().size()) {
        playing_ = false;
        return std::nullopt;
    }
    Frame frame{record.Poses()[index_], std::nullopt};
    ++index_;
    if (index_ == record.Poses().size()) {
        frame.release = record.Motions().back();
        playing_ = false;
        index_ = 0;
    }
    return frame;
}

}  // namespace Morwick::Swipe
