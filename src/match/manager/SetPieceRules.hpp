#pragma once
// The restart rules on plain values: who restarts, with what, and where everybody stands. Sides are team
// ids (0 home, defending x = 0; 1 away); end-line quarters 0 and 1 lie on the home goal line, 2 and 3 on
// the away one, odd quarters on the z > half side.
#include <optional>
#include <utility>

#include "engine/math/Math.hpp"
#include "match/enums/FoulType.hpp"
#include "match/tactics/TeamBehaviour.hpp"

namespace Morwick::MatchEngine {

class SetPieceRules {
public:
    static constexpr float PlaceMargin = 2.0f;  ///< Players stand at least this far inside every line, m.
    static constexpr float SpotMargin = 0.25f;  ///< The taker's restart point, m inside every line.

    enum class EndLineRestart { GoalKick, Corner };
    struct EndLineDecision {
        EndLineRestart restart = EndLineRestart::GoalKick;
        int teamId = 0;  ///< The side that restarts.
    };

    /// Over an end line: a goal kick to the defending side when the attacking side touched it last, or when
    /// nobody did; otherwise a corner to the attacking side.
    static EndLineDecision AfterEndLine(int quarter, std::optional<int> lastToucherTeam);
    /// Over a touch line: the opponent of the last toucher; with no toucher, the side in whose half it left.
    static int ThrowInTeam(std::optional<int> lastToucherTeam, float ballX, int fieldEndX);

    /// (the restarting side's situation, the other side's) while they are placed.
    static std::pair<Tactics::TeamBehaviour, Tactics::TeamBehaviour> Situations(Enums::FoulType kind);
    /// A placed player's point: x and z kept `PlaceMargin` inside the pitch, y kept.
    static Engine::Vector3 ClampPlace(Engine::Vector3 point, int fieldEndX, int fieldEndY);
    /// The taker's restart point: x and z kept `SpotMargin` inside the pitch, y kept.
    static Engine::Vector3 ClampSpot(Engine::Vector3 point, int fieldEndX, int fieldEndY);
    /// A goal-kick taker stands 1 m behind the spot, on the line from the attacked goal through it.
    static Engine::Vector3 GoalKickTakerPlace(Engine::Vector3 spot, Engine::Vector3 targetGoal);
    /// A corner taker stands 1 m beyond the spot, outside the touch line.
    static Engine::Vector3 CornerTakerPlace(Engine::Vector3 spot, int quarter);
};

}  // namespace Morwick::MatchEngine
