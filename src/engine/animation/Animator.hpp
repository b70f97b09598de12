#pragma once
// Plays an animator graph on a placed model: on the model's root object, beside its `ModelInstance`.
// Without a model on its object it still runs the graph's parameters, states and events, and poses nothing.
//
// Each frame (the frame's animate pass, after Update and tweens) every active animator advances its states,
// starts and ends transitions, consumes triggers, delivers the events of the clips it crossed, moves the
// root by the clips' root motion, and then, unless `culled`, writes the blended pose into the bone
// transforms and runs look-at and hand IK. States, events and root motion never depend on `culled`; a
// culled animator computes its pose only when asked (`EvaluatePose`, `GetBoneTransform`).
//
// Parameters, states and layers are addressed by name or by `AnimatorController::Hash(name)`. A name the
// graph lacks is ignored by setters (with one warning per name) and reads as 0 / false.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/Pose.hpp"
#include "engine/assets/ModelInstance.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Signal.hpp"

namespace Engine {

/// One event of a clip, as delivered.
struct AnimationEvent {
    std::string_view name;
    float time = 0.0f;  ///< Seconds into the clip.
    std::string_view clip;
    std::string_view state;
    int layer = 0;
};

/// Implemented by components on the animator's object that want its clips' events.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

struct AnimatorStateInfo {
    std::string_view name;  ///< Empty when the layer has no state.
    int nameHash = 0;
    int fullPathHash = 0;  ///< Hash of "Layer.State".
    int tagHash = 0;
    float normalizedTime = 0.0f;  ///< Whole loops count up: 2.25 is a quarter into the third loop.
    float length = 0.0f;          ///< Seconds one pass takes at the state's speed (its own, not the animator's).
    float speed = 1.0f;           ///< State speed times its speed parameter.
    bool loop = false;
    bool IsName(std::string_view state) const { return name == state; }
};

struct AnimatorTransitionInfo {
    std::string_view name;  ///< The transition's name from the graph; empty for unnamed ones and cross-fades.
    int nameHash = 0;
    float normalizedTime = 0.0f;  ///< Progress 0..1.
    float duration = 0.0f;        ///< Seconds.
};

enum class IKGoal : uint8_t { LeftHand, RightHand };

/// Bones the look-at and hand IK drive, by name in the model.
struct AnimatorBones {
    std::string head = "Head";
    std::string neck = "Neck";
    std::string leftUpperArm = "LeftUpperArm", leftLowerArm = "LeftLowerArm", leftHand = "LeftHand";
    std::string rightUpperArm = "RightUpperArm", rightLowerArm = "RightLowerArm", rightHand = "RightHand";
};

class Animator : public Component {
public:
    /// The graph to play; set before the object wakes, or swap later with `SetController`.
    AssetPtr<AnimatorController> controller;
    /// Where clips come from; defaults to the graph's `clips` file, then the model's own clips.
    AssetPtr<ModelData> clips;
    AnimatorBones bones;

    float speed = 1.0f;            ///< Multiplies every state's speed.
    bool unscaledTime = false;     ///< Advance by unscaled time (menus that animate while paused).
    bool applyRootMotion = false;  ///< Move the object by the root bone's x/z travel.
    bool culled = false;           ///< Skip writing the pose each frame; states and events go on.
    /// When set, called each frame instead of applying root motion; read `DeltaPosition` in it.
    std::function<void(Animator&)> onRootMotion;
    /// Called after the pose is written, once per layer, before look-at and IK are applied; set goals in it.
    std::function<void(Animator&, int layer)> onIKPass;
    /// Every event delivered, after the receivers.
    Signal<const AnimationEvent&> events;

    void Awake() override;
    void OnDestroy() override;

    /// Replaces the graph: states restart at their defaults; parameters of the same name and type keep their values.
    void SetController(AssetPtr<AnimatorController> graph);
    bool HasController() const { return bound_; }

    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    float GetFloat(std::string_view name) const;
    float GetFloat(int hash) const;
    int GetInteger(std::string_view name) const;
    int GetInteger(int hash) const;
    bool GetBool(std::string_view name) const;
    bool GetBool(int hash) const;
    int ParameterCount() const;

