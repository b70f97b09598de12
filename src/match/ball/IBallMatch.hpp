#pragma once
// What the ball and the players' kicks ask of the running match: its status, the pitch, offsides and
// behaviour timers. The match manager answers it; with no match in the scene the ball plays as in open
// play on an 85 by 60 pitch, so the ball and the players can be tried without one.
#include "engine/math/Math.hpp"
#include "match/enums/MatchStatus.hpp"

namespace Morwick::MatchEngine {

class GameTeam;
namespace Players {
class PlayerBase;
}

class IBallMatch {
public:
    virtual ~IBallMatch() = default;

    virtual Enums::MatchStatus Status() const = 0;
    /// The first kick after a kick-off or a restart puts the match back into exactly `Playing`.
    virtual void SetPlaying() = 0;
    /// Pitch length (x) and width (z), m.
    virtual Engine::Vector2 FieldSize() const = 0;
    virtual void ResetOffsides() = 0;
    virtual void AssignOffsides(GameTeam& team, const Players::PlayerBase& kicker) = 0;
    virtual void DelayBehaviourSelectionByReactionSkill() = 0;
    virtual void ResetBehaviours() = 0;
};

}  // namespace Morwick::MatchEngine
