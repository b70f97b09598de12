#pragma once
// The tactics of a family of formations: how formation places spread, how the attack/defence slider
// pushes them, and the pass-and-run roll. A file under "Tactics/", found through `PlayableFormations`:
//
//     {"managerTactics": "Tactics/ManagerTactics", "verticalDispersion": 0.1, ...every field...}
//
// Places are in pitch coordinates: x along the length 0..L, z across 0..W; the own goal's direction
// points into the pitch (+x for the side defending x = 0).
#include <memory>
#include <optional>
#include <string_view>

#include "core/data/Positions.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/Json.hpp"
#include "engine/math/Curve.hpp"
#include "engine/math/Math.hpp"
#include "match/positions/FieldPosition.hpp"
#include "match/tactics/ManagerTactics.hpp"

namespace Morwick::MatchEngine::Tactics {

/// The opponent a player marks, as the tactics see him.
struct MarkedOpponent {
    Engine::Vector3 position{0.0f};
    float fieldProgress = 0.0f;  ///< 0 at his own goal line, 1 at ours.
};

class TeamTactics {
public:
    using Curve = Engine::KeyframeCurve;

    std::shared_ptr<const ManagerTactics> managerTactics;
    Curve sliderPowerCurveByDistanceToTarget;  ///< Slider power by the share of the pitch still ahead.
    float verticalDispersion = 0.5f;           ///< Pushes formation places toward the opponent's end.
    float defenseHorizontalDispersion = 0.5f;  ///< Spreads defenders across the width.
    float midfieldHorizontalDispersion = 0.5f;
    float attackHorizontalDispersion = 0.5f;
    float fullBacksPositioningAddition = 0.0f;   ///< Extra forward push of RB and LB.
    Curve MarkingDistanceByPlayerFieldProgress;  ///< Metres kept from a marked opponent by his progress.
    float wingPositioningAddition = 0.0f;        ///< Extra forward push of RMF, LMF, LW and RW.
    int passAndRunChance = 20;                   ///< Percent-like base of the pass-and-run roll.
    Curve passAndRunChanceModifierByBallProgress;
    Curve JoinAttackPowerByFieldProgressCurve;

    const BehaviourPreset& GetTacticSettings(TacticPresetTypes preset, TeamBehaviour teamBehaviour) const;

    /// The formal place of `playerPosition` after dispersion; its vertical placement is not clamped.
    FieldPositions::FieldPosition GetPosition(const FieldPositions::IFieldPositioning& fieldPositioning,
                                              Data::Positions playerPosition) const;

    /// Where the player should stand. `ownGoalPosition` and `ownGoalDirection` are the middle point and
    /// forward of his own goal. Throws when `fieldPositioning` has no place for the position. `debug` logs the slider's
    /// steps and the result at debug level, for tuning one player.
    Engine::Vector3 GetFieldPosition(const FieldPositions::IFieldPositioning& fieldPositioning,
                                     Data::Positions playerPosition, TacticPresetTypes tacticPresetType,
                                     TeamBehaviour teamBehaviour, float ballProgress, int fieldXLength,
                                     int fieldYLength, Engine::Vector3 ballPosition,
                                     std::optional<MarkedOpponent> markingTarget, Engine::Vector3 ownGoalPosition,
                                     Engine::Vector3 ownGoalDirection, bool debug = false) const;

    /// True when the scaled chance is below a draw of 0..99: a larger product makes running on rarer.
    bool RollPassAndRunChance(float ballProgress) const;
    bool PassAndRunWins(float ballProgress, int roll) const;

    void Read(const Engine::JsonNode& root);
};

}  // namespace Morwick::MatchEngine::Tactics

template <>
struct Engine::AssetReader<Morwick::MatchEngine::Tactics::TeamTactics> {
    static constexpr std::string_view extensions[] = {".json"};
    static std::shared_ptr<Morwick::MatchEngine::Tactics::TeamTactics> Read(const AssetFile& file);
};
