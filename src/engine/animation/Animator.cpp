// The animator's parameters, binding and frame upkeep. States and transitions are in AnimatorStates.cpp,
// the pose in AnimatorPose.cpp, look-at and IK in AnimatorIK.cpp, recording in AnimatorRecorder.cpp.
#include "engine/animation/Animator.hpp"

#include <algorithm>
#include <functional>

#include "engine/assets/Assets.hpp"
#include "engine/log/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"

namespace Engine {

namespace {

// The animators that have woken, shared by the frame pass and `All`. A destroyed one leaves a null
// hole in `animators` until the pass has ended, so the positions being walked do not shift.
struct Registry {
    std::vector<Animator*> animators;
    std::vector<Animator*> live;  ///< `animators` without the holes, rebuilt between frames.
    bool hooked = false;
    bool dirty = false;
    // Read only in `Awake`, where false makes a new animator start culled.
    bool posesShown = true;
};

Registry& Animators() {
    static Registry registry;
    return registry;
}

void AnimateAll() {
    Registry& registry = Animators();
    for (size_t i = 0; i < registry.animators.size(); ++i) {  // Index: animators may wake during the pass.
        Animator* animator = registry.animators[i];
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        animator->Advance(animator->unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
    // Holes are closed only after the walk; erasing during it would move the next animator into a
    // visited place and skip it for a frame.
    if (registry.dirty) {
        std::erase(registry.animators, nullptr);
        registry.dirty = false;
    }
}

/// Only for finding a motion's clip again: the order itself means nothing.
bool MotionOrder(const std::pair<const AnimatorMotionDef*, int>& a, const std::pair<const AnimatorMotionDef*, int>& b) {
    // std::less orders pointers into different arrays consistently, which a bare < does not
    // promise.
    return std::less<const AnimatorMotionDef*>()(a.first, b.first);
}

}  // namespace

// Refills one shared list at each call, so a reference kept from an earlier call changes with the
// next one. An animator destroyed after the call stays in the list until then.
const std::vector<Animator*>& Animator::All() {
    Registry& registry = Animators();
    registry.live.clear();
    for (Animator* animator : registry.animators) {
        if (animator) registry.live.push_back(animator);
    }
    return registry.live;
}

namespace {
constexpr size_t ReservedReceivers = 8;
}

// Affects animators that wake later; those already awake keep their `culled` flag.
void Animator::SetPosesShown(bool shown) { Animators().posesShown = shown; }

void Animator::Awake() {
    receivers_.reserve(ReservedReceivers);  // An animation event in play finds the list's room ready.
    Registry& registry = Animators();
    if (!registry.posesShown) culled = true;
    // The first animator to wake adds the hook, and that one hook advances them all. Adding it per
    // animator would advance each several times a frame.
    if (!registry.hooked) {
        Runtime::AddHook(FrameHook::Animate, AnimateAll);
        registry.hooked = true;
    }
    registry.animators.push_back(this);
    // Without a controller nothing is bound yet. One assigned later is noticed by the comparison
    // with `boundController_` in `Advance`, `SetValue` and `GetBoneTransform`.
    if (controller) SetController(controller);
}

void Animator::OnDestroy() {
    Registry& registry = Animators();
    const auto found = std::find(registry.animators.begin(), registry.animators.end(), this);
    if (found != registry.animators.end()) {
        *found = nullptr;
        registry.dirty = true;
    }
}

// Swaps the graph and carries parameter values over by name and type. A Float "Speed" at 3.5 keeps
// 3.5 even at another index, but starts from its default if the new graph has it as an Int. The
// old values and graph are taken first, because `Bind` overwrites both. States do not carry over:
// each layer enters its default state.
void Animator::SetController(AssetPtr<AnimatorController> graph) {
    std::vector<float> oldValues = values_;
    AssetPtr<AnimatorController> old = boundController_;
    controller = std::move(graph);
    if (!Bind()) return;
    for (size_t i = 0; old && i < old->parameters.size() && i < oldValues.size(); ++i) {
        const AnimatorParameterDef& previous = old->parameters[i];
        const int now = controller->FindParameter(previous.name);
        if (now >= 0 && controller->parameters[static_cast<size_t>(now)].type == previous.type) {
            values_[static_cast<size_t>(now)] = oldValues[i];
        }
    }
}

// Rebuilds all that depends on the graph and the model: rest pose, clip bindings, parameters,
// layers and masks. Returns false only without a controller, and then `bound_` stays false, which
// keeps the leftover data out of use.
bool Animator::Bind() {
    bound_ = false;
    // Recorded even when null, so the comparison made each frame does not bind again and again.
    boundController_ = controller;
    instance_ = Owner().GetComponent<ModelInstance>();
    if (!controller) return false;
    // Without a placed model the graph still runs (states, parameters, events); there is just no pose.
    static const ModelData noModel;
    if (instance_ && !instance_->model) instance_ = nullptr;
    const ModelData& model = instance_ ? *instance_->model : noModel;
    // Clips are taken from the first source that has them: this animator's own, then the graph's
    // named source, then the placed model.
    boundClips_ = clips;
    if (!boundClips_ && !controller->clipSource.empty()) boundClips_ = Assets::Load<ModelData>(controller->clipSource);
    if (!boundClips_ && instance_) boundClips_ = instance_->model;

    const size_t boneCount = model.nodes.size();
    rest_.resize(boneCount);
    for (size_t i = 0; i < boneCount; ++i) {
        rest_[i] = {model.nodes[i].position, model.nodes[i].rotation, model.nodes[i].scale};
    }
    for (Pose* pose : {&scratch_, &stateA_, &stateB_, &layerPose_, &final_, &reference_}) pose->assign(boneCount, {});
    blender_.Reset(boneCount);
    rootBone_ = model.FindNode(controller->rootBone);

    bindings_.clear();
    motionClips_.clear();
    writeMask_.assign(boneCount, 0);
    // The lambda receives itself as an argument because it cannot name itself; this lets it walk
    // nested motions to any depth.
    auto bindMotion = [&](const AnimatorMotionDef& motion, auto& self) -> void {
        if (motion.kind == AnimatorMotionDef::Kind::Clip) {
            const ClipData* clip = boundClips_ ? boundClips_->FindClip(motion.clip) : nullptr;
            if (!clip) Log::Error("{}: no clip \"{}\" for the graph {}", Owner().Name(), motion.clip, controller->name);
            motionClips_.emplace_back(&motion, static_cast<int>(bindings_.size()));
            // A clip that was not found still gets an empty binding, so the index stored just
            // above stays right and the motion plays without channels.
            bindings_.push_back(clip ? BindClip(*clip, model, controller->rootBone) : ClipBinding{});
            for (const auto& channel : bindings_.back().channels) {
                // One bit per kind of channel: position 1, rotation 2, the remaining kind 4. The
                // bits of all clips are joined per bone, so a bone moved by one clip and turned by
                // another ends with 3.
                const uint8_t bit = channel.data->target == ClipChannelData::Target::Position   ? 1
                                    : channel.data->target == ClipChannelData::Target::Rotation ? 2
                                                                                                : 4;
                writeMask_[static_cast<size_t>(channel.bone)] |= bit;
            }
        }
        for (const auto& child : motion.children) self(child, self);
    };
    for (const auto& layer : controller->layers) {
        for (const auto& state : layer.states) bindMotion(state.motion, bindMotion);
    }
    // Sorted for the binary search in `ClipOf`. The keys are addresses of motions inside the
    // controller, so its layers and states must not be moved or resized while bound.
    std::sort(motionClips_.begin(), motionClips_.end(), MotionOrder);

    values_.clear();
    for (const auto& parameter : controller->parameters) values_.push_back(parameter.defaultValue);
    layers_.assign(controller->layers.size(), LayerRuntime{});
    for (size_t i = 0; i < layers_.size(); ++i) {
        // The first layer is the base and starts at full weight whatever the graph says;
        // `SetLayerWeight` refuses to change it.
        layers_[i].weight = i == 0 ? 1.0f : controller->layers[i].weight;
        Enter(layers_[i].current, controller->layers[i].defaultState, 0.0f);
    }
    // Needs the layers assigned above, since it fills the mask stored in each of them.
    BuildMasks(model);
    const std::string* ikNames[] = {&bones.head,     &bones.neck,          &bones.leftUpperArm,  &bones.leftLowerArm,
                                    &bones.leftHand, &bones.rightUpperArm, &bones.rightLowerArm, &bones.rightHand};
    for (size_t i = 0; i < ikBones_.size(); ++i) ikBones_[i] = Bone(*ikNames[i]);
    leaves_.reserve(16);
    leafScratch_.reserve(16);
    // Set last, so a parameter lookup made while binding is under way returns -1.
    bound_ = true;
    poseFresh_ = false;
    return true;
}

// Finds a motion by its address, not by its clip name, so a copy of a motion is not found. The -1
// in the search key plays no part, as the order compares pointers only. A motion of another kind
// than a clip gives -1.
int Animator::ClipOf(const AnimatorMotionDef& motion) const {
    const auto found =
        std::lower_bound(motionClips_.begin(), motionClips_.end(), std::make_pair(&motion, -1), MotionOrder);
    return found != motionClips_.end() && found->first == &motion ? found->second : -1;
}

int Animator::Bone(std::string_view name) const {
    return instance_ && instance_->model ? instance_->model->FindNode(name) : -1;
}

void Animator::BuildMasks(const ModelData& model) {
    const size_t count = model.nodes.size();
    // Climbs from the bone through its parents, so a bone lies within itself. A root of -1, an
    // unknown name, matches nothing because the climb ends below zero.
    auto within = [&](size_t bone, int root) {
        for (int at = static_cast<int>(bone); at >= 0; at = model.nodes[static_cast<size_t>(at)].parent) {
            if (at == root) return true;
        }
        return false;
    };
    // Arms start one bone above the upper arm, so that bone counts as arm too. An unknown upper
    // arm, or one without a parent, gives -1 and the part is skipped.
    auto parentOf = [&](std::string_view name) {
        const int bone = Bone(name);
        return bone >= 0 ? model.nodes[static_cast<size_t>(bone)].parent : -1;
    };
    // Body parts by the subtree each starts; a later entry wins, so hands are cut out of their arms.
    const std::pair<std::string_view, int> parts[] = {{"Head", Bone(bones.neck)},
                                                      {"LeftArm", parentOf(bones.leftUpperArm)},
                                                      {"RightArm", parentOf(bones.rightUpperArm)},
                                                      {"LeftHand", Bone(bones.leftHand)},
                                                      {"RightHand", Bone(bones.rightHand)},
                                                      {"LeftLeg", Bone("LeftUpperLeg")},
                                                      {"RightLeg", Bone("RightUpperLeg")}};
    // Bones that no part claims stay in "Body".
    std::vector<std::string_view> partOf(count, "Body");
    for (const auto& [part, root] : parts) {
        if (root < 0) continue;
        for (size_t b = 0; b < count; ++b) {
            if (within(b, root)) partOf[b] = part;
        }
    }
    for (size_t l = 0; l < layers_.size(); ++l) {
        const AnimatorMaskDef& mask = controller->layers[l].mask;
        std::vector<float>& weights = layers_[l].mask;
        // An empty mask lets the layer reach every bone; otherwise bones start at 0 and are added
        // by part or by subtree. Exclusions run last, so they win over both. A mask of "LeftArm"
        // alone leaves the left hand at 0, since the hand is a part of its own.
        weights.assign(count, mask.Empty() ? 1.0f : 0.0f);
        for (size_t b = 0; b < count; ++b) {
            for (const auto& part : mask.parts) {
                if (partOf[b] == part) weights[b] = 1.0f;
            }
            for (const auto& name : mask.bones) {
                if (within(b, Bone(name))) weights[b] = 1.0f;
            }
            for (const auto& name : mask.excludeBones) {
                if (within(b, Bone(name))) weights[b] = 0.0f;
            }
        }
    }
}

// Index of the parameter, or -1 when unbound or unknown. An unknown one is logged once per
// animator and label, so a call made each frame does not flood the log. A lookup by hash is
// labelled with the number, so the same parameter asked for both ways is logged twice.
int Animator::Parameter(int hash, std::string_view nameForWarning) const {
    if (!bound_) return -1;
    const auto& parameters = controller->parameters;
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].hash == hash) return static_cast<int>(i);
    }
    const std::string name = nameForWarning.empty() ? std::to_string(hash) : std::string(nameForWarning);
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.push_back(name);
        Log::Warning("Animator on {}: the graph {} has no parameter {}", Owner().Name(), controller->name, name);
    }
    return -1;
}

