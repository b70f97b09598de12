#pragma once
// The three service panels on the bus: the big loading cover, the loading overlay and the error box.
#include <memory>

#include "engine/ui/Text.hpp"
#include "widgets/interactive/InteractiveUIElement.hpp"
#include "widgets/panels/EventPanel.hpp"

namespace Morwick::UI {

/// Shows on a record; on an empty one it hides after 1000 ms of real time, whatever came meanwhile.
class BigLoadingPanel : public EventPanel<Events::BigLoadingEvent> {
protected:
    void OnEventCalled(std::shared_ptr<Events::BigLoadingEvent> eventObject) override;

private:
    Engine::Task<> HideSoon();
};

/// Shows on a record, hides on an empty one, and keeps the snap cursor off while shown. A record's message
/// key is shown as a readable line ("PREPARING_MATCH" reads "Preparing the match"); the info sub-panel is
/// hidden on every opening.
class LoadingPanel : public EventPanel<Events::LoadingEvent> {
public:
    Engine::Ref<Engine::Text> loadingText;
    Engine::Ref<Engine::GameObject> infoPanel;

    /// The line shown for a message key; "" when the key is empty or none.
    static std::string LineFor(const std::optional<std::string>& key);

protected:
    void OnEventCalled(std::shared_ptr<Events::LoadingEvent> eventObject) override;
    void OnAppearing() override;
    void OnDisappeared() override;
};

/// Shows the record's message; its close button raises an empty record, which hides every error box.
class ErrorPanel : public EventPanel<Events::ErrorEvent> {
public:
    Engine::Ref<Engine::Text> errorMessageText;
    Engine::Ref<InteractiveUIElement> closeButton;

    void Start() override;

protected:
    void OnEventCalled(std::shared_ptr<Events::ErrorEvent> eventObject) override;
};

}  // namespace Morwick::UI
