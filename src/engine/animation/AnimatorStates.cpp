// States, transitions, blend weights, events and root travel of the animator.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/animation/Animator.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/GameObject.hpp"

namespace Engine {

namespace {
// Moves each layer's states forward in time and decides when they change. AdvanceLayer steps the
// playing state, or both states of a transition, through AdvancePlayback, which also gathers root
// motion and fires events; outside a transition it then tries the graph's transitions. Play and
// CrossFade enter states from code through the same StartTransition. Since event receivers may
// call them in the middle of a step, each Enter raises enterCount_, and code that fires events
// compares it before and after to learn whether its state still stands. Blend trees are flattened
// into weighted leaves before use.
constexpr size_t MaxBlendChildren = 32;
constexpr int MaxLoopsPerFrame = 1000;  ///< Bounds event work for a tiny clip at a huge speed.
}  // namespace

const AnimatorStateDef& Animator::StateDef(int layer, int state) const {
    return controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
}

// The product may be 0, which holds the state still, or negative, which plays it backwards.
float Animator::StateSpeed(const AnimatorStateDef& state) const {
    const float multiplier = state.speedParameter >= 0 ? values_[static_cast<size_t>(state.speedParameter)] : 1.0f;
    return state.speed * multiplier;
}

// Marks the playback fresh so that events lying exactly on the start time fire on its first step.
// The count rises even when the same state is entered again, which comparing state indices would
// miss.
void Animator::Enter(Playback& playback, int state, float normalizedTime) {
    playback.state = state;
    playback.normalized = normalizedTime;
    playback.fresh = true;
    playback.length = 0.0f;
    ++enterCount_;
}

// An empty list holds, so a transition may depend on its exit time alone. Ints, bools and triggers
// are compared as the floats they are stored as.
bool Animator::ConditionsHold(const AnimatorTransitionDef& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        const float value = values_[static_cast<size_t>(condition.parameter)];
        bool holds = false;
        switch (condition.mode) {
            case AnimatorCondition::Mode::If:
                holds = value != 0.0f;
                break;
            case AnimatorCondition::Mode::IfNot:
                holds = value == 0.0f;
                break;
            case AnimatorCondition::Mode::Greater:
                holds = value > condition.threshold;
                break;
            case AnimatorCondition::Mode::Less:
                holds = value < condition.threshold;
                break;
            case AnimatorCondition::Mode::Equals:
                holds = value == condition.threshold;
                break;
            case AnimatorCondition::Mode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Runs only for a transition that is taken, so a trigger stays set while it waits for an exit time
// or another condition. Values are shared by the layers, so once cleared here it is gone for the
// others too.
void Animator::ConsumeTriggers(const AnimatorTransitionDef& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        if (controller->parameters[static_cast<size_t>(condition.parameter)].type == AnimatorParameterType::Trigger) {
            values_[static_cast<size_t>(condition.parameter)] = 0.0f;
        }
    }
}

// A null from means the call came from code: the transition then has hash 0 and no name.
void Animator::StartTransition(int layer, int state, float duration, float offset, const AnimatorTransitionDef* from) {
    LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    // With no duration there is nothing to fade, and progress would divide by zero; the state is
    // replaced at once and a running transition is dropped.
    if (duration <= 0.0f) {
        runtime.inTransition = false;
        Enter(runtime.current, state, offset);
        return;
    }
    // When a transition is already running, its target is replaced and the fade starts again from
    // the current state.
    Enter(runtime.next, state, offset);
    runtime.inTransition = true;
    runtime.transitionTime = 0.0f;
    runtime.transitionDuration = duration;
    runtime.transitionHash = from ? from->nameHash : 0;
    // Points into the controller's own data, so the controller must outlive the transition.
    runtime.transitionName = from ? &from->name : nullptr;
}

// Takes the first transition that fits, any-state ones before the state's own, so list order is
// priority. previousNormalized is the time before this step and is needed to see an exit time
// being crossed.
bool Animator::TryTransitions(int layer, double previousNormalized) {
    const AnimatorLayerDef& def = controller->layers[static_cast<size_t>(layer)];
    const Playback& current = layers_[static_cast<size_t>(layer)].current;
    const AnimatorStateDef& state = StateDef(layer, current.state);
    const double now = current.normalized;
    auto exitReached = [&](const AnimatorTransitionDef& transition) {
        if (!transition.hasExitTime) return true;
        const double exit = transition.exitTime;
        // Without looping the exit stays reached, so conditions that come true later still let the
        // transition start.
        if (!state.loop) return now >= exit;
        // On a loop the exit comes round once per cycle: take it where the step crossed it.
        return now >= exit && std::floor(previousNormalized - exit) < std::floor(now - exit);
    };
    auto take = [&](const AnimatorTransitionDef& transition) {
        ConsumeTriggers(transition);
        // A share of 0.25 on a state 2 s long gives 0.5 s. The length must be read before
        // StartTransition, which may reset current.
        const float duration =
            transition.fixedDuration ? transition.duration : transition.duration * std::max(current.length, 0.0f);
        StartTransition(layer, transition.target, duration, transition.offset, &transition);
        return true;
    };
    for (const AnimatorTransitionDef& transition : def.anyState) {
        if (transition.target == current.state && !transition.canTransitionToSelf) continue;
        if (exitReached(transition) && ConditionsHold(transition)) return take(transition);
    }
    for (const AnimatorTransitionDef& transition : state.transitions) {
        if (exitReached(transition) && ConditionsHold(transition)) return take(transition);
    }
    return false;
}

// Steps one layer. While a transition runs, the graph's transitions are not tried, so only Play or
// CrossFade can cut it short.
void Animator::AdvanceLayer(int layer, float deltaTime) {
    LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    if (runtime.current.state < 0) return;
    if (runtime.inTransition) {
        // Taken before the time moves on, so the first step of a transition gives the new state no
        // share of the root motion.
        const float progress = Math::Clamp01(runtime.transitionTime / runtime.transitionDuration);
        const uint64_t entered = enterCount_;
        AdvancePlayback(layer, runtime.current, deltaTime, 1.0f - progress);
        // Events of the current state may have entered another state; next would then be a new
        // playback that should not be stepped with the old progress.
        if (entered == enterCount_ && runtime.inTransition) AdvancePlayback(layer, runtime.next, deltaTime, progress);
        if (entered != enterCount_ || !runtime.inTransition) return;
        runtime.transitionTime += deltaTime;
        if (runtime.transitionTime >= runtime.transitionDuration) {
            // The copy carries time and freshness over, so the target plays on from where the fade
            // left it.
            runtime.current = runtime.next;
            runtime.inTransition = false;
        }
        return;
    }
    // Kept because AdvancePlayback overwrites it and the exit-time test needs both ends of the
    // step.
    const double before = runtime.current.normalized;
    const uint64_t entered = enterCount_;
    AdvancePlayback(layer, runtime.current, deltaTime, 1.0f);
    if (entered == enterCount_) TryTransitions(layer, before);  // A receiver's Play or CrossFade stands.
}

// The weight is this playback's share of a transition and scales root motion alone; events fire
// from both states of a transition.
void Animator::AdvancePlayback(int layer, Playback& playback, float deltaTime, float weight) {
    const AnimatorStateDef& state = StateDef(layer, playback.state);
    leaves_.clear();
    CollectLeaves(state.motion, 1.0f, leaves_);
    playback.length = LeavesLength(leaves_);
    const double from = playback.normalized;
    // Time is counted in lengths and not wrapped, so the whole part is the number of passes: 0.5 s
    // at speed 2 in a 4 s state adds 0.25.
    if (playback.length > 0.0f)
        playback.normalized += static_cast<double>(deltaTime * StateSpeed(state) / playback.length);
    const double to = playback.normalized;
    const bool fresh = playback.fresh;
    // Cleared before events fire, so a receiver that enters a state again leaves its new mark
    // standing.
    playback.fresh = false;

    // Root motion comes from the first layer alone. It is added up, so both halves of a transition
    // contribute by their weights.
    if (layer == 0) {
        for (const Leaf& leaf : leaves_) {
            rootTravel_ += RootTravel(leaf, state.loop, from, to) * (leaf.weight * weight);
            if (controller->rootRotation) rootTurn_ += RootTurn(leaf, state.loop, from, to) * (leaf.weight * weight);
        }
    }
    // Events come from the clip that counts most, so a blend of two kicks hits the ball once.
    const Leaf* heaviest = nullptr;
    for (const Leaf& leaf : leaves_) {
        if (!heaviest || leaf.weight > heaviest->weight) heaviest = &leaf;
    }
    if (heaviest) {
        const Leaf chosen = *heaviest;  // A receiver may replay states and so refill leaves_.
        FireEvents(layer, state, chosen, from, to, fresh);
    }
}

// Delivers the clip's events that lie between two normalised times. Here they are scaled by the
// clip's own duration, so blended clips of other lengths do not shift them.
void Animator::FireEvents(int layer, const AnimatorStateDef& state, const Leaf& leaf, double from, double to,
                          bool fresh) {
    if (leaf.clip < 0) return;
    const ClipData* clip = bindings_[static_cast<size_t>(leaf.clip)].clip;
    if (!clip || clip->events.empty() || clip->duration <= 0.0f) return;
    const double length = clip->duration;
    double t0 = from * length;
    double t1 = to * length;
    if (t1 < t0) std::swap(t0, t1);  // Played backwards: the same crossings, met the other way.
    // A step that did not move has no crossings, except on entry, where an event on the start
    // itself is due.
    if (t1 == t0 && !fresh) return;
    auto deliver = [&](const AnimationEventData& data) {
        AnimationEvent event{data.name, data.time, clip->name, state.name, layer};
        receivers_.clear();
        Owner().GetComponents(receivers_);
        // The size is read again on each turn and components no longer alive are passed over,
        // since a receiver may run arbitrary code.
        for (size_t i = 0; i < receivers_.size(); ++i) {
            auto* component = dynamic_cast<Component*>(receivers_[i]);
            if (component && !component->IsAlive()) continue;
            receivers_[i]->OnAnimationEvent(event);
        }
        events(event);
    };
    const uint64_t entered = enterCount_;
    // Pass by pass, so events come in the order they happen even when one frame spans several loops.
    const double first = state.loop ? std::floor(t0 / length) : 0.0;
    const double last = state.loop ? std::floor(t1 / length) : 0.0;
    for (double pass = first; pass <= last && pass < first + MaxLoopsPerFrame; pass += 1.0) {
        for (const AnimationEventData& data : clip->events) {
            const double at = data.time + pass * length;
            // The start is left out because the step before already covered it: an event at 0.5 s
            // fires on 0.4 to 0.5 and not again on 0.5 to 0.6. A fresh state has no step before,
            // so its start counts.
            if ((fresh ? at >= t0 : at > t0) && at <= t1) deliver(data);
            if (entered != enterCount_ || !IsAlive()) return;  // A receiver moved the state on: the rest are void.
        }
    }
}

// Movement of the root bone between two normalised times, unweighted. A leaf without a clip or
// root position channel gives zero.
Vector3 Animator::RootTravel(const Leaf& leaf, bool loop, double from, double to) const {
    if (leaf.clip < 0) return Vector3(0.0f);
    const ClipBinding& binding = bindings_[static_cast<size_t>(leaf.clip)];
    if (!binding.rootPosition || binding.Length() <= 0.0f) return Vector3(0.0f);
    const ClipChannelData& channel = *binding.rootPosition;
    const double length = binding.Length();
    auto at = [&](double time) { return Vector3(SampleChannel(channel, static_cast<float>(time))); };
    Vector3 travel;
    if (!loop) {
        travel = at(std::clamp(to, 0.0, 1.0) * length) - at(std::clamp(from, 0.0, 1.0) * length);
    } else {
        const double cycles0 = std::floor(from);
        const double cycles1 = std::floor(to);
        // Each wrap adds the travel of a whole pass. For a clip that moves 2 m evenly, 0.9 to 1.1
        // gives 0.2 - 1.8 + 2 = 0.4 m instead of a jump back.
        travel = at((to - cycles1) * length) - at((from - cycles0) * length) +
                 static_cast<float>(cycles1 - cycles0) * (at(length) - at(0.0));
    }
    // Height is dropped, as ComputePose leaves it in the pose.
    return {travel.x, 0.0f, travel.z};
}

// Turn about the vertical over the step, put together like RootTravel: a clip that turns 90
// degrees evenly gives 90 + 9 - 81 = 18 from 0.9 to 1.1.
float Animator::RootTurn(const Leaf& leaf, bool loop, double from, double to) const {
    if (leaf.clip < 0) return 0.0f;
    const ClipBinding& binding = bindings_[static_cast<size_t>(leaf.clip)];
    if (!binding.rootRotation || binding.Length() <= 0.0f) return 0.0f;
    const double length = binding.Length();
    auto at = [&](double time) {
        const Vector4 q = SampleChannel(*binding.rootRotation, static_cast<float>(time));
        return Heading(Quaternion(q.w, q.x, q.y, q.z));
    };
    // Headings are measured from the clip's first, so a pass may turn at most half a circle.
    const float start = at(0.0);
    auto turned = [&](double time) { return Math::DeltaAngle(start, at(time)); };
    if (!loop) return turned(std::clamp(to, 0.0, 1.0) * length) - turned(std::clamp(from, 0.0, 1.0) * length);
    const double cycles0 = std::floor(from);
    const double cycles1 = std::floor(to);
    return static_cast<float>(cycles1 - cycles0) * turned(length) + turned((to - cycles1) * length) -
           turned((from - cycles0) * length);
}

void Animator::CollectLeaves(const AnimatorMotionDef& motion, float weight, std::vector<Leaf>& out) const {
    if (motion.kind == AnimatorMotionDef::Kind::None || weight <= 0.0f) return;
    if (motion.kind == AnimatorMotionDef::Kind::Clip) {
        out.push_back({ClipOf(motion), weight, 1.0f});
        return;
    }
    // The weights live in a fixed array on the stack, so children past the limit are ignored.
    const size_t count = std::min(motion.children.size(), MaxBlendChildren);
    std::array<float, MaxBlendChildren> weights{};
    const float x = values_[static_cast<size_t>(motion.parameterX)];
    if (motion.kind == AnimatorMotionDef::Kind::Blend1D) {
        // Between the two thresholds around x; past the ends the end motion plays alone.
        int below = -1;
        int above = -1;
        for (size_t i = 0; i < count; ++i) {
            // Keeps the highest threshold not above x and the lowest not below it, so children
            // need not be sorted. Of equal thresholds the first wins.
            const float t = motion.positions[i].x;
            if (t <= x && (below < 0 || t > motion.positions[static_cast<size_t>(below)].x))
                below = static_cast<int>(i);
            if (t >= x && (above < 0 || t < motion.positions[static_cast<size_t>(above)].x))
                above = static_cast<int>(i);
        }
        // Past an end one side is missing, and on a threshold both are the same child; that child
        // then takes the full weight.
        if (below < 0 || above < 0 || below == above) {
            weights[static_cast<size_t>(below < 0 ? above : below)] = 1.0f;
        } else {
            const float a = motion.positions[static_cast<size_t>(below)].x;
            const float b = motion.positions[static_cast<size_t>(above)].x;
            // Thresholds 2 and 6 with x = 3 give t = 0.25, so weights 0.75 and 0.25.
            const float t = b > a ? (x - a) / (b - a) : 0.0f;
            weights[static_cast<size_t>(below)] = 1.0f - t;
            weights[static_cast<size_t>(above)] = t;
        }
    } else {
        // Gradient bands: each motion's weight falls off toward every other motion's position.
        const Vector2 p(x, values_[static_cast<size_t>(motion.parameterY)]);
        float total = 0.0f;
        for (size_t i = 0; i < count; ++i) {
            float w = 1.0f;
            const Vector2 pi = motion.positions[i];
            for (size_t j = 0; j < count; ++j) {
                if (j == i) continue;
                const Vector2 edge = motion.positions[j] - pi;
                const float length2 = glm::dot(edge, edge);
                // Motions at the same position have no direction between them and would divide by
                // zero.
                if (length2 <= 1e-12f) continue;
                // Falls from 1 at this motion to 0 level with the other, and the strictest
                // neighbour decides. With motions at (0,0), (1,0) and (0,1), the point (0.5,0.5)
                // gives 0.5 for each, a third after normalising.
                w = std::min(w, 1.0f - glm::dot(p - pi, edge) / length2);
            }
            weights[i] = std::max(w, 0.0f);
            total += weights[i];
        }
        // When no motion has weight the first plays, which also avoids dividing by zero.
        for (size_t i = 0; i < count; ++i) weights[i] = total > 0.0f ? weights[i] / total : (i == 0 ? 1.0f : 0.0f);
    }
    for (size_t i = 0; i < count; ++i) {
        if (weights[i] <= 0.0f) continue;
        const size_t first = out.size();
        CollectLeaves(motion.children[i], weight * weights[i], out);
        // Covers just the leaves this child added, so time scales of nested trees multiply.
        for (size_t j = first; j < out.size(); ++j) out[j].timeScale *= motion.timeScales[i];
    }
}

float Animator::LeavesLength(const std::vector<Leaf>& leaves) const {
    float length = 0.0f;
    float total = 0.0f;
    for (const Leaf& leaf : leaves) {
        if (leaf.clip < 0 || leaf.timeScale <= 0.0f) continue;
        length += leaf.weight * bindings_[static_cast<size_t>(leaf.clip)].Length() / leaf.timeScale;
        total += leaf.weight;
    }
    // A state with no clip (or clips of no length) lasts a second, so exit times still come round.
    return total > 0.0f && length > 0.0f ? length / total : 1.0f;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Play(AnimatorController::Hash(state), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    // The controller may have been swapped since it was bound; the hash must be looked up in the
    // new one.
    if (controller != boundController_) SetController(controller);
    if (!bound_ || layer < 0 || layer >= LayerCount()) return;
    const int state = controller->FindStateByHash(layer, stateHash);
    if (state < 0) {
        Log::Warning("Animator on {}: no state {} in layer {}", Owner().Name(), stateHash, layer);
        return;
    }
    // No duration, so the state is entered at once even during a transition.
    StartTransition(layer, state, 0.0f, normalizedTime, nullptr);
    poseFresh_ = false;
}

void Animator::CrossFade(std::string_view state, float duration, int layer, float normalizedOffset) {
    CrossFade(AnimatorController::Hash(state), duration, layer, normalizedOffset);
}

// Fades from the current state over the given seconds; a duration of 0 or less acts like Play. An
// unknown state is logged and leaves the layer as it was.
void Animator::CrossFade(int stateHash, float duration, int layer, float normalizedOffset) {
    if (controller != boundController_) SetController(controller);
    if (!bound_ || layer < 0 || layer >= LayerCount()) return;
    const int state = controller->FindStateByHash(layer, stateHash);
    if (state < 0) {
        Log::Warning("Animator on {}: no state {} in layer {}", Owner().Name(), stateHash, layer);
        return;
    }
    StartTransition(layer, state, duration, normalizedOffset, nullptr);
    poseFresh_ = false;
}

namespace {
AnimatorStateInfo Info(const AnimatorStateDef& state, double normalized, float length, float speed) {
    // Length as heard at the current speed: 2 s at speed -2 lasts 1 s. Near zero speed the plain
    // length stands in for an endless one.
    const float seconds = std::abs(speed) > 1e-6f ? length / std::abs(speed) : length;
    return {state.name, state.nameHash, state.fullPathHash, state.tagHash, static_cast<float>(normalized),
            seconds,    speed,          state.loop};
}
}  // namespace

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (!bound_ || layer < 0 || layer >= LayerCount()) return {};
    const Playback& playback = layers_[static_cast<size_t>(layer)].current;
    const AnimatorStateDef& state = StateDef(layer, playback.state);
    // A separate scratch list, so asking from an event receiver does not disturb leaves_. The
    // length is worked out from the present parameters, not taken from the last step.
    std::vector<Leaf>& leaves = leafScratch_;
    leaves.clear();
    CollectLeaves(state.motion, 1.0f, leaves);
    return Info(state, playback.normalized, LeavesLength(leaves), StateSpeed(state));
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    // Outside a transition, next may hold a finished or old playback, so an empty info is
    // returned.
    if (!IsInTransition(layer)) return {};
    const Playback& playback = layers_[static_cast<size_t>(layer)].next;
    const AnimatorStateDef& state = StateDef(layer, playback.state);
    std::vector<Leaf>& leaves = leafScratch_;
    leaves.clear();
    CollectLeaves(state.motion, 1.0f, leaves);
    return Info(state, playback.normalized, LeavesLength(leaves), StateSpeed(state));
}

// The view refers to the name in the controller and is valid as long as that is.
std::string_view Animator::CurrentStateName(int layer) const {
    if (!bound_ || layer < 0 || layer >= LayerCount()) return {};
    return StateDef(layer, layers_[static_cast<size_t>(layer)].current.state).name;
}

std::string_view Animator::NextStateName(int layer) const {
    if (!IsInTransition(layer)) return {};
    return StateDef(layer, layers_[static_cast<size_t>(layer)].next.state).name;
}

AnimatorTransitionInfo Animator::GetTransitionInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const LayerRuntime& runtime = layers_[static_cast<size_t>(layer)];
    // A transition started by code has no name to point to and reports an empty one.
    return {runtime.transitionName ? std::string_view(*runtime.transitionName) : std::string_view(),
            runtime.transitionHash, Math::Clamp01(runtime.transitionTime / runtime.transitionDuration),
            runtime.transitionDuration};
}

// Checks binding and layer range too, so the getters for the next state and the transition need no
// checks of their own.
bool Animator::IsInTransition(int layer) const {
    return bound_ && layer >= 0 && layer < LayerCount() && layers_[static_cast<size_t>(layer)].inTransition;
}

bool Animator::HasState(int layer, int stateHash) const {
    return bound_ && controller->FindStateByHash(layer, stateHash) >= 0;
}

}  // namespace Engine
