#pragma once
// A side's tactic preset changed: raised by the user's tactic buttons and the computer manager.
#include "core/events/IBaseEvent.hpp"
#include "match/tactics/TacticPresetTypes.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::MatchEngine::Events {

struct TeamChangedTactic : Morwick::Events::IBaseEvent {
    TeamChangedTactic(GameTeam* team, Tactics::TacticPresetTypes tacticPreset)
        : Team(team), TacticPreset(tacticPreset) {}
    Engine::Ref<GameTeam> Team;
    /// The raw value chosen; the computer may store 6 or more, which the tactics read as the first preset.
    Tactics::TacticPresetTypes TacticPreset = Tactics::TacticPresetTypes::Balanced;
};

}  // namespace Morwick::MatchEngine::Events
