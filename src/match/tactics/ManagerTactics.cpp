/*
 * Fills the table of tactic presets by situations from JSON and looks entries up in it. `Read`
 * walks both enums by name and hands each situation a `LayeredReader`, which searches the
 * situation, the preset's defaults and the file's defaults in that order. Bad nodes are reported
 * and passed over, so one run can report several errors.
 */
#include "match/tactics/ManagerTactics.hpp"

#include <string>

#include "engine/math/Math.hpp"
#include "match/settings/SettingsReader.hpp"

namespace Morwick::MatchEngine::Tactics {
namespace {

/// Reads each field from the first layer that has it.
class LayeredReader {
public:
    // The order of the layers is their priority, and `Get` reports a missing field on the first
    // one.
    LayeredReader(Engine::JsonNode situation, Engine::JsonNode preset, Engine::JsonNode file)
        : layers_{situation, preset, file} {}

    template <class T>
    void Get(std::string_view key, T& into) const {
        for (const Engine::JsonNode& layer : layers_) {
            // Presence decides, not value: a situation that sets a slider to 0 hides a default of
            // 0.5. A layer that is no object is skipped, which makes a preset's own defaults
            // optional.
            if (layer.IsObject() && layer.Has(key)) {
                Settings::SettingsReader(layer).Get(key, into);
                return;
            }
        }
        layers_[0].Fail("no " + std::string(key) + " here, in the preset's defaults or in the file's defaults");
    }

private:
    std::array<Engine::JsonNode, 3> layers_;
};

void ReadPreset(const LayeredReader& in, BehaviourPreset& into) {
// The member's name is also the JSON key, so renaming a member changes the file format, and the
// unusual spellings must match in both places.
#define MORWICK_READ(field) in.Get(#field, into.field)
    MORWICK_READ(DefenceAttackSlider);
    MORWICK_READ(DefenceAttackSliderAddByBallProgress);
    MORWICK_READ(HorizontalSuppress);
    MORWICK_READ(VerticalSuppress);
    MORWICK_READ(StayCloseToBallVertically);
    MORWICK_READ(PlayCloseToBallByBallProgressCurve);
    MORWICK_READ(howManyPlayersWillChaseTheBall);
    MORWICK_READ(MarkOpponentByBallProgress);
    MORWICK_READ(HorizontalSupressWhenGoingForward);
    MORWICK_READ(HorizontalSupressGoingForwardCurve);
    MORWICK_READ(HorizontalSupressWhenGoingDefense);
    MORWICK_READ(HorizontalSupressGoingDefenseCurve);
#undef MORWICK_READ
}

}  // namespace

int BehaviourPreset::HowManyPlayersWillChaseTheBall(float ballProgress) const {
    return Engine::Math::RoundToInt(howManyPlayersWillChaseTheBall.Evaluate(ballProgress));
}

const BehaviourPreset& TacticPreset::Get(TeamBehaviour situation) const {
    // A negative value turns into a huge index and, like `ParameterCount`, falls back to entry 0,
    // `Defending`.
    const auto index = static_cast<size_t>(situation);
    return index < behaviours.size() ? behaviours[index] : behaviours[0];
}

const TacticPreset& ManagerTactics::Get(TacticPresetTypes preset) const {
    const auto index = static_cast<size_t>(preset);
    return index < Presets.size() ? Presets[index] : Presets[0];
}

void ManagerTactics::Read(const Engine::JsonNode& root) {
    const Engine::JsonNode defaults = root["defaults"];
    if (!defaults.IsObject()) defaults.Fail("expected an object of behaviour-preset fields");
    const Engine::JsonNode presets = root["Presets"];
    // The name table leaves out `ParameterCount`, so the values used as indices below stay within
    // 0 to 5, and within 0 to 6 for the situations.
    for (const auto& preset : Morwick::Utilities::EnumNames<TacticPresetTypes>::entries) {
        const Engine::JsonNode presetNode = presets[preset.name];
        if (!presetNode.IsObject()) {
            presetNode.Fail("expected the preset's seven situations");
            continue;
        }
        const Engine::JsonNode presetDefaults = presetNode["defaults"];
        for (const auto& situation : Morwick::Utilities::EnumNames<TeamBehaviour>::entries) {
            const Engine::JsonNode situationNode = presetNode[situation.name];
            if (!situationNode.IsObject()) {
                situationNode.Fail("expected an object (empty takes every field from the defaults)");
                continue;
            }
            // An entry skipped above keeps the defaults of `BehaviourPreset`, so lookups still
            // find a usable object there.
            BehaviourPreset& into =
                Presets[static_cast<size_t>(preset.value)].behaviours[static_cast<size_t>(situation.value)];
            ReadPreset(LayeredReader(situationNode, presetDefaults, defaults), into);
        }
    }
}

}  // namespace Morwick::MatchEngine::Tactics

std::shared_ptr<Morwick::MatchEngine::Tactics::ManagerTactics>
Engine::AssetReader<Morwick::MatchEngine::Tactics::ManagerTactics>::Read(const AssetFile& file) {
    auto document = JsonDocument::Parse(file);
    if (!document) return nullptr;
    auto tactics = std::make_shared<Morwick::MatchEngine::Tactics::ManagerTactics>();
    tactics->Read(document->Root());
    return tactics;
}
