#pragma once
// The crowd heard under every match: one seamless loop on a flat source, kept below the ball and the
// whistles, that rises for a few seconds when a goal goes in and settles back.
#include <memory>

#include "engine/audio/AudioSource.hpp"
#include "engine/scene/Component.hpp"
#include "match/events/BallEvents.hpp"

namespace Morwick::MatchEngine {

struct CrowdBedSettings {
    const char* clip = "Sound/BG_crowd";  ///< A loop whose end meets its start.
    float volume = 0.12f;                 ///< 0..1. The match sounds play at 0.15 (whistles) to 1 (hard shots).
    float goalVolume = 0.32f;             ///< 0..1, reached on a goal.
    float riseSeconds = 0.6f;             ///< s from the bed to the goal roar.
    float holdSeconds = 3.5f;             ///< s at the roar before it settles.
    float fallSeconds = 3.0f;             ///< s back down to the bed.
};

/// Needs an `AudioSource` on its object (the template adds one); plays it looped while enabled.
class CrowdBed : public Engine::Component {
public:
    CrowdBedSettings settings;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    /// The level the source should have `since` seconds after the last goal (none yet: negative).
    float LevelAt(float since) const;

private:
    void OnGoal(const std::shared_ptr<Events::GoalEvent>& e);

    Engine::Ref<Engine::AudioSource> source_;
    float sinceGoal_ = -1.0f;  ///< s of real time since the last goal, or negative before the first.
};

}  // namespace Morwick::MatchEngine
