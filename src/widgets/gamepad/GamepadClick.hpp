#pragma once
// Lets a button of the "UI" map ("Approve" by default) click the snappable on this object, when that belongs
// to the active layer. The newest enabled relay takes every press, whether or not its element is active.
#include <memory>
#include <string>

#include "engine/scene/Component.hpp"
#include "widgets/input/UiInput.hpp"

namespace Morwick::UI::Navigation {

class GamepadClick : public Engine::Component {
public:
    std::string actionMap = "Approve";  ///< The action's name.

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<> Listen();
    bool OnAction(const Engine::InputContext& context);
    std::unique_ptr<Input::UiListener> inputListener;
};

}  // namespace Morwick::UI::Navigation