void Animator::SetValue(int hash, std::string_view name, float value, AnimatorParameterType type) {
    // Binds a newly assigned graph first, so the value lands in the new graph's parameters and not
    // in the old ones.
    if (controller != boundController_) SetController(controller);
    const int index = Parameter(hash, name);
    if (index < 0) return;
    const auto actual = controller->parameters[static_cast<size_t>(index)].type;
    // Types are matched by family: Bool with Trigger, Int with Float. Setting a Trigger through
    // `SetBool` passes, while `SetFloat` on a Bool is logged and ignored.
    const bool boolLike = [](AnimatorParameterType t) {
        return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
    }(actual);
    const bool wantBool = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    if (boolLike != wantBool) {
        Log::Warning("Animator on {}: parameter {} is of another type", Owner().Name(),
                     controller->parameters[static_cast<size_t>(index)].name);
        return;
    }
    // Fractions are cut toward zero: `SetFloat` with 2.7 on an Int stores 2.
    if (actual == AnimatorParameterType::Int) value = static_cast<float>(static_cast<int>(value));
    values_[static_cast<size_t>(index)] = value;
}

// An unknown parameter reads as 0, hence false for `GetBool`. Types are not checked on reading:
// `GetInteger` on a Float of 2.7 gives 2.
float Animator::Value(int hash, std::string_view nameForWarning) const {
    const int index = Parameter(hash, nameForWarning);
    return index < 0 ? 0.0f : values_[static_cast<size_t>(index)];
}

