/*
 * Shows the pause screen, and applies and stores the quality and camera choices. `Awake` wires the
 * selectors before selecting the stored indices, so stored settings take the same path as a
 * player's own choice. A camera change runs as a task that may outlast the panel. Hiding the panel
 * hands input back to the match and resumes it, and `LeaveMatch` counts on this before it switches
 * input to the interface again.
 */
#include "screens/panels/MatchPausePanel.hpp"

#include "ads/AdManager.hpp"
#include "core/events/EventManager.hpp"
#include "core/events/UIEvents.hpp"
#include "core/input/GameInput.hpp"
#include "core/joystick/InputMobile.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Quality.hpp"
#include "engine/render/Shader.hpp"
#include "engine/scene/GameObject.hpp"
#include "match/manager/MatchManager.hpp"
#include "screens/flow/MatchFlow.hpp"

namespace Morwick::UI::MatchScreens {
using Morwick::Events::EventManager;
namespace Ui = Morwick::UI;
using MatchEngine::MatchPause;
namespace MatchEvents = MatchEngine::Events;

namespace {
// The cast to `unsigned char` is needed because `std::toupper` is undefined for the negative
// values a plain `char` can hold. An empty name comes back empty.
std::string Capitalised(std::string_view name) {
    std::string text(name);
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}
}  // namespace

void MatchPausePanel::Awake() {
    if (qualitySelector) {
        qualitySelector->Max = Engine::Quality::Count();
        qualitySelector->OnSelectionUpdate = [this](int v) { ApplyQuality(v); };
    }
    if (matchCameraSelector) {
        // `Max` is a count and not the last index: four views give 4, with indices 0 to 3.
        matchCameraSelector->Max = static_cast<int>(cameraTypes.size());
        matchCameraSelector->OnSelectionUpdate = [this](int v) { ApplyCamera(v); };
    }
    // Each match interface applies the stored choices; a stored index out of range selects 0.
    if (qualitySelector) qualitySelector->SetSelected(Engine::Prefs::GetInt(SETTING_QUALITY, DEFAULT_QUALIY));
    if (matchCameraSelector) matchCameraSelector->SetSelected(Engine::Prefs::GetInt(SETTING_CAMERA, DEFAULT_CAMERA));
}

void MatchPausePanel::OnEnable() {
    EventPanel::OnEnable();
    EventManager::Subscribe<MatchEngine::Events::MatchInitializationCompletedEvent>(this, &MatchPausePanel::MatchReady);
}

void MatchPausePanel::OnDisable() {
    EventPanel::OnDisable();
    EventManager::UnSubscribe<MatchEngine::Events::MatchInitializationCompletedEvent>(this,
                                                                                      &MatchPausePanel::MatchReady);
}

std::string_view MatchPausePanel::StoredCamera() {
    const int stored = Engine::Prefs::GetInt(SETTING_CAMERA, DEFAULT_CAMERA);
    // A stored 7 falls back to index 0, "Broadcast View", while nothing stored gives the default
    // 1, "Classic View". The result points at static text, so it stays valid however long the
    // caller keeps it.
    return cameraTypes[stored >= 0 && stored < static_cast<int>(cameraTypes.size()) ? static_cast<size_t>(stored) : 0];
}

void MatchPausePanel::ApplyQuality(int v) {
    Engine::Quality::SetLevel(v);
    if (qualityText) qualityText->SetText(Capitalised(Engine::Quality::Name(v)));
    Engine::Prefs::SetInt(SETTING_QUALITY, v);
    // The count grows by four with each level, from a base of two: level 0 gives 2 and level 3
    // gives 14.
    Engine::Shader::SetGlobalFloat("_SHADER_LAYER_COUNT", static_cast<float>(v * 4 + 2));
}

void MatchPausePanel::ApplyCamera(int v) {
    // `SwitchCamera` indexes `cameraTypes` without a check of its own, so an index outside 0 to 3
    // has to be stopped here.
    if (v < 0 || v >= static_cast<int>(cameraTypes.size())) return;
    Engine::Tasks::Start(SwitchCamera(Engine::Ref<MatchPausePanel>(this), v));
}

// Static, with the panel passed as a reference that can be tested, because the panel may be
// destroyed while the camera switches. After the wait a missing panel ends the task before the
// text or the stored setting is touched. The name is a local copy, which lives as long as the
// coroutine.
Engine::Task<> MatchPausePanel::SwitchCamera(Engine::Ref<MatchPausePanel> panel, int v) {
    const std::string name(cameraTypes[static_cast<size_t>(v)]);
    // Without a camera system the choice is kept all the same, for the match that makes one.
    if (Ui::Flow::MatchFlow::switchCamera) co_await Ui::Flow::MatchFlow::switchCamera(name);
    if (!panel) co_return;
    if (panel->cameraText) panel->cameraText->SetText(name);
    Engine::Prefs::SetInt(SETTING_CAMERA, v);
}

void MatchPausePanel::MatchReady(const std::shared_ptr<MatchEngine::Events::MatchInitializationCompletedEvent>&) {
    // The camera system may have come up after this panel: kick off in the stored view all the same.
    if (Ui::Flow::MatchFlow::switchCamera)
        Engine::Tasks::Start(Ui::Flow::MatchFlow::switchCamera(std::string(StoredCamera())));
}

void MatchPausePanel::OnEventCalled(std::shared_ptr<MatchEngine::Events::MatchPauseEvent> record) {
    if (!record) {
        Disappear();
        return;
    }
    GameInput::SwitchToUI();
    Appear();
}

void MatchPausePanel::OnAppearing() {
    EventPanel::OnAppearing();
    // Only the alpha changes, so the covered overlays stay active underneath; `OnDisappearing`
    // sets it back to 1.
    if (coveredOverlays) coveredOverlays->alpha = 0.0f;
}

void MatchPausePanel::OnDisappearing() {
    EventPanel::OnDisappearing();
    if (coveredOverlays) coveredOverlays->alpha = 1.0f;
    GameInput::SwitchToMatchEngine();
    if (MatchPause::IsPaused()) MatchPause::Pause();
}

// The lambda captures nothing, so the steps after the unload use no member of the panel, which may
// be gone by then. Keep it that way when adding a step.
void MatchPausePanel::LeaveMatch() {
    // Ownerless: unloading destroys this panel half-way.
    Engine::Tasks::Start([]() -> Engine::Task<> {
        EventManager::Trigger<Ui::Events::LoadingEvent>(std::make_shared<Ui::Events::LoadingEvent>());
        // Unloading closes every panel: this one resumes the clock as it hides.
        co_await Ui::Flow::MatchFlow::UnloadMatch();
        EventManager::Trigger<Ui::Events::CloseAllPanelsEvent>(std::make_shared<Ui::Events::CloseAllPanelsEvent>());
        // Raised only after the unload has been awaited, since that step brings back the menus'
        // bundle, and the menu's panel has to exist to answer.
        EventManager::Trigger<Ui::Events::MainMenuEvent>(std::make_shared<Ui::Events::MainMenuEvent>());
        if (Morwick::Input::InputMobile* controls = Morwick::Input::InputMobile::instance())
            Engine::GameObject::Destroy(&controls->Owner());
        // Hiding put the players' input back on the match's map; the menus answer on the other one.
        GameInput::SwitchToUI();
        if (Ads::AdManager* ads = Ads::AdManager::Instance()) ads->ShowInterstitial();
    }());
}

}  // namespace Morwick::UI::MatchScreens
