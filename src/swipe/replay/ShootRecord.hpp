#pragma once
// Records each shot frame by frame and shows it again on request: the ball's flight pose by pose, then
// handed back to physics; the keeper's place, arms and animation played back beside it.
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Signal.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/keeper/GoalKeeper.hpp"
#include "swipe/replay/ShotRecording.hpp"

namespace Engine {
class Animator;
class Rigidbody;
}  // namespace Engine

namespace Morwick::Swipe {

class ShootRecord : public Engine::Component {
public:
    static inline Engine::Ref<ShootRecord> share;
    Engine::Ref<Engine::Rigidbody> ball;
    bool fullRecord = false;  ///< Record the whole flight, not only until it nears the goal.

    void Awake() override { share = this; }
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void StartReplay() { playback_.Start(record_); }
    void StopReplay() { playback_.Stop(); }
    bool Replaying() const { return playback_.Playing(); }
    const ShotRecording& Record() const { return record_; }

private:
    ShotRecording record_;
    ShotPlayback playback_;
    float ballNearLimit = 1.0f;  ///< Recording stops once the ball's z reaches it.
    Engine::Connection turn_ = 0, shoot_ = 0;
};

}  // namespace Morwick::Swipe

namespace Morwick::Oruno {

struct PositionRotationData {
    Engine::Vector3 pos{0.0f};
    Engine::Quaternion rot{Engine::Math::Identity};
};
struct BoneData {
    PositionRotationData bone1, bone2, bone3;
};

class GoalKeeperRecord : public Engine::Component {
public:
    static inline Engine::Ref<GoalKeeperRecord> share;

    void Awake() override { share = this; }
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Replay();
    void StopReplay();
    bool Replaying() const { return shouldReplay; }
    size_t RecordedFrames() const { return positionGK.size(); }

private:
    static BoneData Capture(const ArmSystem& arm);
    static void ApplyBoneRecordedData(const ArmSystem& solver, const BoneData& boneData);
    void OnShoot();
    void OnPreparedNextTurn();

    Engine::Ref<Engine::Animator> _animatorGK;
    Engine::Ref<Engine::Transform> _transGK;
    bool shouldCapture = false;
    bool shouldReplay = false;
    std::vector<Engine::Vector3> positionGK;
    std::vector<BoneData> boneLeftRecord, boneRightRecord;
    std::vector<float> _deltaTimeRecord;
    float _timer = 0.0f;
    size_t _index = 0;
    Engine::Connection turn_ = 0, shoot_ = 0;
};

}  // namespace Morwick::Oruno

namespace Morwick::Swipe {

/// The replay buttons: the same spot again, then after a second the recorded flight.
class RecordDebug : public Engine::Component {
public:
    static inline Engine::Ref<RecordDebug> share;
    float delay = 1.0f;  ///< s of game time between the new turn and the replay.
    void Awake() override { share = this; }
    void Replay();
    void StopReplay();
    /// A replay is about to start or on screen: the computer's next shot waits for its end.
    bool Showing() const;

private:
    bool pending_ = false;
};

}  // namespace Morwick::Swipe
