/*
 * Keeps a chosen index into a list of strings and, while open, builds a separate canvas holding a
 * blocker and a scroll view with one button per option. A click or a submit toggles that canvas.
 * Picking an option goes through `SetValue` and then `Close`, and the blocker goes straight to
 * `Close`. Only a `Ref` to the list's root is held, and whether it is set decides whether the
 * control counts as open.
 */
#include "engine/ui/Dropdown.hpp"

#include <algorithm>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // The inner max keeps the upper bound at 0 for an empty list. Value 4 with three new options
    // becomes 2, and `onValueChanged` is not raised for that.
    value_ = std::clamp(value_, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    Show();
}

void Dropdown::SetValue(int value, bool notify) {
    value = std::clamp(value, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    // Compared after clamping: asking for 9 while the last of three options is chosen raises
    // nothing.
    if (value == value_) return;
    value_ = value;
    Show();
    if (notify) onValueChanged(value_);
}

void Dropdown::Show() {
    if (Text* shown = caption.Get())
        shown->SetText(options_.empty() ? std::string_view() : options_[static_cast<size_t>(value_)]);
}

void Dropdown::OnPointerClick(const PointerEventData& event) {
    if (event.button == 0) OnSubmit();
}

void Dropdown::OnSubmit() {
    if (!Interactable()) return;
    if (IsOpen())
        Close();
    else
        Open();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::Close() {
    if (list_) GameObject::Destroy(list_.Get());
    // Makes `IsOpen` false at once, whenever the destruction itself takes place.
    list_.Reset();
}

void Dropdown::Open() {
    if (IsOpen() || options_.empty()) return;
    const Canvas* home = Owner().GetComponent<RectTransform>()->RootCanvas();
    // The list is placed with a rectangle measured in the home canvas's units, so its own canvas
    // copies those settings to scale alike; only the order differs.
    Canvas::Settings layer = home ? home->GetSettings() : Canvas::Settings{};
    layer.sortOrder = settings.listSortOrder;
    Ui::Node root = Ui::Canvas("Dropdown List", layer);
    list_ = &root.Object();

    // Catches presses anywhere else, closing the list.
    Ref<Dropdown> self(this);
    Ui::Node blocker = Ui::Button("", [self] {
        if (self) self->Close();
    });
    blocker.Name("Blocker").Stretch().Background(Color(0.0f, 0.0f, 0.0f, 0.25f));
    blocker.Get<Button>().tints = {};  // A dimmed backdrop, not a control that lights up.
    blocker.Get<Button>().tints.hover = blocker.Get<Button>().tints.pressed = blocker.Get<Button>().tints.focused =
        Color(1.0f);
    root.Add(blocker);

    const UiRect at = Owner().GetComponent<RectTransform>()->CanvasRect();
    // Three options with the default settings give 3 rows, 132 units high; twelve give 5 rows, 220
    // units, and the rest scroll.
    const int rows = std::min(static_cast<int>(options_.size()), std::max(1, settings.visibleRows));
    const float height = static_cast<float>(rows) * settings.rowHeight;
    // Below the control, or above it when there is no room below.
    const bool below = at.min.y - height >= 0.0f;
    Ui::Node view = Ui::ScrollView(true).Name("Options").Background(Ui::CurrentStyle().panel);
    // Pivot y 1 hangs the list by its top edge from the control's bottom; 0 stands it on the
    // control's top. With the bottom at 100 and a height of 220 it opens above.
    view.Anchor(Vector2(0.0f), Vector2(0.0f)).Pivot({0.0f, below ? 1.0f : 0.0f});
    view.At({at.min.x, below ? at.min.y : at.max.y}).Size(at.Width(), height);
    for (size_t i = 0; i < options_.size(); ++i) {
        const int index = static_cast<int>(i);
        Ui::Node option = Ui::Button(options_[i], [self, index] {
            if (!self) return;
            self->SetValue(index);
            self->Close();  // Destroys the button running this handler, which is safe.
        });
        option.Prefer(-1.0f, settings.rowHeight).Align(Align::Left);
        if (index == value_) option.TextColor(Ui::CurrentStyle().accent);
        view.Add(option);
    }
    root.Add(view);
}

}  // namespace Engine
