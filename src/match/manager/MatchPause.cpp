/*
 * Flips the pause flag and pairs each flip with a time-scale change and an event. The event's
 * payload, present or null, tells listeners which way the match went.
 */
#include "core/events/EventManager.hpp"
#include "engine/scene/Time.hpp"
#include "match/manager/MatchManager.hpp"

namespace Morwick::MatchEngine {

void MatchPause::Pause() {
    using Morwick::Events::EventManager;
    isPaused_ = !isPaused_;
    if (isPaused_) {
        EventManager::Trigger<Events::MatchPauseEvent>(std::make_shared<Events::MatchPauseEvent>());
        Engine::Time::SetTimeScale(0.0f);
    } else {
        // The match mode runs at 1.5, not at the engine's 1.
        Engine::Time::SetTimeScale(MatchModeTimeScale);
        EventManager::Trigger<Events::MatchPauseEvent>(nullptr);
    }
}

}  // namespace Morwick::MatchEngine
