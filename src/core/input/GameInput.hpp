#pragma once
// Switches every player input between the two action maps: "UI" while menus are in front, "MatchEngine"
// while a match is played. Only the current map of a player input reports actions, so only the handlers
// registered under the current map's action names are ever called.
//
// The action set is assets/input/engine.json (`ScenePlayerInput` joins a player with it). The match's
// on-screen controls drive their actions under every scheme, a finger's or the mouse's: "Stick" (Move),
// "Pass", "Tackle" (Tackle and Cross, like the key A), "Shoot", "ThroughtPass", "ChangePlayer",
// "ChangeTacticHigh", "ChangeTacticLow" and "Pause".
#include <string>

namespace Morwick {

class GameInput {
public:
    static constexpr const char* MatchEngineMap = "MatchEngine";
    static constexpr const char* UIMap = "UI";

    /// The current map / control scheme of the first player input. Without any player input this is a
    /// caller error: it is logged and "" is returned.
    static const std::string& ActiveMap();
    static const std::string& ActiveSchema();

    /// Makes "MatchEngine" (or "UI") the one current map of every player input.
    static void SwitchToMatchEngine();
    static void SwitchToUI();
};

}  // namespace Morwick
