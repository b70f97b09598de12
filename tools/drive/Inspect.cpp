/*
 * Reads the running game's state for the driver: which controls can be touched, which texts show,
 * and how the current match or swipe level stands. Controls are gathered afresh on each call by
 * walking the live objects, so a list is a snapshot of one moment. The two section functions add a
 * key to a dump's JSON line only when there is something to report. Players appear there as
 * indices into one shared list.
 */
#include "drive/Inspect.hpp"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include "engine/platform/Screen.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/OnScreenControls.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "match/ball/Ball.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/team/GameTeam.hpp"
#include "swipe/flow/SwipeStatus.hpp"

namespace Morwick::Drive {

namespace {

/// The control on `object` as a player sees it, when it is visible and not covered.
std::optional<ControlInfo> Describe(Engine::GameObject& object, const Engine::GameObject* focused, float height) {
    if (!Engine::EventSystem::IsReachable(object)) return std::nullopt;
    const auto* rect = object.GetComponent<Engine::RectTransform>();
    if (!rect) return std::nullopt;
    const Engine::UiRect box = rect->ScreenRect();
    // Mixes two origins: `rect` counts from the top left, as a screenshot does, while `centre`
    // keeps the interface's own y, which counts from the bottom.
    ControlInfo info;
    info.name = object.Name();
    if (const auto* label = object.GetComponentInChildren<Engine::Text>()) info.text = label->GetText();
    // With a height of 720, a box from y 100 to 160 gets its top at 560 and a height of 60.
    info.rect = {static_cast<int>(std::lround(box.min.x)), static_cast<int>(std::lround(height - box.max.y)),
                 static_cast<int>(std::lround(box.Width())), static_cast<int>(std::lround(box.Height()))};
    info.focused = &object == focused;
    info.object = &object;
    info.centre = box.Center();
    return info;
}

template <class T>
void AddVisible(std::vector<ControlInfo>& controls, const Engine::GameObject* focused, float height) {
    for (T* control : Engine::World::FindObjectsOfType<T>()) {
        if (!control->IsActiveAndEnabled()) continue;
        if (auto info = Describe(control->Owner(), focused, height)) controls.push_back(std::move(*info));
    }
}

}  // namespace

// Selectables come first, then sticks, then buttons, and this order settles which of two equal
// names `FindControl` returns.
std::vector<ControlInfo> VisibleControls() {
    std::vector<ControlInfo> controls;
    const Engine::GameObject* focused = Engine::EventSystem::Focused();
    const float height = static_cast<float>(Engine::Screen::Height());
    AddVisible<Engine::Selectable>(controls, focused, height);
    // A match's on-screen stick and buttons, named after the action each drives ("Stick", "Pass", ...).
    AddVisible<Engine::OnScreenStick>(controls, focused, height);
    AddVisible<Engine::OnScreenButton>(controls, focused, height);
    return controls;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (Engine::Text* text : Engine::World::FindObjectsOfType<Engine::Text>()) {
        // Unlike controls, texts are not tested for being covered, so one behind an open panel is
        // listed too.
        if (text->IsActiveAndEnabled() && !text->GetText().empty()) texts.push_back(text->GetText());
    }
    return texts;
}

// Returns the first control whose name or label matches in full, or null. The pointer leads into
// `controls`, which must outlive its use.
const ControlInfo* FindControl(const std::vector<ControlInfo>& controls, std::string_view nameOrText) {
    for (const auto& control : controls) {
        if (control.name == nameOrText || control.text == nameOrText) return &control;
    }
    return nullptr;
}

void AddSwipeSection(nlohmann::json& line) {
    const auto status = Swipe::CurrentSwipeStatus();
    if (!status) return;
    const auto point = [](Engine::Vector3 v) { return nlohmann::json::array({v.x, v.y, v.z}); };
    line["swipe"] = {{"ball", point(status->ball)},
                     {"keeper", point(status->keeper)},
                     {"level", status->level},
                     {"goals", status->goals},
                     {"misses", status->misses}};
}

namespace {

// The position in `AllPlayers()`, which is also the order of the dump's `players`, so `holder` and
// `active` can be looked up there. JSON null stands for no player or one not in the list.
nlohmann::json IndexOf(const MatchEngine::Players::PlayerBase* player) {
    if (!player) return nullptr;
    const auto all = MatchEngine::MatchManager::AllPlayers();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] == player) return static_cast<int>(i);
    }
    return nullptr;
}

}  // namespace

void AddMatchSection(nlohmann::json& line) {
    const MatchEngine::MatchManager* manager = MatchEngine::MatchManager::Current();
    if (!manager) return;
    // Without a ball the position stays at the origin and the holder null, so the keys are there
    // in either case.
    nlohmann::json ball = {0.0f, 0.0f, 0.0f};
    nlohmann::json holder;
    if (const MatchEngine::Ball* match = manager->ball.Get()) {
        const Engine::Vector3 at = match->Position();
        ball = {at.x, at.y, at.z};
        holder = IndexOf(match->HolderPlayer.Get());
    }
    nlohmann::json active;
    nlohmann::json players = nlohmann::json::array();
    const MatchEngine::GameTeam* user = manager->UserTeam();
    for (const MatchEngine::Players::PlayerBase* player : MatchEngine::MatchManager::AllPlayers()) {
        // An empty slot is written at the origin instead of being skipped, which would shift the
        // indices of the players after it.
        const Engine::Vector3 at = player ? player->Position() : Engine::Vector3(0.0f);
        // Two numbers in braces become a nested array, [x, z]; the height is left out.
        players.push_back({at.x, at.z});
        // The first player under the user's control wins, since `active` is no longer null after
        // that.
        if (user && player && active.is_null() && user->IsPlayerInputControlled(*player)) active = IndexOf(player);
    }
    line["match"] = {{"minute", manager->minutes()},
                     {"status", static_cast<int>(manager->MatchFlags)},
                     {"score", {manager->homeTeamScore, manager->awayTeamScore}},
                     {"active", std::move(active)},
                     {"ball", std::move(ball)},
                     {"holder", std::move(holder)},
                     {"players", std::move(players)}};
}

}  // namespace Morwick::Drive