void Animator::SetFloat(std::string_view name, float value) {
    SetValue(AnimatorController::Hash(name), name, value, AnimatorParameterType::Float);
}
void Animator::SetFloat(int hash, float value) { SetValue(hash, {}, value, AnimatorParameterType::Float); }
// Integers are stored as floats, which are exact only up to 16777216 in size.
void Animator::SetInteger(std::string_view name, int value) {
    SetValue(AnimatorController::Hash(name), name, static_cast<float>(value), AnimatorParameterType::Int);
}
void Animator::SetInteger(int hash, int value) {
    SetValue(hash, {}, static_cast<float>(value), AnimatorParameterType::Int);
}
void Animator::SetBool(std::string_view name, bool value) {
    SetValue(AnimatorController::Hash(name), name, value ? 1.0f : 0.0f, AnimatorParameterType::Bool);
}
void Animator::SetBool(int hash, bool value) { SetValue(hash, {}, value ? 1.0f : 0.0f, AnimatorParameterType::Bool); }
void Animator::SetTrigger(std::string_view name) {
    SetValue(AnimatorController::Hash(name), name, 1.0f, AnimatorParameterType::Trigger);
}
void Animator::SetTrigger(int hash) { SetValue(hash, {}, 1.0f, AnimatorParameterType::Trigger); }
void Animator::ResetTrigger(std::string_view name) {
    SetValue(AnimatorController::Hash(name), name, 0.0f, AnimatorParameterType::Trigger);
}
void Animator::ResetTrigger(int hash) { SetValue(hash, {}, 0.0f, AnimatorParameterType::Trigger); }
float Animator::GetFloat(std::string_view name) const { return Value(AnimatorController::Hash(name), name); }
float Animator::GetFloat(int hash) const { return Value(hash); }
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(Value(AnimatorController::Hash(name), name));
}
int Animator::GetInteger(int hash) const { return static_cast<int>(Value(hash)); }
bool Animator::GetBool(std::string_view name) const { return Value(AnimatorController::Hash(name), name) != 0.0f; }
bool Animator::GetBool(int hash) const { return Value(hash) != 0.0f; }
// Zero until a graph is bound, so a count taken before that says nothing about the graph.
int Animator::ParameterCount() const { return bound_ ? static_cast<int>(controller->parameters.size()) : 0; }

