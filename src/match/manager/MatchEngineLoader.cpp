/*
 * Moves the app between the menus and a playable match by loading and unloading interface bundles,
 * stadium, ball and match engine object in a fixed order. What the user picked travels through the
 * static fields of `MatchEventHolder`: the loader writes them and `MatchStarter` reads them later
 * from inside the loaded object. `isLoading` is the gate between the two, since the starter waits
 * until it drops. Nearly every step is a wait during which the component may be destroyed, so its
 * own fields are touched again only after a check of `alive`.
 */
#include "match/manager/MatchEngineLoader.hpp"

#include "core/events/EventManager.hpp"
#include "core/events/UIEvents.hpp"
#include "core/graphics/timeofday/TimeOfDaySystem.hpp"
#include "core/input/GameInput.hpp"
#include "core/joystick/InputMobile.hpp"
#include "core/loaders/UILoader.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/task/Waits.hpp"
#include "match/graphics/MatchGraphics.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/tactics/PlayableFormations.hpp"
#include "widgets/gamepad/SnapManager.hpp"

namespace Morwick::MatchEngine {
namespace {

using Morwick::Events::EventManager;
using Morwick::UI::Events::BigLoadingEvent;
using Morwick::UI::Events::CloseAllPanelsEvent;

void ClosePanels() { EventManager::Trigger<CloseAllPanelsEvent>(std::make_shared<CloseAllPanelsEvent>()); }

// The match camera clears to the sky and draws the layers the graphics loaders name (the dirt marks reach the
// grass through the dirt camera, not directly).
void SetUpMatchCamera(Engine::Camera::Clear clear, const Graphics::GraphicLoaders* graphics) {
    // Without a main camera nothing happens. Null graphics changes only the clearing and leaves
    // the culling mask as it was, which is how `UnloadMatch` calls it.
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    camera->clearFlags = clear;
    if (graphics) camera->cullingMask = graphics->renderLayer;
}

}  // namespace

Engine::Task<> MatchEngineLoader::CreateMatch(Shared::Responses::MatchCreateRequest matchData) {
    ClosePanels();
    UI::GamepadInput::SnapManager::Clear();
    if (auto* bundles = UI::UILoader::Current()) co_await bundles->MatchUILoader.Load();
    // Looked up again: the loads above may have replaced the bundle holder.
    if (auto* bundles = UI::UILoader::Current()) bundles->GeneralUILoader.Unload();
    EventManager::Trigger<UI::MatchThemes::MatchEvents::UpcomingMatchEvent>(
        std::make_shared<UI::MatchThemes::MatchEvents::UpcomingMatchEvent>(matchData));
}

Engine::Task<> MatchEngineLoader::StartMatchEngine(
    std::shared_ptr<const UI::MatchThemes::MatchEvents::UpcomingMatchEvent> matchEvent, bool homeKit, bool awayKit) {
    // Written before the early exit, so a call made during a running load still changes which
    // match `MatchStarter` will read.
    MatchEventHolder::CurrentMatchEvent = matchEvent;
    MatchEventHolder::CurrentHomeKit = homeKit;
    MatchEventHolder::CurrentAwayKit = awayKit;
    if (isLoading || !matchEvent) co_return;
    Engine::Ref<MatchEngineLoader> alive(this);
    if (isLoaded) {
        co_await UnloadMatch();
        if (!alive) co_return;
    }
    // A reference into the event, valid across all the waits below because the coroutine holds
    // `matchEvent` by value.
    const auto& details = matchEvent->details;
    // Each flag picks its side's kit on its own: homeKit false and awayKit true announce the home
    // team's HomeKit and the away team's AwayKit.
    EventManager::Trigger<UI::Events::MatchKitsEvent>(
        std::make_shared<UI::Events::MatchKitsEvent>(homeKit ? details.homeTeam->AwayKit : details.homeTeam->HomeKit,
                                                     awayKit ? details.awayTeam->AwayKit : details.awayTeam->HomeKit));
    isLoading = true;
    ClosePanels();
    EventManager::Trigger<BigLoadingEvent>(std::make_shared<BigLoadingEvent>());

    const auto* graphics = Graphics::GraphicLoaders::Current();
    if (graphics) co_await graphics->LoadStadium(Graphics::StadiumType::SmallStadium);
    if (!alive) co_return;
    co_await loader.Load();
    if (!alive) co_return;
    if (auto* timeOfDay = Morwick::Graphics::TimeOfDay::TimeOfDaySystem::Current()) {
        co_await timeOfDay->LoadTemplate(details.dayTime);
    }
    SetUpMatchCamera(Engine::Camera::Clear::Sky, graphics);
    Engine::Log::Info("Loading ball...");
    if (graphics) co_await graphics->LoadRandomBall();
    EventManager::Trigger<BigLoadingEvent>(nullptr);

    co_await MatchManager::SetupTeams(details.homeTeam, details.awayTeam, homeKit, awayKit);
    if (!alive) co_return;
    // Dropped only after `SetupTeams` is through, because `MatchStarter::Run` goes on as soon as
    // it sees false and would otherwise create the match while the provisional sides are still
    // being built.
    isLoading = false;
    isLoaded = true;
    Engine::Log::Info("Match ready.");
}

Engine::Task<> MatchEngineLoader::UnloadMatch() {
    MatchManager* manager = MatchManager::Current();
    if (!manager) {
        Engine::Log::Warning("Match is not loaded to unload.");
        co_return;
    }
    // From here to `loader.Unload` nothing waits, so the `manager` pointer taken above cannot go
    // stale between the steps.
    SetUpMatchCamera(Engine::Camera::Clear::Color, nullptr);
    ClosePanels();
    if (const auto* graphics = Graphics::GraphicLoaders::Current()) {
        graphics->UnloadBall();
        graphics->UnloadStadium();
    }
    UI::GamepadInput::SnapManager::Clear();
    if (auto* bundles = UI::UILoader::Current()) bundles->MatchUILoader.Unload();
    manager->ClearMatch();
    // Each match's teams load their tactics through the formations table, which holds every load until
    // given back: without this, every match played left two more behind.
    if (const auto* formations = Tactics::PlayableFormations::Current()) formations->Formations.ReleaseAll();
    loader.Unload();
    // The one wait of the teardown follows, so the component is tracked from here. `isLoaded`
    // stays true until the menus' bundle is back.
    Engine::Ref<MatchEngineLoader> alive(this);
    if (auto* bundles = UI::UILoader::Current()) co_await bundles->GeneralUILoader.Load();
    Morwick::GameInput::SwitchToUI();
    if (alive) isLoaded = false;
}

void MatchStarter::StartMatchEngineAtRuntime() { Engine::Tasks::Start(Run(), Engine::Ref<Object>(this)); }

Engine::Task<> MatchStarter::Run() {
    co_await Engine::Until([] {
        const MatchEngineLoader* loader = MatchEngineLoader::Current();
        return !loader || !loader->isLoading;
    });
    if (prelude) co_await prelude();
    // Read after both waits, so a match remembered during the load or the prelude is the one that
    // gets created.
    const auto matchEvent = MatchEventHolder::CurrentMatchEvent;
    if (!matchEvent) {
        Engine::Log::Error("Could not get match event at runtime! Make sure it's stored in MatchEventHolder.");
        co_return;
    }
    auto details = std::make_shared<const MatchDetails>(matchEvent, MatchEventHolder::CurrentHomeKit,
                                                        MatchEventHolder::CurrentAwayKit);
    co_await MatchManager::CreateMatch(details);
    if (auto* joystick = Morwick::Input::InputMobile::instance()) joystick->ShowCanvas();
}

}  // namespace Morwick::MatchEngine
