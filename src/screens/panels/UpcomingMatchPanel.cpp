/*
 * Fills the pre-match screen from a match record, keeps the kit choice of both clubs and starts
 * the match. OnEventCalled holds the record and runs SetUp, which fills both columns, resets the
 * kits and only then shows the panel; a null record hides it instead. The shirts, their captions
 * and the kits given to the match flow all follow the two flags in `kits`.
 */
#include "screens/panels/UpcomingMatchPanel.hpp"

#include "ads/AdManager.hpp"
#include "core/events/EventManager.hpp"
#include "core/events/UIEvents.hpp"
#include "engine/log/Log.hpp"
#include "screens/common/ScreenKit.hpp"
#include "screens/common/TeamLogoMaterial.hpp"
#include "screens/flow/MatchFlow.hpp"
#include "screens/settings/MatchSettingsPanel.hpp"

namespace Morwick::UI::MatchThemes {
using Morwick::Events::EventManager;

Engine::Task<> TeamVisual::SetTeam(Database::TeamPtr teamEntry, Data::Formations formation,
                                   std::vector<Database::PlayerPtr> players) {
    if (!teamEntry) co_return;
    if (nameText) nameText->SetText(ScreenKit::Capitals(teamEntry->TeamName));
    const int overall = teamEntry->Overall();
    if (overallFiller) {
        // Emptied first, so the bar fills from zero and not from the rating of the club shown
        // before.
        overallFiller->SetFloat(0.0f);
        overallFiller->FillTo(ScreenKit::RatingFill(overall));
    }
    if (overallText) overallText->SetText(std::to_string(overall));
    if (logoImage) {
        // Off and on again, so the crest's new picture takes the place of the old one in the same frame.
        logoImage->Owner().SetActive(false);
        Graphics::ApplyLogo(*logoImage, teamEntry->TeamLogo);
        logoImage->Owner().SetActive(true);
    }
    if (!squadPresentation) co_return;
    // The records carry the home kit whatever the shirt shows; switching kits does not rebuild
    // them.
    auto members =
        TeamPresentation::TeamSquadPresentation::PlayersToSquadMembers(players, formation, teamEntry.get(), false);
    // This copy lives in the coroutine's frame, so the awaited call does not lean on the struct's
    // own field.
    const Engine::Ref<TeamPresentation::TeamSquadPresentation> squad = squadPresentation;
    co_await squad->SetSquadMembers(std::move(members));
}

void UpcomingMatchPanel::OnEventCalled(std::shared_ptr<UpcomingMatchEvent> record) {
    // Set before SetUp runs, since RefreshKits reaches the clubs through this field.
    eventObject = record;
    if (!record) {
        Disappear();
        return;
    }
    StartRoutine(SetUp(std::move(record)));
}

Engine::Task<> UpcomingMatchPanel::SetUp(std::shared_ptr<UpcomingMatchEvent> record) {
    Engine::Log::Info("Upcoming match");
    EventManager::Trigger<Events::LoadingEvent>(std::make_shared<Events::LoadingEvent>("PREPARING_MATCH"));
    for (size_t i = 0; i < teams.size(); ++i) {
        const Database::TeamPtr& team = record->details.GetTeam(i == 1);
        if (!team) continue;
        co_await teams[i].SetTeam(team, team->Formation, team->Players);
    }
    // Drops the choice made for an earlier record. It has to come before RefreshKits, which draws
    // from these flags.
    kits = {false, true};
    RefreshKits();
    Appear();
    EventManager::Trigger<Events::LoadingEvent>(nullptr);
}

Database::KitPtr UpcomingMatchPanel::SelectedKit(int index) const {
    if (!eventObject) return nullptr;
    const Database::TeamPtr& team = eventObject->details.GetTeam(index == 1);
    if (!team) return nullptr;
    // `index` must be 0 or 1; SwitchKit checks this for its callers, and the other uses pass
    // constants or a loop over both.
    return kits[static_cast<size_t>(index)] ? team->AwayKit : team->HomeKit;
}

void UpcomingMatchPanel::RefreshKits() {
    for (int i = 0; i < 2; ++i) {
        TeamVisual& visual = teams[static_cast<size_t>(i)];
        const Database::KitPtr kit = SelectedKit(i);
        if (visual.KitSolver && kit) visual.KitSolver->SetKit(kit->PreviewTexture, kit->Color1, kit->Color2);
        if (visual.kitText) visual.kitText->SetText(kits[static_cast<size_t>(i)] ? "AWAY KIT" : "HOME KIT");
    }
}

void UpcomingMatchPanel::SwitchKit(int index) {
    if (index < 0 || index > 1) return;
    kits[static_cast<size_t>(index)] = !kits[static_cast<size_t>(index)];
    RefreshKits();
}

void UpcomingMatchPanel::ShowInterAd() {
    if (Ads::AdManager* ads = Ads::AdManager::Instance()) ads->ShowInterstitial();
}

void UpcomingMatchPanel::StartMatch() {
    if (!eventObject) return;
    Disappear();
    // In place: every holder of the record sees the settings the screen last set, not the stored ones.
    eventObject->details.aiLevel = static_cast<MatchEngine::Enums::AILevel>(Panels::MatchSettingsPanel::AILEVEL);
    eventObject->details.userTeam =
        static_cast<Shared::Responses::MatchCreateRequest::UserTeam>(Panels::MatchSettingsPanel::SIDE);
    eventObject->details.dayTime = static_cast<Data::DayTimes>(Panels::MatchSettingsPanel::DAYTIMES);
    // The kits are looked up now, from the current flags, so a later switch does not change what
    // the match was started with.
    Engine::Tasks::Start(Flow::MatchFlow::StartMatch(eventObject, GetHomeTeamSelectedKit(), GetAwayTeamSelectedKit()));
}

}  // namespace Morwick::UI::MatchThemes
