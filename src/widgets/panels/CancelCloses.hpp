#pragma once
// Closes a panel on the "UI" map's "Cancel" (the gamepad's east button) or on Escape, as its own cancel
// button does. A press in the frame the panel opened is left alone: it is the press that opened it.
#include <cstdint>
#include <memory>

#include "widgets/input/UiInput.hpp"
#include "widgets/panels/Panel.hpp"

namespace Morwick::UI {

class CancelCloses : public Engine::Component {
public:
    Engine::Ref<Panel> panel;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Hides the panel when it is shown and was not opened in this frame; true when it did.
    bool Cancel();

private:
    void Watch();

    std::unique_ptr<Input::UiListener> listener_;
    bool wasActive_ = false;
    uint64_t openedFrame_ = 0;
    uint64_t closedFrame_ = UINT64_MAX;
};

}  // namespace Morwick::UI
