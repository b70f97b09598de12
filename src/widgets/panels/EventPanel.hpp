#pragma once
// A panel bound to one record type of the event bus: every record of that type, also an empty one, reaches
// `OnEventCalled`. As a rule a record shows the panel and an empty record hides it.
#include <memory>

#include "core/events/EventManager.hpp"
#include "widgets/panels/Panel.hpp"

namespace Morwick::UI {

template <class T>
class EventPanel : public Panel {
public:
    void OnEnable() override {
        Panel::OnEnable();
        Morwick::Events::EventManager::Subscribe<T>(this, &EventPanel::Receive);
    }
    void OnDisable() override {
        Panel::OnDisable();
        Morwick::Events::EventManager::UnSubscribe<T>(this, &EventPanel::Receive);
    }

protected:
    /// `eventObject` is null for an empty record.
    virtual void OnEventCalled(std::shared_ptr<T> eventObject) = 0;

private:
    void Receive(const std::shared_ptr<T>& record) { OnEventCalled(record); }
};

}  // namespace Morwick::UI