int Animator::LayerCount() const { return static_cast<int>(layers_.size()); }
int Animator::GetLayerIndex(std::string_view name) const { return bound_ ? controller->FindLayer(name) : -1; }
float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}
// Layer 0 and unknown layers are ignored without a message. The weight is clamped, so 1.5 is
// stored as 1.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && layer < LayerCount()) layers_[static_cast<size_t>(layer)].weight = Math::Clamp01(weight);
}

// One frame: bind a changed graph, step the layers, apply root motion, then pose and record. The
// root travel and turn are cleared before the layers run and read right after them, so they cover
// this frame only.
void Animator::Advance(float deltaTime) {
    if (controller != boundController_) SetController(controller);
    if (!bound_) return;
    // Playback shows recorded frames instead: neither the layers nor root motion run.
    if (playingBack_) {
        ShowPlayback();
        return;
    }
    const float step = deltaTime * speed;
    rootTravel_ = Vector3(0.0f);
    rootTurn_ = 0.0f;
    for (int layer = 0; layer < LayerCount(); ++layer) AdvanceLayer(layer, step);
    ApplyRootMotion();
    poseFresh_ = false;
    // A culled animator keeps its states running but skips the pose; `GetBoneTransform` computes
    // it on demand. Recording needs the pose each frame, culled or not.
    if (!culled || recording_) EvaluatePose();
    if (recording_) Record(deltaTime);
}

