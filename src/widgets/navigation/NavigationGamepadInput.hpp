#pragma once
// Steps a navigation group with the gamepad's "Left" and "Right", wrapping round at the ends, while the
// group's snap layer is the active one. The newest enabled stepper takes every press.
#include <memory>

#include "widgets/input/UiInput.hpp"
#include "widgets/navigation/NavigationManager.hpp"

namespace Morwick::UI::Navigation {

class NavigationGamepadInput : public Engine::Component {
public:
    static constexpr const char* LEFT = "Left";
    static constexpr const char* RIGHT = "Right";

    Engine::Ref<NavigationManager> manager;             ///< The group on the same object when unset at wake.
    Engine::Ref<Engine::GameObject> navigationHelpers;  ///< Button hints, shown while the cursor is on.

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Task<> Step(int by);
    std::unique_ptr<Input::UiListener> inputListener;
};

}  // namespace Morwick::UI::Navigation
