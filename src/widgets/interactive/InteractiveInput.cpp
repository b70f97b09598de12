/*
 * Lets the cursor toggle editing of a text field and keeps one record, shared by all these
 * widgets, of the field in use. `Start` hooks the field's edit events: beginning an edit claims
 * the record, and ending one releases it after a delay through `ForgetSoon`. `OnClick` only moves
 * the focus.
 */
#include "widgets/interactive/InteractiveInput.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/task/Waits.hpp"
#include "engine/ui/EventSystem.hpp"
#include "widgets/interactive/InteractiveUIElement.hpp"

namespace Morwick::UI::Utilities {

void InteractiveInput::Awake() {
    if (!inputField) inputField = Engine::Ref<Engine::TextField>(Owner().GetComponent<Engine::TextField>());
}

void InteractiveInput::Start() {
    Engine::TextField* field = inputField.Get();
    if (!field) return;
    const Engine::Ref<Engine::Object> self(this);
    field->onBeginEdit.Connect(self, [this] { current_ = Engine::Ref<InteractiveInput>(this); });
    field->onEndEdit.Connect(
        self, [this](const std::string&) { Engine::Tasks::Start(ForgetSoon(), Engine::Ref<Engine::Object>(this)); });
}

Engine::Task<> InteractiveInput::ForgetSoon() {
    co_await Engine::RealTime(Engine::Milliseconds(100));
    // Another field may have claimed the record during the wait: if B begins 40 ms after A ends,
    // A's wait finds B here and leaves it.
    if (current_.Get() == this) current_ = {};
}

Engine::Vector3 InteractiveInput::position() const { return SnappablePosition(Owner()); }

Engine::ScrollView* InteractiveInput::OnSnap() { return EnclosingScrollView(Owner()); }

void InteractiveInput::OnClick() {
    Engine::TextField* field = inputField.Get();
    if (!field) return;
    if (field->IsEditing())
        Engine::EventSystem::SetFocused(nullptr);
    else
        Engine::EventSystem::SetFocused(&field->Owner());
}

}  // namespace Morwick::UI::Utilities
