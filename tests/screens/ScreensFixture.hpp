/*
 * Builds the two interface bundles in the current world and gives tests the means to drive them.
 * Build must come first, since the panel lookups follow the bundle pointers it fills. A test then
 * raises event records through the event manager and runs frames to let the screens respond. The
 * match helper supplies a record with real clubs from the database.
 */
#pragma once
// A world holding both interface bundles, with the game's input routing stubbed out, for the screen tests
// and the pictures of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/database/DatabaseService.hpp"
#include "core/database/MatchCreateRequest.hpp"
#include "core/events/EventManager.hpp"
#include "core/events/UpcomingMatchEvent.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "screens/scenes/Screens.hpp"
#include "widgets/gamepad/SnapManager.hpp"
#include "widgets/input/UiInput.hpp"
#include "widgets/panels/Panel.hpp"
#include "widgets/theme/Theme.hpp"

namespace ScreensTest {

// Accepts every registration and drops it, so no handler registered here is ever called through
// it.
class NoListener final : public Morwick::UI::Input::UiListener {
public:
    void RegisterAction(const std::string&, Morwick::UI::Input::ActionHandler) override {}
    void Clear() override {}
};

/// Both bundles built in a fresh world; `Find` reaches a screen's panel by its object's name.
struct Bundles {
    // Plain pointers to objects that live in the world: null until Build, and not to be used after
    // the world is cleared.
    Engine::GameObject* general = nullptr;
    Engine::GameObject* match = nullptr;

    // The asset root, input backend, theme and snap manager are set up before the bundles, so they
    // are in place when the panels are made.
    void Build() {
        if (Engine::Assets::Root().empty()) Engine::Assets::SetRoot(MORWICK_ASSETS);
        Morwick::UI::Input::UiInput::SetBackend([](const std::string&, int) { return std::make_unique<NoListener>(); },
                                                [] { return std::string("Touch"); });
        Morwick::UI::Theme::Apply();
        Engine::GameObject::Create("Snap").AddComponent<Morwick::UI::GamepadInput::SnapManager>();
        general = &Morwick::UI::Screens::BuildGeneralBundle(nullptr);
        match = &Morwick::UI::Screens::BuildMatchBundle(nullptr);
    }
    Morwick::UI::Panel* Find(std::string_view name) const {
        // The general bundle is searched first, so it wins when both hold the name. The first
        // object found ends the search, even if it carries no panel.
        for (Engine::GameObject* bundle : {general, match}) {
            if (Engine::Transform* t = bundle->GetTransform().FindDeep(name))
                return t->Owner().GetComponent<Morwick::UI::Panel>();
        }
        return nullptr;
    }
    // Gives null both for an unknown name and for a panel that is not a T.
    template <class T>
    T* Get(std::string_view name) const {
        return dynamic_cast<T*>(Find(name));
    }
};

inline void Frames(int count) {
    for (int i = 0; i < count; ++i) Engine::Runtime::RunFrame(false);
}

// T is deduced from the pointer, except for a bare nullptr, where the caller must name it.
template <class T>
void Raise(std::shared_ptr<T> record) {
    Morwick::Events::EventManager::Trigger<T>(std::move(record));
}

/// The match of the two clubs with the longest names.
inline std::shared_ptr<Morwick::UI::MatchThemes::MatchEvents::UpcomingMatchEvent> LongestNamesMatch() {
    // One pass keeps the two longest. Name lengths 5, 9, 7 give first 5, then 9 with 5 behind it,
    // then 7 replaces the 5. On a tie the earlier club stays ahead, and size counts bytes, not
    // letters.
    const auto& teams = Morwick::DatabaseService::LoadTeams();
    Morwick::Database::TeamPtr first, second;
    for (const auto& team : teams) {
        if (!first || team->TeamName.size() > first->TeamName.size()) {
            second = first;
            first = team;
        } else if (!second || team->TeamName.size() > second->TeamName.size()) {
            second = team;
        }
    }
    // Both pointers are followed unchecked, so the database must hold at least two clubs.
    Morwick::Shared::Responses::MatchCreateRequest request(*first, *second);
    return std::make_shared<Morwick::UI::MatchThemes::MatchEvents::UpcomingMatchEvent>(request);
}

}  // namespace ScreensTest
