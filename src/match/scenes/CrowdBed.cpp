/*
 * Plays the crowd loop and shapes its volume after a goal. A goal sets sinceGoal_ to zero; Update
 * advances it and writes the level from LevelAt until the curve ends, when a negative value marks
 * the idle state again.
 */
#include "match/scenes/CrowdBed.hpp"

#include <algorithm>

#include "core/events/EventManager.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"

namespace Morwick::MatchEngine {

using Morwick::Events::EventManager;

void CrowdBed::Awake() {
    source_ = Engine::Ref<Engine::AudioSource>(Owner().GetComponent<Engine::AudioSource>());
    if (!source_) return;
    // A clip already set on the source wins over the one named in the settings.
    if (!source_->clip) source_->clip = Engine::Assets::Load<Engine::AudioClip>(settings.clip);
    source_->loop = true;
    source_->spatialBlend = 0.0f;
    source_->volume = settings.volume;
}

void CrowdBed::OnEnable() {
    EventManager::Subscribe<Events::GoalEvent>(this, &CrowdBed::OnGoal);
    sinceGoal_ = -1.0f;
    if (source_) {
        source_->volume = settings.volume;
        source_->Play();
    }
}

void CrowdBed::OnDisable() {
    EventManager::UnSubscribe<Events::GoalEvent>(this, &CrowdBed::OnGoal);
    if (source_) source_->Stop();
}

// A goal during the roar starts the rise again from the bed level.
void CrowdBed::OnGoal(const std::shared_ptr<Events::GoalEvent>&) { sinceGoal_ = 0.0f; }

// With the default settings 0.3 s is half the rise, so the level is 0.12 + 0.2 * 0.5 = 0.22; 5.6 s
// is half the fall and gives 0.22 again.
float CrowdBed::LevelAt(float since) const {
    const CrowdBedSettings& s = settings;
    if (since < 0.0f) return s.volume;
    float roar = 0.0f;  // 0 is the bed, 1 the goal roar.
    if (since < s.riseSeconds)
        roar = since / s.riseSeconds;
    else if (since < s.riseSeconds + s.holdSeconds)
        roar = 1.0f;
    else
        roar = 1.0f - std::min((since - s.riseSeconds - s.holdSeconds) / s.fallSeconds, 1.0f);
    return s.volume + (s.goalVolume - s.volume) * roar;
}

void CrowdBed::Update() {
    if (!source_ || sinceGoal_ < 0.0f) return;
    // Real time: the crowd goes on roaring while the game is paused or slowed.
    sinceGoal_ += Engine::Time::UnscaledDeltaTime();
    source_->volume = LevelAt(sinceGoal_);
    // Cleared after the level is written, so the last value set is the bed volume.
    if (sinceGoal_ > settings.riseSeconds + settings.holdSeconds + settings.fallSeconds) sinceGoal_ = -1.0f;
}

}  // namespace Morwick::MatchEngine
