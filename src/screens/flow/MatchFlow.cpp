/*
 * Carries out the steps that create, start and unload a match for the screens. Each step first
 * looks for its hook and, when one is set, awaits it and returns, so the default body below runs
 * only without one. The default bodies work through events and the loader's two bundles, giving up
 * the old bundle before awaiting the new one.
 */
#include "screens/flow/MatchFlow.hpp"

#include "core/events/EventManager.hpp"
#include "core/events/UIEvents.hpp"
#include "core/loaders/UILoader.hpp"
#include "widgets/gamepad/SnapManager.hpp"

namespace Morwick::UI::Flow {
using Morwick::Events::EventManager;

Engine::Task<> MatchFlow::CreateMatch(Shared::Responses::MatchCreateRequest request) {
    if (createMatch) {
        co_await createMatch(request);
        co_return;
    }
    EventManager::Trigger<Events::CloseAllPanelsEvent>(std::make_shared<Events::CloseAllPanelsEvent>());
    GamepadInput::SnapManager::Clear();
    if (UILoader* bundles = UILoader::Current()) {
        bundles->GeneralUILoader.Unload();
        co_await bundles->MatchUILoader.Load();
    }
    // Raised only once the load above has been awaited, so whatever the bundle brings can hear the
    // record.
    EventManager::Trigger<UpcomingMatch>(std::make_shared<UpcomingMatch>(request));
}

Engine::Task<> MatchFlow::StartMatch(std::shared_ptr<UpcomingMatch> record, Database::KitPtr home,
                                     Database::KitPtr away) {
    if (startMatch) {
        co_await startMatch(std::move(record), std::move(home), std::move(away));
        co_return;
    }
    EventManager::Trigger<Events::MatchKitsEvent>(std::make_shared<Events::MatchKitsEvent>(home, away));
    EventManager::Trigger<Events::CloseAllPanelsEvent>(std::make_shared<Events::CloseAllPanelsEvent>());
}

Engine::Task<> MatchFlow::UnloadMatch() {
    if (unloadMatch) {
        co_await unloadMatch();
        co_return;
    }
    EventManager::Trigger<Events::CloseAllPanelsEvent>(std::make_shared<Events::CloseAllPanelsEvent>());
    GamepadInput::SnapManager::Clear();
    if (UILoader* bundles = UILoader::Current()) {
        bundles->MatchUILoader.Unload();
        // Skipped when the menus' bundle is still instantiated, so it is not loaded a second time.
        if (!bundles->GeneralUILoader.CurrentInstantiated()) co_await bundles->GeneralUILoader.Load();
    }
}

}  // namespace Morwick::UI::Flow
