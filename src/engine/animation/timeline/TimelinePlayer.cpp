/*
 * Plays a timeline on scene objects, moving one clock forward per update. Each step starts the
 * animator states it passes, then sets activation and transforms for the new time, and raises
 * signals last, so handlers see the objects as they stand at that time. States and signals depend
 * on the interval covered, whereas activation and transforms depend on the time alone, which lets
 * a jump apply them directly.
 */
#include "engine/animation/timeline/TimelinePlayer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"

namespace Engine {

void TimelinePlayer::Start() {
    if (playOnStart) Play();
}

void TimelinePlayer::Update() {
    if (!playing_) return;
    Advance(static_cast<double>((unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * speed));
}

// Replaces the target of a known key, including one that a search has remembered.
void TimelinePlayer::Bind(std::string_view binding, GameObject& object) {
    for (auto& [key, target] : bindings_) {
        if (key == binding) {
            target = &object;
            return;
        }
    }
    bindings_.emplace_back(std::string(binding), Ref<GameObject>(&object));
}

// Explicit bindings win over a child found by name, and a child wins over a root object. A failed
// search is not remembered, so an object that appears later is still found.
GameObject* TimelinePlayer::Resolve(const std::string& binding) {
    for (const auto& [key, target] : bindings_) {
        if (key == binding) return target.Get();
    }
    GameObject* found = nullptr;
    if (Transform* child = GetTransform().Find(binding))
        found = &child->Owner();
    else
        found = World::FindRoot(binding);
    if (found) bindings_.emplace_back(binding, Ref<GameObject>(found));  // Remembered, so a frame does not search.
    return found;
}

void TimelinePlayer::Play() {
    if (!timeline) return;
    // Only a start from rest is fresh; calling this while playing changes nothing. The zero-length
    // step below applies the current time at once, with items lying exactly on it included. To
    // replay a timeline held at its end, call Stop first, since the clock still stands at the
    // duration.
    if (!playing_) fresh_ = true;
    playing_ = true;
    if (fresh_) Advance(0.0);
}

void TimelinePlayer::Pause() { playing_ = false; }

// Only the clock goes back; objects keep their current state until the next evaluation.
void TimelinePlayer::Stop() {
    playing_ = false;
    time_ = 0.0;
}

// Works while paused too. Animator states and signals between the old and new time are passed
// over.
void TimelinePlayer::SetTime(double seconds) {
    if (!timeline) return;
    time_ = std::clamp(seconds, 0.0, static_cast<double>(timeline->duration));
    Evaluate(time_);
}

void TimelinePlayer::Advance(double seconds) {
    if (!timeline) return;
    const double duration = timeline->duration;
    const double from = time_;
    double to = from + seconds;
    const bool inclusive = fresh_;
    fresh_ = false;
    // A looping timeline of zero length stays in this branch, because the fmod below would divide
    // by zero.
    if (to < duration || (timeline->wrap == Timeline::Wrap::Loop && duration <= 0.0)) {
        time_ = to;
        StartClips(from, to, inclusive);
        Evaluate(to);
        PassMarkers(from, to, inclusive);
        return;
    }
    if (timeline->wrap == Timeline::Wrap::Loop) {
        // Finish this pass, then carry on from the start with what is left (a long frame may wrap more than once).
        StartClips(from, duration, inclusive);
        PassMarkers(from, duration, inclusive);
        // With a duration of 4, a step from 3.9 to 4.2 leaves 0.2. The new pass includes its
        // start, so items at time 0 run again after the wrap.
        to = std::fmod(to - duration, duration);
        time_ = to;
        StartClips(0.0, to, true);
        Evaluate(to);
        PassMarkers(0.0, to, true);
        return;
    }
    time_ = duration;
    StartClips(from, duration, inclusive);
    Evaluate(duration);
    PassMarkers(from, duration, inclusive);
    playing_ = false;
    // Rewinds the clock after the last frame was applied, so objects stay as that frame left them.
    if (timeline->wrap == Timeline::Wrap::None) time_ = 0.0;
    if (onEnd) onEnd();
}

void TimelinePlayer::PassMarkers(double from, double to, bool inclusive) {
    // Copied out first: a signal handler may pause, jump or swap the timeline.
    const AssetPtr<Timeline> playing = timeline;
    for (const Timeline::Marker& marker : playing->markers) {
        // Steps exclude their start and include their end: going 1.0 to 1.1 and then 1.1 to 1.2, a
        // marker at 1.1 fires in the first step only. A fresh step includes its start, or a marker
        // at 0 would be missed.
        const bool after = inclusive ? marker.time >= from : marker.time > from;
        if (after && marker.time <= to) signal(marker.name);
    }
}

void TimelinePlayer::StartClips(double from, double to, bool inclusive) {
    for (const Timeline::AnimationTrack& track : timeline->animations) {
        GameObject* object = Resolve(track.binding);
        Animator* animator = object ? object->GetComponent<Animator>() : nullptr;
        if (!animator) continue;
        for (const Timeline::AnimationClip& clip : track.clips) {
            const bool after = inclusive ? clip.start >= from : clip.start > from;
            if (!after || clip.start > to) continue;
            if (clip.fade > 0.0f)
                animator->CrossFade(clip.state, clip.fade, clip.layer);
            else
                animator->Play(clip.state, clip.layer, 0.0f);
        }
    }
}

void TimelinePlayer::Evaluate(double time) {
    const float t = static_cast<float>(time);
    for (const Timeline::ActivationTrack& track : timeline->activations) {
        GameObject* object = Resolve(track.binding);
        if (!object) continue;
        // A span's end is exclusive, so one that ends at the duration is already off on the held
        // last frame.
        const bool active = std::any_of(track.spans.begin(), track.spans.end(),
                                        [t](const Timeline::Span& span) { return span.start <= t && t < span.end; });
        if (object->ActiveSelf() != active) object->SetActive(active);
    }
    for (const Timeline::TransformTrack& track : timeline->transforms) {
        GameObject* object = Resolve(track.binding);
        if (!object || track.keys.empty()) continue;
        const auto& keys = track.keys;
        const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                           [](float at, const Timeline::TransformKey& key) { return at < key.time; });
        Vector3 position;
        Quaternion rotation;
        // Before the first key or from the last one on, the nearest key holds.
        if (next == keys.begin() || next == keys.end()) {
            const Timeline::TransformKey& key = next == keys.begin() ? keys.front() : keys.back();
            position = key.position;
            rotation = key.rotation;
        } else {
            const Timeline::TransformKey& a = *(next - 1);
            const Timeline::TransformKey& b = *next;
            // Keys at 1 and 3 sampled at 2.5 give 0.75, which the earlier key's easing then
            // shapes.
            const float u = Easing::Evaluate(a.ease, (t - a.time) / std::max(b.time - a.time, 1e-6f));
            position = glm::mix(a.position, b.position, u);
            rotation = glm::slerp(a.rotation, b.rotation, u);
        }
        Transform& transform = object->GetTransform();
        if (track.local) {
            transform.SetLocalPosition(position);
            if (track.rotate) transform.SetLocalRotation(rotation);
        } else {
            transform.SetPosition(position);
            if (track.rotate) transform.SetRotation(rotation);
        }
    }
}

}  // namespace Engine
