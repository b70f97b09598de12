/*
 * Edits one string from typed input while the field is in an editing session. BeginEdit and
 * EndEdit bracket that session: they switch editing_, start or stop text input, and raise their
 * signals last. Between them Update appends typed text, handles Backspace and Enter, and places
 * the blinking caret. Changes to the value are followed by Show, which brings the text,
 * placeholder and caret in line with it.
 */
#include "engine/ui/TextField.hpp"

#include <SDL.h>

#include <vector>

#include "engine/input/RawInput.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Engine {

namespace {

// Byte length of the first `count` code points.
size_t PrefixBytes(const std::string& utf8, size_t count) {
    size_t at = 0;
    for (size_t seen = 0; at < utf8.size() && seen < count; ++seen) {
        // One lead byte, then its continuation bytes, so a cut never splits a code point: the
        // first two of "aéb" take 3 bytes.
        ++at;
        while (at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

size_t CodePoints(const std::string& utf8) {
    size_t count = 0;
    for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

void KeyboardWanted(bool wanted) {
    // Only with a window: the keyboard belongs to the video system.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace

void TextField::SetValue(std::string_view value) {
    value_.assign(value);
    if (characterLimit > 0 && CodePoints(value_) > static_cast<size_t>(characterLimit))
        value_.resize(PrefixBytes(value_, static_cast<size_t>(characterLimit)));
    Show();
}

void TextField::BeginEdit() {
    if (editing_ || !Interactable() || !IsActiveAndEnabled()) return;
    editing_ = true;
    editStarted_ = Time::RealTime();
    // editing_ is already true, so a BeginEdit coming back through OnSelect returns at once.
    if (!IsFocused()) EventSystem::SetFocused(&Owner());
    KeyboardWanted(true);
    Show();
    onBeginEdit();
}

void TextField::EndEdit() {
    if (!editing_) return;
    editing_ = false;
    KeyboardWanted(false);
    Show();
    // The focus is left alone when another control has it. editing_ is already false, so a call
    // back through OnDeselect does nothing.
    if (IsFocused()) EventSystem::SetFocused(nullptr);
    onEndEdit(value_);
}

void TextField::OnSubmit() {
    if (!editing_) {
        BeginEdit();
        return;
    }
    // Raised before EndEdit, so a value the handler sets is the one onEndEdit passes on.
    onSubmit(value_);
    EndEdit();
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void TextField::Update() {
    Selectable::Update();
    if (!editing_) return;
    bool changed = false;
    if (const std::string& typed = RawInput::Text(); !typed.empty()) {
        const size_t before = value_.size();
        SetValue(value_ + typed);
        // At the character limit the typed text is cut off again, which does not count as a
        // change.
        changed = value_.size() != before;
    }
    if (RawInput::KeyDown("Backspace") && !value_.empty()) {
        // Walks back over continuation bytes to the lead byte, so a whole code point is removed.
        size_t end = value_.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(value_[end]) & 0xC0) == 0x80) --end;
        value_.resize(end);
        changed = true;
    }
    if (changed) {
        Show();
        onValueChanged(value_);
    }
    if (RawInput::KeyDown("Return") || RawInput::KeyDown("Keypad Enter")) {
        OnSubmit();
        return;
    }
    if (Image* mark = caret.Get()) {
        // Half a second on, half off, from when editing began.
        const bool on = static_cast<int>((Time::RealTime() - editStarted_) * 2.0) % 2 == 0;
        mark->SetEnabled(on);
        if (Text* shown = text.Get()) {
            // The caret rectangle comes from the last layout, which may predate the text typed
            // this frame.
            shown->Refresh();
            const UiRect at = shown->CaretRect();
            RectTransform& rect = mark->Rect();
            if (const RectTransform* parent = rect.ParentRect()) {
                const UiRect box = parent->CanvasRect();
                rect.Place({0.0f, 0.0f}, {at.min.x - box.min.x, at.min.y - box.min.y}, {2.0f, at.Height()});
                rect.SetPivot({0.0f, 0.0f});
            }
        }
    }
}

void TextField::Show() {
    if (Text* shown = text.Get()) shown->SetText(value_);
    if (Text* hint = placeholder.Get()) hint->SetEnabled(value_.empty() && !editing_);
    if (Image* mark = caret.Get(); mark && !editing_) mark->SetEnabled(false);
}

}  // namespace Engine
