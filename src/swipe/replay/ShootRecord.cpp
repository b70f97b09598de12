/*
 * Records the ball and the keeper frame by frame after a kick and plays both records back on
 * request. The shoot event clears the old lists and opens capture, LateUpdate fills them, and the
 * new-turn event ends both capture and playback but keeps the lists. RecordDebug drives a replay:
 * it puts the ball back on its spot, resets the turn, waits, then starts the ball's and the
 * keeper's playback in one step. Each side walks its own record, one entry per rendered frame.
 */
#include "swipe/replay/ShootRecord.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/task/Waits.hpp"
#include "swipe/camera/CameraManager.hpp"
#include "swipe/flow/Drivers.hpp"
#include "swipe/keeper/GoalKeeperHorizontalFly.hpp"
#include "swipe/shot/Shoot.hpp"

namespace Morwick::Swipe {

using Engine::Vector3;

void ShootRecord::Start() {
    turn_ = ShootEvents::EventDidPrepareNewTurn.Connect(this, [this] {
        record_.Stop();
        playback_.Stop();
        // Read again on each new turn, so a changed control limit counts from the next turn on. A
        // limit of -6 gives -0.5 * -6 = 3: capture ends at z = 3.
        ballNearLimit = Shoot::share ? -0.5f * Shoot::share->_ballControlLimit : 1.0f;
    });
    shoot_ = ShootEvents::EventShoot.Connect(this, [this] {
        if (ball) record_.Begin(ball->Position());
    });
}

void ShootRecord::OnDestroy() {
    ShootEvents::EventDidPrepareNewTurn.Disconnect(turn_);
    ShootEvents::EventShoot.Disconnect(shoot_);
}

void ShootRecord::Update() {
    if (!playback_.Playing() || !ball) return;
    auto frame = playback_.Next(record_);
    if (!frame) return;
    ball->SetPosition(frame->pose.speed);
    ball->SetRotation(Engine::Math::Euler(frame->pose.angularSpeed));
    if (frame->release) {
        // Next() has already ended the playback on this frame, so the velocities are written once
        // and later updates leave the ball to physics.
        ball->SetVelocity(frame->release->speed);
        ball->SetAngularVelocity(frame->release->angularSpeed);
    } else {
        ball->SetVelocity(Vector3(0.0f));  // The pose, not physics, moves it meanwhile.
    }
}

void ShootRecord::LateUpdate() {
    if (!record_.Capturing() || !ball) return;
    record_.Capture({ball->Position(), Engine::Math::EulerAngles(ball->Rotation())},
                    {ball->Velocity(), ball->AngularVelocity()}, ballNearLimit, fullRecord);
}

}  // namespace Morwick::Swipe

