/*
 * Works out where a player should stand from his formation, the side's tactic preset, the
 * situation and the ball. `GetPosition` spreads the formation's normalised place;
 * `GetFieldPosition` turns it into field coordinates and then applies the slider, the pulls toward
 * the ball, the narrowing and the marking, each on the result of the steps before. The behaviour
 * values come from the shared `ManagerTactics`, which `Read` loads or replaces with a default one.
 */
#include "match/tactics/TeamTactics.hpp"

#include "core/data/FormationRules.hpp"
#include "engine/log/Log.hpp"
#include "engine/math/Random.hpp"
#include "match/settings/SettingsReader.hpp"

namespace Morwick::MatchEngine::Tactics {
namespace {

using Data::Positions;
using Engine::Math::Clamp01;

}  // namespace

// Dereferences `managerTactics` unchecked, so `Read` must have run first; it never leaves the
// pointer null.
const BehaviourPreset& TeamTactics::GetTacticSettings(TacticPresetTypes preset, TeamBehaviour teamBehaviour) const {
    return managerTactics->Get(preset).Get(teamBehaviour);
}

FieldPositions::FieldPosition TeamTactics::GetPosition(const FieldPositions::IFieldPositioning& fieldPositioning,
                                                       Positions playerPosition) const {
    FieldPositions::FieldPosition place = fieldPositioning.GetPosition(playerPosition);
    // Kept for base positions that the switch does not list.
    float spread = 0.5f;
    switch (Data::PositionRules::GetBasePosition(playerPosition)) {
        case Positions::RB:
        case Positions::LB:
        case Positions::CB:
            spread = defenseHorizontalDispersion;
            break;
        case Positions::DMF:
            // Holding and attacking midfielders stand between two lines and take the mean of both
            // spreads.
            spread = (defenseHorizontalDispersion + midfieldHorizontalDispersion) * 0.5f;
            break;
        case Positions::CM:
        case Positions::RMF:
        case Positions::LMF:
            spread = midfieldHorizontalDispersion;
            break;
        case Positions::AMF:
            spread = (midfieldHorizontalDispersion + attackHorizontalDispersion) * 0.5f;
            break;
        case Positions::LW:
        case Positions::RW:
        case Positions::ST:
            spread = attackHorizontalDispersion;
            break;
        default:
            break;
    }
    const float h = place.HorizontalPlacement;
    const float v = place.VerticalPlacement;
    // Stretches the place away from the middle, 0.5. With a spread of 0.5, 0.8 becomes 0.95, 0.9
    // would be 1.1 and is held at 1, and 0.5 stays put.
    place.HorizontalPlacement = Clamp01(h + (h - 0.5f) * spread);
    // Closes a share of the gap to 1: 0.4 with a dispersion of 0.25 becomes 0.55. The additions
    // below use the same original gap, so the shares add up instead of compounding.
    float vertical = v + (1.0f - v) * verticalDispersion;
    // Tests the exact position, while the switch uses the base position; one that merely maps to a
    // full back gets his spread but not this addition.
    if (playerPosition == Positions::RB || playerPosition == Positions::LB) {
        vertical += (1.0f - v) * fullBacksPositioningAddition;
    }
    if (playerPosition == Positions::RMF || playerPosition == Positions::LMF || playerPosition == Positions::LW ||
        playerPosition == Positions::RW) {
        vertical += (1.0f - v) * wingPositioningAddition;
    }
    place.VerticalPlacement = vertical;
    return place;
}

Engine::Vector3 TeamTactics::GetFieldPosition(const FieldPositions::IFieldPositioning& fieldPositioning,
                                              Positions playerPosition, TacticPresetTypes tacticPresetType,
                                              TeamBehaviour teamBehaviour, float ballProgress, int fieldXLength,
                                              int fieldYLength, Engine::Vector3 ballPosition,
                                              std::optional<MarkedOpponent> markingTarget,
                                              Engine::Vector3 ownGoalPosition, Engine::Vector3 ownGoalDirection,
                                              bool debug) const {
    const BehaviourPreset& p = GetTacticSettings(tacticPresetType, teamBehaviour);
    const FieldPositions::FieldPosition place = GetPosition(fieldPositioning, playerPosition);
    const Engine::Vector3 P =
        FieldPositions::FieldPositionUtility::PositionToVector3(ownGoalDirection, fieldXLength, fieldYLength, place);
    const float L = static_cast<float>(fieldXLength);
    const float dx = ownGoalDirection.x;
    const bool towardPositiveX = dx > 0.0f;

    // 0 keeps the formation's place and 1 puts it on the halfway line: with a length of 100 and a
    // share of 0.5, 20 becomes 35. The half is an integer division.
    float x = P.x + p.VerticalSuppress * (static_cast<float>(fieldXLength / 2) - P.x);
    const float s = Clamp01(p.DefenceAttackSlider + p.DefenceAttackSliderAddByBallProgress.Evaluate(ballProgress));
    // Distances to the two ends as seen by this side. Playing toward positive x from 35 on a
    // length of 100, 65 lies ahead and 35 behind.
    const float ahead = towardPositiveX ? L - x : x;
    const float behind = towardPositiveX ? x : L - x;
    const float v = place.VerticalPlacement;
    float r = 0.0f;
    float add = 0.0f;
    // At exactly 0.5 the shift is zero. The curve is read at the share of the length already
    // covered, 0.35 for 65 ahead of 100.
    if (s >= 0.5f) {
        r = (s - 0.5f) * ahead * sliderPowerCurveByDistanceToTarget.Evaluate(1.0f - ahead / L);
        // Advanced places move more: the factor runs from 0.5 at `v` 0 to 1 at `v` 1. With a
        // slider of 0.75, 65 ahead, a curve value of 1 and `v` 0.4, `r` is 16.25 and the shift
        // 11.375. `dx` gives the sign and also scales the shift.
        add = (v * 0.5f + 0.5f) * r * dx;
    } else {
        r = (0.5f - s) * 2.0f * behind * sliderPowerCurveByDistanceToTarget.Evaluate(1.0f - behind / L);
        // The mirror image for falling back: here the places nearest their own goal take the full
        // shift and the most advanced ones half of it.
        add = -((1.0f - v) * 0.5f + 0.5f) * r * dx;
    }
    x += add;
    if (debug) {
        Engine::Log::Debug("Distance to start : {}", behind);
        Engine::Log::Debug("Distance to end : {}", ahead);
        Engine::Log::Debug("Slider value  : {}", s);
        Engine::Log::Debug("More : {}", r);
        Engine::Log::Debug("Add: {}", add);
        Engine::Log::Debug("Result: {}", x);
    }

    // The two pulls compound. From 46 with the ball at 66, a share of 0.2 gives 50, and a curve
    // value of 0.5 then gives 58.
    x += (ballPosition.x - x) * Clamp01(p.StayCloseToBallVertically);
    const float a = p.PlayCloseToBallByBallProgressCurve.Evaluate(ballProgress);
    x += (ballPosition.x - x) * a;

    // Measured again because `x` has moved since `ahead` was computed; this is the share of the
    // length still in front.
    const float f = (towardPositiveX ? L - x : x) / L;
    const float forward = p.HorizontalSupressGoingForwardCurve.Evaluate(1.0f - f);
    const float defence = p.HorizontalSupressGoingDefenseCurve.Evaluate(f);
    const float y = P.y + (ballPosition.y - P.y) * a;
    // Signed distance to the middle of the width: 20 for a place at 10 on a width of 60. All three
    // narrowing terms use this original gap, so their shares add up, and a total above 1 carries
    // the place across the middle.
    const float g = static_cast<float>(fieldYLength / 2) - P.z;
    const float z0 = P.z + p.HorizontalSuppress * g;
    const float z = z0 + (ballPosition.z - z0) * a + g * forward * p.HorizontalSupressWhenGoingForward +
                    g * defence * p.HorizontalSupressWhenGoingDefense;

    Engine::Vector3 result{x, y, z};
    // Comes last so that marking can override everything before it. The target lies `distance`
    // from the opponent on the line to the own goal; `k` 0 keeps the tactical place, 1 takes the
    // target and 0.5 stops halfway.
    if (markingTarget) {
        const float progressLeft = 1.0f - markingTarget->fieldProgress;
        const float k = Clamp01(p.MarkOpponentByBallProgress.Evaluate(progressLeft));
        const float distance = MarkingDistanceByPlayerFieldProgress.Evaluate(progressLeft);
        const Engine::Vector3 u = Engine::Math::Normalized(ownGoalPosition - markingTarget->position);
        result += (markingTarget->position + u * distance - result) * k;
    }
    if (debug) Engine::Log::Debug("({}, {}, {})", result.x, result.y, result.z);
    return result;
}

bool TeamTactics::PassAndRunWins(float ballProgress, int roll) const {
    return passAndRunChanceModifierByBallProgress.Evaluate(ballProgress) * static_cast<float>(passAndRunChance) <
           static_cast<float>(roll);
}

// Only the draw happens here; the comparison is in `PassAndRunWins`, which gives the same answer
// for the same roll.
bool TeamTactics::RollPassAndRunChance(float ballProgress) const {
    return PassAndRunWins(ballProgress, Engine::Random::Gameplay().Range(0, 100));
}

void TeamTactics::Read(const Engine::JsonNode& root) {
    const Settings::SettingsReader in(root);
    const Engine::JsonNode manager = root["managerTactics"];
    if (!manager.IsString()) {
        manager.Fail("expected the resource path of the manager tactics");
    } else {
        managerTactics = Engine::Assets::Load<ManagerTactics>(manager.String());
        if (!managerTactics) manager.Fail("no manager tactics at " + manager.String());
    }
    in.Get("sliderPowerCurveByDistanceToTarget", sliderPowerCurveByDistanceToTarget);
    in.Get("verticalDispersion", verticalDispersion);
    in.Get("defenseHorizontalDispersion", defenseHorizontalDispersion);
    in.Get("midfieldHorizontalDispersion", midfieldHorizontalDispersion);
    in.Get("attackHorizontalDispersion", attackHorizontalDispersion);
    in.Get("fullBacksPositioningAddition", fullBacksPositioningAddition);
    in.Get("MarkingDistanceByPlayerFieldProgress", MarkingDistanceByPlayerFieldProgress);
    in.Get("wingPositioningAddition", wingPositioningAddition);
    in.Get("passAndRunChance", passAndRunChance);
    in.Get("passAndRunChanceModifierByBallProgress", passAndRunChanceModifierByBallProgress);
    in.Get("JoinAttackPowerByFieldProgressCurve", JoinAttackPowerByFieldProgressCurve);
    // Comes after the errors have been reported, so a bad path still leaves an object with default
    // presets for `GetTacticSettings` to read.
    if (!managerTactics) managerTactics = std::make_shared<const ManagerTactics>();
}

}  // namespace Morwick::MatchEngine::Tactics

std::shared_ptr<Morwick::MatchEngine::Tactics::TeamTactics>
Engine::AssetReader<Morwick::MatchEngine::Tactics::TeamTactics>::Read(const AssetFile& file) {
    auto document = JsonDocument::Parse(file);
    // Only a document that cannot be parsed yields null; problems with single fields are left to
    // `Read`.
    if (!document) return nullptr;
    auto tactics = std::make_shared<Morwick::MatchEngine::Tactics::TeamTactics>();
    tactics->Read(document->Root());
    return tactics;
}
