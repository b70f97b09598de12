/*
 * Lets each side pick a club and starts a match between the two picks. A choice travels through
 * the selector: setting an index runs its callback, which looks up the club and hands it to the
 * `SetTeam` that takes an entry, where `SelectedTeam` and the card are updated. `Play` then reads
 * `SelectedTeam` from both sides.
 */
#include "screens/panels/MainMenuPanel.hpp"

#include "core/database/DatabaseService.hpp"
#include "core/input/GameInput.hpp"
#include "engine/math/Random.hpp"
#include "screens/common/ScreenKit.hpp"
#include "screens/flow/MatchFlow.hpp"
#include "widgets/gamepad/SnapManager.hpp"

namespace Morwick::UI::Utilities {

void TeamSelectionTeam::Start() {
    const auto& teams = DatabaseService::LoadTeams();
    if (!selector || teams.empty()) return;
    selector->Max = static_cast<int>(teams.size());
    selector->OnSelectionUpdate = [this](int index) {
        const auto& all = DatabaseService::LoadTeams();
        if (index >= 0 && index < static_cast<int>(all.size())) SetTeam(all[static_cast<size_t>(index)]);
    };
    // Must come after the callback is set, because the first club reaches `SelectedTeam` only
    // through it. With 20 clubs the index drawn is 0 to 19.
    SetTeam(Engine::Random::Cosmetic().Range(0, selector->Max));
}

void TeamSelectionTeam::SetTeam(int teamIndex) {
    if (selector) selector->SetSelected(teamIndex);
}

void TeamSelectionTeam::SetTeam(const Database::TeamPtr& teamEntry) {
    SelectedTeam = teamEntry;
    if (!teamEntry) return;
    if (teamNameText) teamNameText->SetText(ScreenKit::Capitals(teamEntry->TeamName));
    if (teamLogoImage) ScreenKit::SetCrest(*teamLogoImage, teamEntry.get());
    const int overall = teamEntry->Overall();
    if (overallFiller) overallFiller->FillTo(ScreenKit::RatingFill(overall));
    if (overallText) overallText->SetText(std::to_string(overall));
}

}  // namespace Morwick::UI::Utilities

namespace Morwick::UI::Panels {

void MainMenuPanel::OnEventCalled(std::shared_ptr<Events::MainMenuEvent> eventObject) {
    if (!eventObject) {
        Disappear();
        return;
    }
    Appear();
    GamepadInput::SnapManager::Enable();
    GameInput::SwitchToUI();
}

void MainMenuPanel::Play() {
    // A side has no club if its `Start` found no selector or no teams; the button then does
    // nothing.
    if (!homeTeam || !awayTeam || !homeTeam->SelectedTeam || !awayTeam->SelectedTeam) return;
    // `CreateMatch` takes the request by value, so its coroutine owns the data after this method
    // has returned.
    Shared::Responses::MatchCreateRequest request(*homeTeam->SelectedTeam, *awayTeam->SelectedTeam);
    // Ownerless: creating the match closes and may replace this panel.
    Engine::Tasks::Start(Flow::MatchFlow::CreateMatch(std::move(request)));
}

}  // namespace Morwick::UI::Panels