namespace Morwick::Oruno {

using Engine::Vector3;

void GoalKeeperRecord::Start() {
    if (GoalKeeper::share) {
        _animatorGK = GoalKeeper::share->animator;
        _transGK = &GoalKeeper::share->GetTransform();
    }
    turn_ = ShootEvents::EventDidPrepareNewTurn.Connect(this, [this] { OnPreparedNextTurn(); });
    shoot_ = ShootEvents::EventShoot.Connect(this, [this] { OnShoot(); });
}

void GoalKeeperRecord::OnDestroy() {
    ShootEvents::EventDidPrepareNewTurn.Disconnect(turn_);
    ShootEvents::EventShoot.Disconnect(shoot_);
}

void GoalKeeperRecord::OnShoot() {
    if (shouldReplay) return;  // A replay raises no kick, but be safe against a live shot meanwhile.
    shouldCapture = true;
    // The four lists are cleared and filled together because a replay reads them all with the one
    // _index.
    positionGK.clear();
    boneLeftRecord.clear();
    boneRightRecord.clear();
    _deltaTimeRecord.clear();
    if (_animatorGK) {
        _animatorGK->StartRecording();
        Engine::Log::Info("Start Record time : {}", _animatorGK->RecorderStartTime());
    }
}

// Stops capturing and replaying but leaves the lists alone: RecordDebug resets the turn first and
// replays the shot afterwards.
void GoalKeeperRecord::OnPreparedNextTurn() {
    shouldCapture = false;
    if (_animatorGK) {
        _animatorGK->StopRecording();
        Engine::Log::Info("End Record time : {}", _animatorGK->RecorderStopTime());
    }
    StopReplay();
}

// A missing bone yields a zero position and identity rotation, so the arm lists still grow by one
// entry per frame.
BoneData GoalKeeperRecord::Capture(const ArmSystem& arm) {
    auto one = [](const Engine::Ref<Engine::Transform>& bone) {
        return bone ? PositionRotationData{bone->LocalPosition(), bone->LocalRotation()} : PositionRotationData{};
    };
    return {one(arm.bone1), one(arm.bone2), one(arm.bone3)};
}

// Only local rotations are written; the bones keep the local positions they have.
void GoalKeeperRecord::ApplyBoneRecordedData(const ArmSystem& solver, const BoneData& boneData) {
    if (solver.bone1) solver.bone1->SetLocalRotation(boneData.bone1.rot);
    if (solver.bone2) solver.bone2->SetLocalRotation(boneData.bone2.rot);
    if (solver.bone3) solver.bone3->SetLocalRotation(boneData.bone3.rot);
}

void GoalKeeperRecord::LateUpdate() {
    GoalKeeper* keeper = GoalKeeper::share.Get();
    if (!keeper) return;
    if (shouldCapture) {
        positionGK.push_back(_transGK ? _transGK->Position() : keeper->GetTransform().Position());
        boneLeftRecord.push_back(Capture(keeper->armLeft));
        boneRightRecord.push_back(Capture(keeper->armRight));
        _deltaTimeRecord.push_back(Engine::Time::DeltaTime());
        return;
    }
    if (!shouldReplay) return;
    Engine::Animator* animator = _animatorGK.Get();
    // The time is set before this frame's delta is added. Recorded deltas of 0.02 and 0.03 give
    // playback times 0, 0.02 and 0.05, in step with _index.
    if (animator) animator->playbackTime = _timer;
    if (_index < positionGK.size()) {
        if (_transGK) _transGK->SetPosition(positionGK[_index]);
        ApplyBoneRecordedData(keeper->armLeft, boneLeftRecord[_index]);
        ApplyBoneRecordedData(keeper->armRight, boneRightRecord[_index]);
        _timer += _deltaTimeRecord[_index];
    }
    ++_index;
    const bool timeUp = animator && _timer >= animator->RecorderStopTime();
    // The replay also ends with its record, whatever the animator's own record says.
    if (timeUp || _index >= positionGK.size()) StopReplay();
}

void GoalKeeperRecord::Replay() {
    GoalKeeper* keeper = GoalKeeper::share.Get();
    if (!keeper || positionGK.empty()) return;
    // The keeper, his dive and his root motion are switched off so that they don't compete with
    // the recorded poses. StopReplay() switches the same three on again, so a change here needs
    // its match there.
    keeper->SetEnabled(false);
    if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->SetEnabled(false);
    if (GoalKeeperRootMotion::share) GoalKeeperRootMotion::share->_shouldMove = false;
    if (_animatorGK) _animatorGK->StartPlayback();
    shouldReplay = true;
    _timer = 0.0f;
    _index = 0;
}

void GoalKeeperRecord::StopReplay() {
    GoalKeeper* keeper = GoalKeeper::share.Get();
    // Every new turn calls this, so the old flag decides whether there is anything to undo.
    // Without it the animator would be switched off and on at each turn.
    const bool was = shouldReplay;
    shouldReplay = false;
    if (!keeper || !was) return;
    if (_animatorGK) _animatorGK->StopPlayback();
    keeper->SetEnabled(true);
    if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->SetEnabled(true);
    if (GoalKeeperRootMotion::share) GoalKeeperRootMotion::share->_shouldMove = true;
    // Off for a frame and on again: the animator leaves the played-back pose and takes live control.
    StartRoutine([](Engine::Ref<Engine::Animator> animator) -> Engine::Task<> {
        // The animator comes in as a parameter, which the coroutine keeps in its own frame; a
        // capture would die with the temporary lambda. It is tested after each wait because it may
        // be gone by then.
        co_await Engine::NextFrame();
        co_await Engine::EndOfFrame();
        if (animator) animator->SetEnabled(false);
        co_await Engine::NextFrame();
        co_await Engine::EndOfFrame();
        if (animator) animator->SetEnabled(true);
    }(_animatorGK));
}

}  // namespace Morwick::Oruno

namespace Morwick::Swipe {

using Engine::Vector3;

void RecordDebug::Replay() {
    // Nothing to show before the first kick.
    if (!ShootRecord::share || !ShootRecord::share->Record().HasShot()) return;
    const Vector3 spot = ShootRecord::share->Record().Spot();
    if (Shoot::share) {
        Shoot::share->SetBallPositionX(spot.x);
        Shoot::share->SetBallPositionZ(spot.z);
    }
    if (DemoShoot::share) DemoShoot::share->Reset(false);
    // Covers the delay, when neither record is playing yet. The routine clears it in the same step
    // that starts the playbacks, so Showing() has no gap in between.
    pending_ = true;
    StartRoutine([](Engine::Ref<RecordDebug> self, float seconds) -> Engine::Task<> {
        co_await Engine::GameTime(seconds);
        if (self) self->pending_ = false;
        if (CameraManager::share) CameraManager::share->MoveCameraWhenShoot();
        if (ShootRecord::share) ShootRecord::share->StartReplay();
        if (GoalKeeperRecord::share) GoalKeeperRecord::share->Replay();
    }(this, delay));
}

bool RecordDebug::Showing() const {
    return pending_ || (ShootRecord::share && ShootRecord::share->Replaying()) ||
           (GoalKeeperRecord::share && GoalKeeperRecord::share->Replaying());
}

void RecordDebug::StopReplay() {
    if (ShootRecord::share) ShootRecord::share->StopReplay();
    if (GoalKeeperRecord::share) GoalKeeperRecord::share->StopReplay();
}

}  // namespace Morwick::Swipe
