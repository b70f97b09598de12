#pragma once
// The scene a match is played in, registered by key; the stadium loader loads it by that key.
#include <string_view>

namespace Morwick::MatchEngine::MatchScenes {

/// The small stadium's scene.
inline constexpr std::string_view StadiumSceneName = "SmallStadium";

/// Registers the stadium scene. Safe to call again.
void RegisterStadiumScene();

}  // namespace Morwick::MatchEngine::MatchScenes
