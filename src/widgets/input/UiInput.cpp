#include "widgets/input/UiInput.hpp"

#include <utility>

namespace Morwick::UI::Input {

namespace {
class InertListener final : public UiListener {
public:
    void RegisterAction(const std::string&, ActionHandler) override {}
    void Clear() override {}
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
    return std::make_unique<InertListener>();
}

std::string UiInput::ControlScheme() { return Current().scheme ? Current().scheme() : std::string(); }

}  // namespace Morwick::UI::Input
