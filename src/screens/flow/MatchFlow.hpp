#pragma once
// What the screens ask of the match's loader, as hooks the app sets once the loader exists. Screens never
// call the loader's body directly; without a hook each step does what a loader would have done for the
// interface alone, so no button leads to a dead end.
#include <functional>
#include <memory>
#include <string>

#include "core/database/KitEntry.hpp"
#include "core/database/MatchCreateRequest.hpp"
#include "core/events/UpcomingMatchEvent.hpp"
#include "engine/task/Task.hpp"

namespace Engine {
class GameObject;
}

namespace Morwick::UI::Flow {

using UpcomingMatch = UI::MatchThemes::MatchEvents::UpcomingMatchEvent;

struct MatchFlow {
    /// Creates the match and opens the pre-match screen. Default: closes all panels, swaps the menus' bundle
    /// for the match's and raises the record.
    static inline std::function<Engine::Task<>(const Shared::Responses::MatchCreateRequest&)> createMatch;
    /// Loads the stadium and plays. Default: closes all panels and raises the chosen kits.
    static inline std::function<Engine::Task<>(std::shared_ptr<UpcomingMatch>, Database::KitPtr, Database::KitPtr)>
        startMatch;
    /// Unloads the match and swaps back to the menus' bundle. Default: the swap alone.
    static inline std::function<Engine::Task<>()> unloadMatch;

    /// Cuts the match camera to a named view; unset while no camera system exists.
    static inline std::function<Engine::Task<>(std::string)> switchCamera;
    /// Adds to the pause panel's view what must follow it in and out (the on-screen controls' switch);
    /// unset, the view shows alone.
    static inline std::function<void(Engine::GameObject&)> dressPauseView;

    static Engine::Task<> CreateMatch(Shared::Responses::MatchCreateRequest request);
    static Engine::Task<> StartMatch(std::shared_ptr<UpcomingMatch> record, Database::KitPtr home,
                                     Database::KitPtr away);
    static Engine::Task<> UnloadMatch();
};

}  // namespace Morwick::UI::Flow
