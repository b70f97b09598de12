#pragma once
// What a player could see and touch right now: the visible texts and controls of the interface.
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>
#include "engine/math/Math.hpp"

namespace Engine {
class GameObject;
}

namespace Morwick::Drive {

struct ControlInfo {
    std::string name;         ///< The control's object name.
    std::string text;         ///< Its label, if it has one.
    std::array<int, 4> rect;  ///< Pixels [x, y, width, height] from the screen's top left.
    bool focused = false;
    Engine::GameObject* object = nullptr;
    Engine::Vector2 centre{0.0f};  ///< Pixels from the bottom left.
};

/// Every control that is active, enabled and not covered: the interface's selectables in creation order,
/// then a match's on-screen stick and buttons, named after their actions.
std::vector<ControlInfo> VisibleControls();
/// Every active, non-empty text, in creation order.
std::vector<std::string> VisibleTexts();
/// The first visible control whose object name or label is `nameOrText`.
const ControlInfo* FindControl(const std::vector<ControlInfo>& controls, std::string_view nameOrText);

/// Adds `swipe` (`ball`, `keeper` as [x, y, z] metres, the keeper's `level`, the scene's `goals` and
/// `misses` so far) to a dump line while a swipe-shot scene runs; leaves the line alone elsewhere.
void AddSwipeSection(nlohmann::json& line);
/// Adds `match` (`minute`, `status` as the flags' number, `score` [home, away], `active`, `ball` [x, y, z],
/// `holder`, `players` as [x, z] each) while a match is loaded. Players are 0 to 10 (home) and 11 to 21
/// (away); `active` (the player the user steers) and `holder` are null when nobody is.
void AddMatchSection(nlohmann::json& line);

}  // namespace Morwick::Drive
