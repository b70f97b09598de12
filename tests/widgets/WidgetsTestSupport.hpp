/*
 * Handlers and the reported control scheme sit in one process-wide table, which listeners write to
 * and tests fire into. The fixture's SetUp empties it and installs a backend whose listeners enter
 * their handlers there under an owner number, so a test reaches them by action name. TearDown
 * clears the world first, while backend and table still stand, so whatever unregisters on its way
 * out still finds them.
 */
#pragma once
// What the widget tests share: a clean world per test, a stand-in for the game's input routing (newest
// handler first until one takes the action) and a snappable placed by hand in screen pixels.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/log/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "widgets/gamepad/ISnappable.hpp"
#include "widgets/gamepad/SnapManager.hpp"
#include "widgets/input/UiInput.hpp"

namespace WidgetsTest {

using Morwick::UI::Input::ActionHandler;

/// Routes actions by name to the newest handler first, as the game's listener does.
class Routing {
public:
    struct Handler {
        int owner;
        ActionHandler call;
    };
    static Routing& Get() {
        static Routing routing;
        return routing;
    }
    void Reset() {
        table.clear();
        scheme = "Gamepad";
    }
    /// Returns whether some handler took it.
    bool Fire(const std::string& action, Engine::Vector2 value) {
        Engine::InputContext context;
        context.value = value;
        // Iterates over a copy, since a handler may register or clear listeners while it runs and
        // so change the live list. A handler removed during the pass is therefore still called if
        // its turn comes. An unknown action gives an empty list and false.
        const std::vector<Handler> handlers = table[action];
        for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
            if (it->call(context)) return true;
        }
        return false;
    }
    size_t Count(const std::string& action) { return table[action].size(); }

    std::map<std::string, std::vector<Handler>> table;
    std::string scheme = "Gamepad";
    // Reset leaves this alone, so a listener that outlives a Reset can't erase the handlers of a
    // later one by sharing its number.
    int nextOwner = 1;
};

class FakeListener final : public Morwick::UI::Input::UiListener {
public:
    FakeListener() : id_(Routing::Get().nextOwner++) {}
    ~FakeListener() override { Clear(); }
    void RegisterAction(const std::string& actionId, ActionHandler handler) override {
        Routing::Get().table[actionId].push_back({id_, std::move(handler)});
    }
    void Clear() override {
        for (auto& [name, handlers] : Routing::Get().table) {
            // Erasing keeps the order of the remaining handlers, which the newest-first pass in
            // Fire relies on.
            std::erase_if(handlers, [this](const Routing::Handler& h) { return h.owner == id_; });
        }
    }

private:
    int id_;
};

/// An element at a fixed screen position.
struct Spot : Engine::Component, Morwick::UI::GamepadInput::ISnappable {
    Engine::Vector2 at{0.0f};
    bool snappable = true;
    bool blocksHorizontal = false;
    int snaps = 0, lefts = 0, clicks = 0;

    Engine::Vector3 position() const override { return {at.x, at.y, 0.0f}; }
    bool blockHorizontalNavigation() const override { return blocksHorizontal; }
    bool isSnappable() const override { return snappable; }
    Engine::GameObject& gObject() const override { return Owner(); }
    Engine::ScrollView* OnSnap() override {
        ++snaps;
        return nullptr;
    }
    void OnSnapLeft() override { ++lefts; }
    void OnClick() override { ++clicks; }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Clear();
        Engine::Time::Reset();
        Engine::Time::SetTimeScale(1.0f);
        Routing::Get().Reset();
        // The scheme is read anew at each call, so a test can change it midway.
        Morwick::UI::Input::UiInput::SetBackend(
            [](const std::string&, int) { return std::make_unique<FakeListener>(); },
            [] { return Routing::Get().scheme; });
        Morwick::UI::GamepadInput::SnapManager::Clear();
    }
    void TearDown() override {
        Engine::World::Clear();
        Morwick::UI::Input::UiInput::SetBackend({}, {});
        Routing::Get().Reset();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Runtime::RunFrame(false);
    }
    // The component belongs to the object made here, so the reference must not be used once the
    // world is cleared.
    static Spot& MakeSpot(const char* name, Engine::Vector2 at) {
        Spot& spot = Engine::GameObject::Create(name).AddComponent<Spot>();
        spot.at = at;
        return spot;
    }
    static bool Fire(const std::string& action, Engine::Vector2 value) { return Routing::Get().Fire(action, value); }
};

}  // namespace WidgetsTest
