/*
 * Maps the presence of a bus record onto panel visibility: a non-null pointer leads to Appear, a
 * null one to Disappear, at once or after a delay. Texts are set after Appear and outside it, so a
 * panel that is already showing skips the opening sequence but still takes the new message.
 */
#include "widgets/panels/ServicePanels.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/task/Waits.hpp"
#include "widgets/gamepad/SnapManager.hpp"

namespace Morwick::UI {

using Morwick::Events::EventManager;

void BigLoadingPanel::OnEventCalled(std::shared_ptr<Events::BigLoadingEvent> eventObject) {
    Engine::Log::Debug("Big loading : {}", eventObject ? "True" : "False");
    if (eventObject)
        Appear();
    else
        Engine::Tasks::Start(HideSoon(), Engine::Ref<Engine::Object>(this));
}

Engine::Task<> BigLoadingPanel::HideSoon() {
    co_await Engine::RealTime(Engine::Milliseconds(1000));
    Disappear();
}

std::string LoadingPanel::LineFor(const std::optional<std::string>& key) {
    if (!key || key->empty()) return "";
    if (*key == "PREPARING_MATCH") return "Preparing the match";
    // An unknown key still reads as words rather than as a constant.
    std::string line = *key;
    // The first letter keeps its case and later capitals are lowered: "JOINING_ROOM" becomes
    // "Joining room". Only ASCII A to Z changes, so digits and UTF-8 bytes pass through.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '_')
            line[i] = ' ';
        else if (i > 0 && line[i] >= 'A' && line[i] <= 'Z')
            line[i] = static_cast<char>(line[i] - 'A' + 'a');
    }
    return line;
}

void LoadingPanel::OnEventCalled(std::shared_ptr<Events::LoadingEvent> eventObject) {
    if (!eventObject) {
        Engine::Log::Debug("closing loading");
        Disappear();
        return;
    }
    Engine::Log::Debug("opening loading");
    Appear();
    if (Engine::Text* text = loadingText.Get()) {
        const std::string line = LineFor(eventObject->Message);
        // A record without a key still needs a caption, so an empty line becomes "Loading".
        text->SetText(line.empty() ? "Loading" : line);
    }
    if (Engine::GameObject* info = infoPanel.Get()) info->SetActive(false);
}

void LoadingPanel::OnAppearing() {
    Panel::OnAppearing();
    // Off as showing starts and back on only in OnDisappeared, so the cursor also stays off
    // through the hiding fade.
    GamepadInput::SnapManager::Disable();
}

void LoadingPanel::OnDisappeared() {
    Panel::OnDisappeared();
    GamepadInput::SnapManager::Enable();
}

void ErrorPanel::Start() {
    if (InteractiveUIElement* button = closeButton.Get()) {
        button->onClick.Connect(Engine::Ref<Engine::Object>(this),
                                [] { EventManager::Trigger<Events::ErrorEvent>(nullptr); });
    }
}

void ErrorPanel::OnEventCalled(std::shared_ptr<Events::ErrorEvent> eventObject) {
    if (!eventObject) {
        Disappear();
        return;
    }
    Appear();
    if (Engine::Text* text = errorMessageText.Get()) text->SetText(eventObject->Error);
}

}  // namespace Morwick::UI