    /// Jumps to a state now, at `normalizedTime` (0 is the start); no events before that time fire.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = 0, float normalizedTime = 0.0f);
    /// Blends from what plays now to `state` over `duration` seconds, the target starting at `normalizedOffset`.
    void CrossFade(std::string_view state, float duration, int layer = 0, float normalizedOffset = 0.0f);
    void CrossFade(int stateHash, float duration, int layer = 0, float normalizedOffset = 0.0f);

    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    /// The state being blended in; empty info when not in transition.
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    /// The names alone of those two states (empty when there is none), without working out their lengths
    /// from the blend trees: for what asks every frame which clip plays.
    std::string_view CurrentStateName(int layer) const;
    std::string_view NextStateName(int layer) const;
    AnimatorTransitionInfo GetTransitionInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;

    int LayerCount() const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// The root's travel of the last frame in world space (metres).
    Vector3 DeltaPosition() const { return deltaPosition_; }
    /// The root's turn of the last frame about the vertical; the identity unless the graph asks for
    /// `rootRotation` (our clips carry none: they only travel).
    Quaternion DeltaRotation() const { return deltaRotation_; }

    /// A bone of the model by name, posed for this frame even when culled; null when there is none.
    Transform* GetBoneTransform(std::string_view name);
    /// Writes the current pose into the bones now (and runs IK).
    void EvaluatePose();

    void SetLookAtPosition(Vector3 worldPosition) { lookAt_.target = worldPosition; }
    /// Overall weight 0..1; head and neck shares of the turn; clamp: 0 lets the head turn 180°, 1 not at all.
    void SetLookAtWeight(float weight, float headWeight = 1.0f, float neckWeight = 0.3f, float clamp = 0.5f);
    void SetIKPosition(IKGoal goal, Vector3 worldPosition);
    void SetIKRotation(IKGoal goal, Quaternion worldRotation);
    void SetIKPositionWeight(IKGoal goal, float weight);
    void SetIKRotationWeight(IKGoal goal, float weight);
    Vector3 GetIKPosition(IKGoal goal) const { return hands_[static_cast<size_t>(goal)].position; }

    /// Records the pose of every frame from now on, until `StopRecording`.
    void StartRecording();
    void StopRecording();
    bool IsRecording() const { return recording_; }
    /// Recorded seconds: the record starts at 0 and stops at the sum of the recorded frames' times.
    float RecorderStartTime() const { return 0.0f; }
    float RecorderStopTime() const;
    /// Shows the recorded pose at `playbackTime` instead of playing; states do not advance meanwhile.
    void StartPlayback();
    void StopPlayback();
    bool IsPlayingBack() const { return playingBack_; }
    float playbackTime = 0.0f;

    /// One frame of work, `deltaTime` seconds; the frame hook calls it, tests may too.
    void Advance(float deltaTime);
    /// Every live animator, in the order they woke.
    static const std::vector<Animator*>& All();
    /// Whether poses are ever shown (true unless turned off). A program that never draws turns it off, and
    /// every animator that wakes from then on starts `culled`: it poses only when asked, and plays the same.
    static void SetPosesShown(bool shown);

private:
    struct Playback {
        int state = -1;
        double normalized = 0.0;  ///< Unwrapped.
        bool fresh = true;        ///< Events exactly at the start time still fire.
        float length = 0.0f;
    };
    struct Leaf {
        int clip = -1;  ///< Into bindings_.
        float weight = 0.0f;
        float timeScale = 1.0f;
    };
    struct LayerRuntime {
        Playback current;
        Playback next;
        bool inTransition = false;
        float transitionTime = 0.0f;
        float transitionDuration = 0.0f;
        int transitionHash = 0;
        const std::string* transitionName = nullptr;
        float weight = 1.0f;
        std::vector<float> mask;  ///< Per bone, 1 or 0.
    };
    struct Hand {
        Vector3 position{0.0f};
        Quaternion rotation{Math::Identity};
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    struct LookAt {
        Vector3 target{0.0f};
        float weight = 0.0f, head = 1.0f, neck = 0.3f, clamp = 0.5f;
    };
    struct RecordedFrame {
        float time;     ///< Seconds since recording began.
        size_t offset;  ///< Into recordedPoses_.
    };

