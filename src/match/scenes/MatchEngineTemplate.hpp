#pragma once
// The match engine object: everything a match needs besides the stadium's looks. The match loader builds
// it from the template "MatchEngine" once the stadium is in, and it survives scene loads until the loader
// unloads it.
//
// It holds the match manager with both sides, the ball, both goal frames (posts and bar, nets the ball
// cannot pass, aim points and the dead-ball catchers), the pitch volumes, the ground, the markers, the
// match sounds, the main camera with the camera system, the camera transition, the shirt printer, the
// graphics singletons and the starter, which starts the remembered match once the object is in the scene.
#include <string_view>

#include "engine/scene/GameObject.hpp"

namespace Morwick::MatchEngine::MatchScenes {

inline constexpr std::string_view MatchEngineKey = "MatchEngine";

/// The pitch and goal sizes of the scene, in metres.
struct MatchEngineSettings {
    int length = 85;            ///< Along x; the home goal line is x = 0.
    int width = 60;             ///< Across z.
    float goalWidth = 7.32f;    ///< Between the posts' inner faces.
    float goalHeight = 2.44f;   ///< To the bar's underside.
    float post = 0.12f;         ///< Thickness of posts and bar; they stand on the pitch side of the line.
    float netTopDepth = 1.0f;   ///< How far behind the line the roof of the net reaches.
    float netBaseDepth = 2.0f;  ///< How far behind the line the net meets the ground.
    float matchSpeed = 0.25f;   ///< Match minutes per game second: a match of 360 game seconds.
};

/// Builds the whole object under `parent` (kept across loads when at the root).
Engine::GameObject& BuildMatchEngine(Engine::Transform* parent, const MatchEngineSettings& settings = {});

/// One goal's frame, nets, aim points and catchers under `parent`, for the goal line at `lineX`, facing
/// into the pitch along `facing` (+1 or −1). Returns the goal's object, which carries its `GoalNet`.
Engine::GameObject& BuildGoal(Engine::Transform& parent, const MatchEngineSettings& settings, float lineX, float facing,
                              std::string_view name);

/// Registers "MatchEngine". Safe to call again.
void RegisterMatchEngineTemplate();

}  // namespace Morwick::MatchEngine::MatchScenes
