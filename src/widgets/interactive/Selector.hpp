#pragma once
// A wrap-around index over `Max` choices, for option rows ("< Amateur >").
//
// `Next` past the last gives 0 and `Back` before the first gives the last. `SetSelected` takes any index: one
// outside 0..Max-1, negative or too large, selects 0. Every change but a silent one calls `OnSelectionUpdate`.
#include <functional>

#include "engine/scene/Component.hpp"

namespace Morwick::UI {

class Selector : public Engine::Component {
public:
    int Max = 0;  ///< Number of choices, set by the owner.
    std::function<void(int)> OnSelectionUpdate;
    bool updateSilently = false;

    int CurrentSelected() const { return currentSelected_; }
    void Next();
    void Back();
    void SetSelected(int index);
    void SetSelectedSilent(int index);
    /// Calls `OnSelectionUpdate` with the current index.
    void UpdateSelection();

private:
    void Notify();
    int currentSelected_ = 0;
};

}  // namespace Morwick::UI