    bool Bind();
    int Parameter(int hash, std::string_view nameForWarning) const;
    void SetValue(int hash, std::string_view name, float value, AnimatorParameterType type);
    float Value(int hash, std::string_view nameForWarning = {}) const;
    bool ConditionsHold(const AnimatorTransitionDef& transition) const;
    void ConsumeTriggers(const AnimatorTransitionDef& transition);
    const AnimatorStateDef& StateDef(int layer, int state) const;
    void Enter(Playback& playback, int state, float normalizedTime);
    void StartTransition(int layer, int state, float duration, float offset, const AnimatorTransitionDef* from);
    bool TryTransitions(int layer, double previousNormalized);
    void AdvanceLayer(int layer, float deltaTime);
    void AdvancePlayback(int layer, Playback& playback, float deltaTime, float weight);
    int ClipOf(const AnimatorMotionDef& motion) const;
    void BuildMasks(const ModelData& model);
    float StateSpeed(const AnimatorStateDef& state) const;
    void CollectLeaves(const AnimatorMotionDef& motion, float weight, std::vector<Leaf>& out) const;
    float LeavesLength(const std::vector<Leaf>& leaves) const;
    void FireEvents(int layer, const AnimatorStateDef& state, const Leaf& leaf, double from, double to, bool fresh);
    Vector3 RootTravel(const Leaf& leaf, bool loop, double from, double to) const;
    float RootTurn(const Leaf& leaf, bool loop, double from, double to) const;
    void ApplyRootMotion();

    void ComputePose();
    void SamplePlayback(int layer, const Playback& playback, Pose& out, bool additive);
    void WritePose();
    void ApplyIK();
    void ApplyLookAt();
    void ApplyHand(const Hand& hand, int upper, int lower, int end);
    Transform* Node(int bone) const;
    void Record(float deltaTime);
    void ShowPlayback();
    int Bone(std::string_view name) const;

    ModelInstance* instance_ = nullptr;
    AssetPtr<AnimatorController> boundController_;
    AssetPtr<ModelData> boundClips_;
    bool bound_ = false;
    std::vector<ClipBinding> bindings_;
    std::vector<std::pair<const AnimatorMotionDef*, int>> motionClips_;  ///< Sorted by motion, for lookup.
    std::vector<uint8_t> writeMask_;  ///< Per bone: 1 position, 2 rotation, 4 scale, as some clip animates them.
    std::vector<AnimationEventReceiver*> receivers_;
    uint64_t enterCount_ = 0;  ///< Bumped by every state entry, so a receiver's Play wins over the step.
    size_t registry_ = 0;
    std::vector<float> values_;
    std::vector<LayerRuntime> layers_;
    int rootBone_ = -1;
    Vector3 deltaPosition_{0.0f};
    Vector3 rootTravel_{0.0f};
    float rootTurn_ = 0.0f;  ///< Degrees this frame.
    Quaternion deltaRotation_{Math::Identity};
    float recordClock_ = 0.0f;
    mutable std::vector<std::string> warned_;

    Pose rest_;
    Pose scratch_;
    Pose stateA_;
    Pose stateB_;
    Pose layerPose_;
    Pose final_;
    Pose reference_;
    PoseBlender blender_;
    std::vector<Leaf> leaves_;
    mutable std::vector<Leaf> leafScratch_;  ///< For the const state queries.
    bool poseFresh_ = false;

    LookAt lookAt_;
    /// Head, neck, then upper arm, forearm and hand of the left and of the right side; -1 where missing.
    std::array<int, 8> ikBones_{-1, -1, -1, -1, -1, -1, -1, -1};
    Hand hands_[2];

    bool recording_ = false;
    bool playingBack_ = false;
    std::vector<RecordedFrame> recordedFrames_;
    std::vector<BonePose> recordedPoses_;
};

}  // namespace Engine
