#include "screens/panels/UpcomingMatchPanel.hpp"

#include "core/data/FormationRules.hpp"
#include "core/events/EventManager.hpp"
#include "core/events/UIEvents.hpp"
#include "engine/log/Log.hpp"
#include "screens/common/ScreenKit.hpp"
#include "screens/flow/MatchFlow.hpp"
#include "screens/settings/MatchSettingsPanel.hpp"
#include "widgets/interactive/SquadPosition.hpp"

namespace Morwick::UI::MatchThemes {
using Morwick::Events::EventManager;

void TeamVisual::SetTeam(const Database::TeamEntry& team) {
    if (nameText) nameText->SetText(ScreenKit::Capitals(team.TeamName));
    const int overall = team.Overall();
    if (overallText) overallText->SetText(std::to_string(overall));
    if (barText) barText->SetText(std::to_string(overall));
    if (overallFiller) {
        overallFiller->SetFloat(0.0f);
        overallFiller->FillTo(ScreenKit::RatingFill(overall));
    }
    if (logoImage) ScreenKit::SetCrest(*logoImage, &team);
    const Data::TeamFormation& formation = Data::FormationRules::GetTeamFormation(team.Formation);
    for (size_t slot = 0; slot < Rows; ++slot) {
        const Database::PlayerEntry* player = slot < team.Players.size() ? team.Players[slot].get() : nullptr;
        const Data::Positions position = Data::PositionRules::GetBasePosition(
            slot < formation.Positions.size() ? formation.Positions[slot]
                                              : (player ? player->Position() : Data::Positions{}));
        if (positionTexts[slot]) positionTexts[slot]->SetText(player ? SquadPosition::Label(position) : "");
        if (nameTexts[slot]) nameTexts[slot]->SetText(player ? player->Name : "");
        if (ratingTexts[slot]) ratingTexts[slot]->SetText(player ? std::to_string(player->Overall()) : "");
    }
}

void UpcomingMatchPanel::OnEventCalled(std::shared_ptr<UpcomingMatchEvent> record) {
    eventObject = record;
    if (!record) {
        Disappear();
        return;
    }
    Engine::Log::Info("Upcoming match");
    EventManager::Trigger<Events::LoadingEvent>(std::make_shared<Events::LoadingEvent>("PREPARING_MATCH"));
    if (record->details.homeTeam) teams[0].SetTeam(*record->details.homeTeam);
    if (record->details.awayTeam) teams[1].SetTeam(*record->details.awayTeam);
    kits = {false, true};
    RefreshKits();
    Appear();
    EventManager::Trigger<Events::LoadingEvent>(nullptr);
}

Database::KitPtr UpcomingMatchPanel::SelectedKit(int index) const {
    if (!eventObject) return nullptr;
    const Database::TeamPtr& team = eventObject->details.GetTeam(index == 1);
    if (!team) return nullptr;
    return kits[static_cast<size_t>(index)] ? team->AwayKit : team->HomeKit;
}

void UpcomingMatchPanel::RefreshKits() {
    for (int i = 0; i < 2; ++i) {
        TeamVisual& visual = teams[static_cast<size_t>(i)];
        if (visual.kit) ScreenKit::SetKit(*visual.kit, SelectedKit(i).get());
        if (visual.kitText) visual.kitText->SetText(kits[static_cast<size_t>(i)] ? "AWAY KIT" : "HOME KIT");
    }
}

void UpcomingMatchPanel::SwitchKit(int index) {
    if (index < 0 || index > 1) return;
    kits[static_cast<size_t>(index)] = !kits[static_cast<size_t>(index)];
    RefreshKits();
}

void UpcomingMatchPanel::StartMatch() {
    if (!eventObject) return;
    Disappear();
    // In place: every holder of the record sees the settings the screen last set, not the stored ones.
    eventObject->details.aiLevel = static_cast<MatchEngine::Enums::AILevel>(Panels::MatchSettingsPanel::AILEVEL);
    eventObject->details.userTeam =
        static_cast<Shared::Responses::MatchCreateRequest::UserTeam>(Panels::MatchSettingsPanel::SIDE);
    eventObject->details.dayTime = static_cast<Data::DayTimes>(Panels::MatchSettingsPanel::DAYTIMES);
    Engine::Tasks::Start(Flow::MatchFlow::StartMatch(eventObject, GetHomeTeamSelectedKit(), GetAwayTeamSelectedKit()));
}

}  // namespace Morwick::UI::MatchThemes