void Animator::ApplyRootMotion() {
    deltaPosition_ = Vector3(0.0f);
    deltaRotation_ = Math::Identity;
    // With neither the flag nor a callback the deltas stay at zero and identity, and the object is
    // not moved.
    if (!applyRootMotion && !onRootMotion) return;
    if (rootBone_ >= 0) {
        const Transform* bone = instance_->nodes[static_cast<size_t>(rootBone_)].Get();
        const Transform* space = bone ? bone->Parent() : nullptr;
        // The w of 0 applies the parent's rotation and scale but not its position, since travel is
        // a difference between points. Under a parent scaled by 0.01, a travel of 100 becomes 1.
        deltaPosition_ = space ? Vector3(space->LocalToWorld() * Vector4(rootTravel_, 0.0f)) : rootTravel_;
        if (controller->rootRotation) deltaRotation_ = Math::AngleAxis(rootTurn_, Math::Up);
    }
    // A callback takes over the movement entirely: the transform is not touched here, even with
    // `applyRootMotion` on.
    if (onRootMotion) {
        onRootMotion(*this);
    } else {
        Transform& transform = GetTransform();
        // The turn is multiplied on the left, so it is about the world's up axis and not the
        // object's own.
        transform.SetPositionAndRotation(transform.Position() + deltaPosition_, deltaRotation_ * transform.Rotation());
    }
}

Transform* Animator::GetBoneTransform(std::string_view name) {
    if (controller != boundController_) SetController(controller);
    const int bone = Bone(name);
    if (bone < 0) return nullptr;
    // Brings an outdated pose up to date before handing out the bone. Further calls in the same
    // frame reuse it, until `Advance` or `Bind` clears the mark. During playback the shown pose is
    // left as it is.
    if (bound_ && !poseFresh_ && !playingBack_) EvaluatePose();
    return instance_->nodes[static_cast<size_t>(bone)].Get();
}

// The order matters: IK comes after the write, so it adjusts the pose of this frame and is not
// overwritten by it.
void Animator::EvaluatePose() {
    if (!bound_) return;
    ComputePose();
    WritePose();
    ApplyIK();
    poseFresh_ = true;
}

}  // namespace Engine
