#pragma once
// The match mode's interface: the two bundles as templates and the "ChampionLeague" entry scene.
//
//     "UI/General": menu (club choice), match settings, loading covers, error box, gamepad cursor.
//     "UI/Match":   line-ups, scoreboard, info board, live statistics, tactic banner, pause, final statistics.
//
// Each bundle is one object; its canvases are its children, so unloading the bundle removes them all.
#include <string_view>

#include "engine/scene/GameObject.hpp"

namespace Morwick::UI::Screens {

inline constexpr std::string_view GeneralBundleKey = "UI/General";
inline constexpr std::string_view MatchBundleKey = "UI/Match";
inline constexpr std::string_view EntrySceneName = "ChampionLeague";
/// The pooled rows of the match bundle: a scorer of the info board, a player of the line-ups.
inline constexpr std::string_view ScorerRowKey = "UI/ScorerRow";
inline constexpr std::string_view SquadRowKey = "UI/SquadRow";

/// Registers both bundles and the entry scene; safe to call twice.
void Register();

Engine::GameObject& BuildGeneralBundle(Engine::Transform* parent);
/// Also registers the row templates its screens pool.
Engine::GameObject& BuildMatchBundle(Engine::Transform* parent);
void RegisterRowTemplates();

}  // namespace Morwick::UI::Screens
