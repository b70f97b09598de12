/*
 * Runs the wait before a kick-off as a coroutine that holds no state of its own: the caller lends
 * it the match clock and a test of whether its match is still on, and it answers with events.
 */
#include "match/manager/KickOffCounter.hpp"

#include "core/events/EventManager.hpp"
#include "core/events/UIEvents.hpp"
#include "engine/task/Waits.hpp"
#include "match/events/MatchEvents.hpp"

namespace Morwick::MatchEngine {

Engine::Task<> KickOffCounter::Run(int whistleDelayMs, int kickOffAfterMs, std::function<float()> minutes,
                                   std::function<bool()> stillCurrent) {
    using Morwick::Events::EventManager;
    co_await Engine::RealTime(Engine::Milliseconds(whistleDelayMs));
    if (!stillCurrent()) co_return;
    EventManager::Trigger<Events::RefereeShortWhistleEvent>(std::make_shared<Events::RefereeShortWhistleEvent>());
    EventManager::Trigger<UI::Events::ShowScoreboardEvent>(std::make_shared<UI::Events::ShowScoreboardEvent>());
    co_await Engine::RealTime(Engine::Milliseconds(kickOffAfterMs));
    if (!stillCurrent()) co_return;
    // Read only now, after both waits: a restart after a goal finds the clock above 0 and gets
    // just the kick-off event.
    if (minutes() == 0.0f) {
        EventManager::Trigger<Events::FirstWhistleEvent>(std::make_shared<Events::FirstWhistleEvent>());
    }
    EventManager::Trigger<Events::KickOffEvent>(std::make_shared<Events::KickOffEvent>());
}

}  // namespace Morwick::MatchEngine
