#include "widgets/input/UiInput.hpp"

#include <utility>

#include "core/input/InputListener.hpp"

namespace Morwick::UI::Input {

namespace {
/// The game's listener behind this module's interface.
class GameListener final : public UiListener {
public:
    GameListener(const std::string& actionMap, int playerIndex) : listener_(actionMap, playerIndex) {}
    void RegisterAction(const std::string& actionId, ActionHandler handler) override {
        listener_.RegisterAction(actionId, std::move(handler));
    }
    void Clear() override { listener_.Clear(); }

private:
    Morwick::Input::InputListener listener_;
};

struct Backend {
    UiInput::ListenerFactory factory;
    UiInput::SchemeSource scheme;
};
Backend& Current() {
    static Backend backend;
    return backend;
}
}  // namespace

void UiInput::SetBackend(ListenerFactory factory, SchemeSource scheme) {
    Current() = {std::move(factory), std::move(scheme)};
}

std::unique_ptr<UiListener> UiInput::Listen(const std::string& actionMap, int playerIndex) {
    if (Current().factory) {
        if (auto listener = Current().factory(actionMap, playerIndex)) return listener;
    }
    return std::make_unique<GameListener>(actionMap, playerIndex);
}

std::string UiInput::ControlScheme() {
    if (Current().scheme) return Current().scheme();
    // Asked every frame: no error when nobody has joined (menus of tools, tests).
    const Engine::PlayerInput* player = Engine::PlayerInput::Get(0);
    return player ? player->CurrentControlScheme() : std::string();
}

}  // namespace Morwick::UI::Input
