#pragma once
// An on-off switch, alone or one of a group where one at most is on.
#include <vector>
#include "engine/scene/Signal.hpp"
#include "engine/ui/Selectable.hpp"

namespace Engine {

class ToggleGroup;

class Toggle final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Signal<bool> onValueChanged;
    /// Shown while on.
    Ref<Graphic> checkmark;

    bool IsOn() const { return on_; }
    /// Raises `onValueChanged` when the value changes, unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_.Get(); }

    void OnPointerClick(const PointerEventData& event) override;
    void OnSubmit() override;
    void Start() override { Show(); }

private:
    void Flip();
    void Show();
    bool on_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;  ///< May the user turn the last one off?
    /// The first one on, or null.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;
    void TurnedOn(Toggle& toggle);
    std::vector<Ref<Toggle>> members_;
};

}  // namespace Engine
