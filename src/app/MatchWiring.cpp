#include "app/MatchWiring.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/database/MatchCreateRequest.hpp"
#include "core/events/EventManager.hpp"
#include "core/events/UIEvents.hpp"
#include "core/loaders/UILoader.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/task/Waits.hpp"
#include "match/camera/CameraSystem.hpp"
#include "match/events/MatchEvents.hpp"
#include "match/events/TeamChangedTactic.hpp"
#include "match/graphics/GraphicsTemplates.hpp"
#include "match/manager/IManager.hpp"
#include "match/manager/MatchEngineLoader.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/players/StandalonePlayerKit.hpp"
#include "match/players/controller/CodeBasedController.hpp"
#include "match/players/roles/RoleInstaller.hpp"
#include "match/scenes/MatchEngineTemplate.hpp"
#include "match/team/GameTeam.hpp"
#include "screens/flow/MatchFlow.hpp"
#include "shell/components/KitSurface.hpp"
#include "shell/flow/PanelComponents.hpp"
#include "shell/scenes/WalkOut.hpp"
#include "widgets/gamepad/SnapManager.hpp"

namespace Morwick::App {
namespace {

using MatchEngine::MatchEngineLoader;
using MatchEngine::MatchManager;
using Shared::Responses::MatchCreateRequest;
using UpcomingMatch = UI::MatchThemes::MatchEvents::UpcomingMatchEvent;

constexpr const char* WalkOutKey = "IntroCutScene";

/// The match loader lives on an object of its own, kept across every scene load, made on first need.
MatchEngineLoader& Loader() {
    if (MatchEngineLoader* loader = MatchEngineLoader::Current()) return *loader;
    Engine::GameObject& object = Engine::GameObject::Create("MatchEngineLoader");
    object.DontDestroyOnLoad();
    auto& loader = object.AddComponent<MatchEngineLoader>();
    loader.loader.templateKey = std::string(MatchEngine::MatchScenes::MatchEngineKey);
    loader.loader.introCutScene = WalkOutKey;
    return loader;
}

Engine::Task<> CreateMatch(MatchCreateRequest request) {
    Loader();
    co_await MatchEngineLoader::CreateMatch(std::move(request));
}

Engine::Task<> StartMatch(std::shared_ptr<UpcomingMatch> record, Database::KitPtr home, Database::KitPtr away) {
    if (!record) co_return;
    // The loader's kit choice reads true for a side in its away kit.
    const bool homeAway = home && home == record->details.homeTeam->AwayKit;
    const bool awayAway = away && away == record->details.awayTeam->AwayKit;
    co_await Loader().StartMatchEngine(std::move(record), homeAway, awayAway);
}

Engine::Task<> UnloadMatch() {
    if (MatchManager::Current()) {
        co_await Loader().UnloadMatch();
        co_return;
    }
    // Nothing of a match is loaded: only the interface goes back to the menus'.
    using Morwick::Events::EventManager;
    EventManager::Trigger<UI::Events::CloseAllPanelsEvent>(std::make_shared<UI::Events::CloseAllPanelsEvent>());
    UI::GamepadInput::SnapManager::Clear();
    if (UI::UILoader* bundles = UI::UILoader::Current()) {
        bundles->MatchUILoader.Unload();
        if (!bundles->GeneralUILoader.CurrentInstantiated()) co_await bundles->GeneralUILoader.Load();
    }
}

Engine::Task<> SwitchCamera(std::string name) {
    if (auto* cameras = MatchEngine::Camera::CameraSystem::Current()) co_await cameras->SwitchCamera(std::move(name));
}

/// The walk-out's men wear their side's match kit: the very material of its players on the pitch.
void DressInMatchKits(Engine::GameObject& walkOut) {
    for (const auto& [lineName, home] : {std::pair{"HomeLine", true}, std::pair{"AwayLine", false}}) {
        Engine::Transform* line = walkOut.GetTransform().FindDeep(lineName);
        if (!line) continue;
        std::vector<Engine::SkinnedMeshRenderer*> bodies;
        line->Owner().GetComponentsInChildren(bodies, true);
        for (Engine::SkinnedMeshRenderer* body : bodies) {
            if (!body->SharedMaterial() || !body->SharedMaterial()->HasProperty("_FirstColor")) continue;
            auto& kit = body->Owner().AddComponent<MatchEngine::Players::StandalonePlayerKit>();
            kit.SetTeamType(home);
            kit.SetPlayerModel(body);
        }
    }
}

/// The walk-out plays between the stadium's load and the kick-off placement; it ends by itself or on a press.
Engine::Task<> WalkOut() {
    const MatchEngineLoader* loader = MatchEngineLoader::Current();
    const std::string key = loader ? loader->loader.introCutScene : std::string();
    if (key.empty() || !Engine::Templates::Has(key)) co_return;
    auto ended = std::make_shared<bool>(false);
    const Engine::Connection connection = Shell::WalkOutDirector::EventWalkOutEnded.Connect([ended] { *ended = true; });
    if (Engine::GameObject* walkOut = Engine::Templates::Instantiate(key)) {
        DressInMatchKits(*walkOut);
    } else {
        *ended = true;
    }
    co_await Engine::Until([ended] { return *ended; });
    Shell::WalkOutDirector::EventWalkOutEnded.Disconnect(connection);
}

/// The kits the walk-out dresses the two lines in: those chosen for the remembered match.
const Database::KitEntry* ChosenKit(bool home) {
    const auto& match = MatchEngine::MatchEventHolder::CurrentMatchEvent;
    if (!match) return nullptr;
    const Database::TeamPtr& team = home ? match->details.homeTeam : match->details.awayTeam;
    if (!team) return nullptr;
    const bool away =
        home ? MatchEngine::MatchEventHolder::CurrentHomeKit : MatchEngine::MatchEventHolder::CurrentAwayKit;
    return (away ? team->AwayKit : team->HomeKit).get();
}

/// Hears the final whistle of the match it was made for.
struct WhistleWatch {
    bool blown = false;
    WhistleWatch() {
        Morwick::Events::EventManager::Subscribe<MatchEngine::Events::FinalWhistleEvent>(this, &WhistleWatch::On);
    }
    ~WhistleWatch() {
        Morwick::Events::EventManager::UnSubscribe<MatchEngine::Events::FinalWhistleEvent>(this, &WhistleWatch::On);
    }
    WhistleWatch(const WhistleWatch&) = delete;
    WhistleWatch& operator=(const WhistleWatch&) = delete;
    void On(const std::shared_ptr<MatchEngine::Events::FinalWhistleEvent>& /*record*/) { blown = true; }
};

/// The side keeps `preset` from now on: stored and announced as a person's pick is, with no computer
/// manager left to change it.
void KeepTactic(MatchEngine::GameTeam& side, MatchEngine::Tactics::TacticPresetTypes preset) {
    side.tacticManager = std::make_unique<MatchEngine::UserManager>();
    side.Team.TacticPresetType = preset;
    Morwick::Events::EventManager::Trigger<MatchEngine::Events::TeamChangedTactic>(
        std::make_shared<MatchEngine::Events::TeamChangedTactic>(&side, preset));
}

}  // namespace

void RegisterMatch() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    MatchEngine::Players::InstallRoles();
    MatchEngine::Players::PlayerController::RegisterPlayerBodyTemplate();
    MatchEngine::MatchScenes::RegisterMatchEngineTemplate();
    MatchEngine::Graphics::RegisterGraphicsTemplates();
    // The sides come out of the tunnel under the main stand, onto the pitch where the opening view sees them.
    Shell::RegisterWalkOut(Shell::WalkOutSettings{.tunnel = {42.5f, 0.0f, -9.0f}, .walk = 20.0f});
    Shell::SetKitChoice(ChosenKit);
    MatchEngine::MatchStarter::prelude = WalkOut;
    UI::Flow::MatchFlow::createMatch = [](const MatchCreateRequest& request) { return CreateMatch(request); };
    UI::Flow::MatchFlow::startMatch = StartMatch;
    UI::Flow::MatchFlow::unloadMatch = UnloadMatch;
    UI::Flow::MatchFlow::switchCamera = SwitchCamera;
    UI::Flow::MatchFlow::dressPauseView = [](Engine::GameObject& view) {
        view.AddComponent<Shell::PausePanelEnabler>();
    };
}

