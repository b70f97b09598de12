#include "widgets/input/UiInput.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/input/InputListener.hpp"

namespace Morwick::UI::Input {

namespace {
/// The game's listener behind this module's interface. It keeps its registrations and moves them to whichever
/// player input holds its slot now (`UiInput::Follow`): menus outlive the scene players that come and go.
class GameListener final : public UiListener {
public:
    GameListener(std::string actionMap, int playerIndex) : actionMap_(std::move(actionMap)), index_(playerIndex) {
        Bind();
        Live().push_back(this);
    }
    ~GameListener() override { std::erase(Live(), this); }
    void RegisterAction(const std::string& actionId, ActionHandler handler) override {
        entries_.push_back({actionId, handler});
        listener_->RegisterAction(actionId, std::move(handler));
    }
    void Clear() override {
        entries_.clear();
        listener_->Clear();
    }
    void Follow() {
        const Engine::PlayerInput* now = Engine::PlayerInput::Get(index_);
        if (now == bound_.Get()) return;
        Bind();
        for (const auto& [id, handler] : entries_) listener_->RegisterAction(id, handler);
    }
    static std::vector<GameListener*>& Live() {
        static std::vector<GameListener*> live;
        return live;
    }

private:
    void Bind() {
        Engine::PlayerInput* now = Engine::PlayerInput::Get(index_);
        bound_ = Engine::Ref<Engine::PlayerInput>(now);
        listener_ = std::make_unique<Morwick::Input::InputListener>(actionMap_, index_);
    }

    std::string actionMap_;
    int index_;
    Engine::Ref<Engine::PlayerInput> bound_;
    std::unique_ptr<Morwick::Input::InputListener> listener_;
    std::vector<std::pair<std::string, ActionHandler>> entries_;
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

void UiInput::Follow() {
    // Runs every frame: no copy. Following makes no listener of this kind, so the list holds still meanwhile.
    auto& live = GameListener::Live();
    for (size_t i = 0; i < live.size(); ++i) live[i]->Follow();
}

std::string UiInput::ControlScheme() {
    if (Current().scheme) return Current().scheme();
    // Asked every frame: no error when nobody has joined (menus of tools, tests).
    const Engine::PlayerInput* player = Engine::PlayerInput::Get(0);
    return player ? player->CurrentControlScheme() : std::string();
}

}  // namespace Morwick::UI::Input
