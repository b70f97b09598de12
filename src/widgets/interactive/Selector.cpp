#include "widgets/interactive/Selector.hpp"

namespace Morwick::UI {

void Selector::Next() {
    ++currentSelected_;
    if (currentSelected_ >= Max) currentSelected_ = 0;
    Notify();
}

void Selector::Back() {
    --currentSelected_;
    if (currentSelected_ < 0) currentSelected_ = Max - 1;
    Notify();
}

void Selector::SetSelected(int index) {
    // Stored settings may hold anything: a negative index selects the first choice, as a too large one does.
    currentSelected_ = index < 0 ? -1 : index - 1;
    Next();
}

void Selector::SetSelectedSilent(int index) {
    const bool was = updateSilently;
    updateSilently = true;
    SetSelected(index);
    updateSilently = was;
}

void Selector::UpdateSelection() {
    if (OnSelectionUpdate) OnSelectionUpdate(currentSelected_);
}

void Selector::Notify() {
    if (!updateSilently) UpdateSelection();
}

}  // namespace Morwick::UI
