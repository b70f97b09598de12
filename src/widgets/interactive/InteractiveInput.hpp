#pragma once
// A text field the gamepad cursor can land on; "Submit" on it starts or ends editing. While a field is being
// edited, and for 100 ms of real time after, `Current` names it and the cursor ignores the stick, so the key
// that ends an edit does not also move the cursor.
#include "engine/ui/TextField.hpp"
#include "widgets/gamepad/ISnappable.hpp"

namespace Morwick::UI::Utilities {

class InteractiveInput : public Engine::Component, public GamepadInput::ISnappable {
public:
    Engine::Ref<Engine::TextField> inputField;  ///< On the same object when unset at wake.

    /// The widget whose field is being edited, or null.
    static InteractiveInput* Current() { return current_.Get(); }

    Engine::Vector3 position() const override;
    bool blockHorizontalNavigation() const override { return false; }
    bool isSnappable() const override { return IsActiveAndEnabled(); }
    Engine::GameObject& gObject() const override { return Owner(); }
    Engine::ScrollView* OnSnap() override;
    void OnSnapLeft() override {}
    void OnClick() override;

    void Awake() override;
    void Start() override;

private:
    Engine::Task<> ForgetSoon();

    inline static Engine::Ref<InteractiveInput> current_;
};

}  // namespace Morwick::UI::Utilities
