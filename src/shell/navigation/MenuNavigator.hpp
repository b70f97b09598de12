#pragma once
// Gamepad and keyboard on the shell's screens: the "UI" map's Navigate moves the focus to the nearest
// reachable control in that direction, Submit presses it, Cancel (or Escape) calls `onCancel`. The first
// move focuses `firstSelected`. While a name field has the focus, only the arrow keys leave it, so typing
// W, A, S and D stays typing.
#include <functional>
#include <memory>
#include "core/input/InputListener.hpp"
#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"

namespace Morwick::Shell {

class MenuNavigator : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> firstSelected;
    std::function<void()> onCancel;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Moves the focus one step along `direction` (x right, y up); true when it moved.
    bool Move(Engine::Vector2 direction);

private:
    bool OnNavigate(const Engine::InputContext& context);
    bool OnSubmit(const Engine::InputContext& context);
    bool OnCancel(const Engine::InputContext& context);
    bool FocusFirst();

    std::unique_ptr<Input::InputListener> listener_;
    bool held_ = false;  ///< The stick or pad is away from rest: one step per push.
};

}  // namespace Morwick::Shell
