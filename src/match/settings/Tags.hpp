#pragma once
// Names of the match's physics layers and of the tags on the goal frames.
#include <string_view>

namespace Morwick::MatchEngine::Tags {

inline constexpr std::string_view PLAYER_LAYER = "Player";
inline constexpr std::string_view BALL_LAYER = "Ball";
inline constexpr std::string_view GOALNET_TAG = "GoalNet";
inline constexpr std::string_view GOALOUT_TAG = "GoalOut";
inline constexpr std::string_view WOODWORK_TAG = "Woodwork";
/// Trigger volumes the ball reports from while play runs.
inline constexpr std::string_view GOAL_ACTION_TAG = "GoalAction";
inline constexpr std::string_view OUT_ACTION_TAG = "OutAction";
inline constexpr std::string_view THROW_IN_ACTION_TAG = "ThrowInAction";

}  // namespace Morwick::MatchEngine::Tags