Engine::Task<HeadlessResult> PlayHeadlessMatch(HeadlessMatch match) {
    HeadlessResult result;
    if (!match.home || !match.away) co_return result;
    MatchCreateRequest request(*match.home, *match.away);
    // Unless the home side is played by hand, neither side is the user's.
    request.userTeam = match.homeByHand ? MatchCreateRequest::UserTeam::Home : MatchCreateRequest::UserTeam::None;
    request.aiLevel = match.homeLevel;
    request.dayTime = match.dayTime;
    // Nothing to watch: the match starts as soon as it is loaded.
    const auto prelude = std::exchange(MatchEngine::MatchStarter::prelude, nullptr);
    MatchEngineLoader& loader = Loader();
    Engine::Ref<MatchEngineLoader> alive(&loader);
    co_await MatchEngineLoader::CreateMatch(request);
    auto record = std::make_shared<const UpcomingMatch>(request);
    WhistleWatch whistle;
    if (alive) co_await alive->StartMatchEngine(record, false, false);
    // A request has one computer level; each side gets its own once the match has made its players.
    co_await Engine::Until([&] { return !alive || !MatchManager::AllPlayers().empty() || !MatchManager::Current(); });
    if (MatchManager* manager = MatchManager::Current()) {
        if (manager->GameTeam1) manager->GameTeam1->Team.AILevel = match.homeLevel;
        if (manager->GameTeam2) manager->GameTeam2->Team.AILevel = match.awayLevel;
        if (manager->GameTeam1 && match.homeTactic) KeepTactic(*manager->GameTeam1, *match.homeTactic);
        if (manager->GameTeam2 && match.awayTactic) KeepTactic(*manager->GameTeam2, *match.awayTactic);
    }
    co_await Engine::Until([&] { return whistle.blown || !alive || !MatchManager::Current(); });
    MatchEngine::MatchStarter::prelude = prelude;
    if (const MatchManager* manager = MatchManager::Current()) {
        result.homeGoals = manager->homeTeamScore;
        result.awayGoals = manager->awayTeamScore;
    }
    result.finished = whistle.blown;
    if (alive) co_await alive->UnloadMatch();
    co_return result;
}

}  // namespace Morwick::App
