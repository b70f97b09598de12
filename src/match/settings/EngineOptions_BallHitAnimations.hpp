#pragma once
// Which kick animations a player may use, when kicks and behaviours wait for a clip, and the special
// kicks' timings; read from "Singletons/EngineOptions_BallHitAnimations.json".
//
// Clip lists name animator parameters (`PlayerAnimatorVariable`): a name that is not one is a data error
// at load, so the animator can always look a blocker up.
#include <utility>
#include <vector>

#include "core/singletons/SerializedSingletonScriptable.hpp"
#include "match/players/controller/PlayerAnimatorVariable.hpp"

namespace Morwick::MatchEngine::EngineOptions {

class EngineOptions_BallHitAnimations
    : public Scriptables::SerializedSingletonScriptable<EngineOptions_BallHitAnimations> {
public:
    using Variable = Players::PlayerController::PlayerAnimatorVariable;

    /// (kick animation, allowed) in list order. The first entry of an animation decides; an animation
    /// without an entry is not allowed.
    std::vector<std::pair<Variable, bool>> AnimSettings;
    /// While one of these clips plays, or is being blended into, the player's behaviours do not run.
    std::vector<Variable> BlockBehavioursWhenThisClipsAreaPlaying;
    /// While one of these clips plays, no kick animation starts.
    std::vector<Variable> BallHitActionBlockers;
    /// Seconds of game time a player with agility 100 is off his feet after a special kick; a player of
    /// agility a is held for this / (a / 100). Longer makes volleys and headers costlier.
    float BlockForVolley = 0.6f;
    float BlockForHeader = 0.5f;
    float BlockForGroundHeader = 0.4f;
    /// Factor on a header's shot velocity. A header pass or long ball keeps its target point.
    float Header_VelMulti = 0.5f;
    float BALL_HEIGHT_VOLLEY_END = 1.75f;          ///< Metres: top of the volley band.
    float BALL_HEIGHT_VOLLEY_START = 1.5f;         ///< Metres: bottom of the volley band.
    float BALL_HEIGHT_GROUND_HEADER_UNTIL = 1.1f;  ///< Metres: lowest ball for a header.
    float SPECIAL_BALL_HIT_TIME_OFFSET =
        0.2f;  ///< Seconds after taking the ball in which volleys and headers are chosen.

    /// The first entry's verdict for the animation; false without one.
    bool IsAllowed(Variable animation) const;

    void Read(const Engine::JsonNode& root);
};

}  // namespace Morwick::MatchEngine::EngineOptions
