#pragma once
// A line of text the user types into. Editing starts when it is focused (tapped, or focused by code) and
// ends on Enter, on losing focus, or when it is disabled. Typed text comes from `RawInput::Text()`; on
// phones the system keyboard is asked for while editing.
#include <string>
#include "engine/scene/Signal.hpp"
#include "engine/ui/Selectable.hpp"

namespace Engine {

class Text;
class Image;

class TextField final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Ref<Text> text;          ///< Shows the value.
    Ref<Text> placeholder;   ///< Shown while the value is empty and not being edited.
    Ref<Image> caret;        ///< Blinks after the last character while editing.
    int characterLimit = 0;  ///< Most characters (code points) kept; 0 for no limit.

    Signal<> onBeginEdit;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit;   ///< Enter.
    Signal<const std::string&> onEndEdit;  ///< Enter, or focus lost.

    TextField() { focusOnPress = true; }

    const std::string& Value() const { return value_; }
    /// Sets the value (cut to the limit) without raising anything.
    void SetValue(std::string_view value);
    bool IsEditing() const { return editing_; }
    void BeginEdit();
    void EndEdit();

    void OnPointerClick(const PointerEventData&) override {}
    void OnSubmit() override;
    void OnSelect() override { BeginEdit(); }
    void OnDeselect() override { EndEdit(); }
    void Start() override { Show(); }
    void Update() override;
    void OnDisable() override;

private:
    void Show();
    bool editing_ = false;
    std::string value_;
    double editStarted_ = 0.0;
};

}  // namespace Engine
