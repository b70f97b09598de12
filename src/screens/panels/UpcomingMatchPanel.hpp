#pragma once
// Between the menu and kick-off: both clubs side by side (crest, name, rating bar, the eleven in formation
// order with position and rating) and a large shirt per club that switches between home and away kit.
// "Kick off" copies the match settings into the held record and hands it, with the two kits, to the match
// loader.
#include <array>
#include <memory>
#include <span>

#include "core/events/UpcomingMatchEvent.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "screens/common/KitSolver.hpp"
#include "screens/panels/TeamPresentation.hpp"
#include "widgets/interactive/ImageFiller.hpp"
#include "widgets/panels/EventPanel.hpp"

namespace Morwick::UI::MatchThemes {

using MatchEvents::UpcomingMatchEvent;

/// One club's column of the screen.
struct TeamVisual {
    Engine::Ref<KitRenderer::KitSolver> KitSolver;
    Engine::Ref<Engine::Image> logoImage;
    Engine::Ref<Engine::Text> nameText, overallText;
    Engine::Ref<Utilities::ImageFiller> overallFiller;
    Engine::Ref<TeamPresentation::TeamSquadPresentation> squadPresentation;
    Engine::Ref<Engine::Text> kitText;  ///< "HOME KIT" or "AWAY KIT", under the shirt.

    /// Completes when the squad rows are set.
    Engine::Task<> SetTeam(Database::TeamPtr teamEntry, Data::Formations formation,
                           std::vector<Database::PlayerPtr> players);
};

class UpcomingMatchPanel : public EventPanel<UpcomingMatchEvent> {
public:
    std::array<TeamVisual, 2> teams;  ///< Home, away.
    std::shared_ptr<UpcomingMatchEvent> eventObject;
    std::array<bool, 2> kits{false, true};  ///< False: the club's home kit.

    void SwitchKit(int index);
    void StartMatch();
    /// An interstitial, when the ad manager is there.
    void ShowInterAd();
    /// The chosen kit of the last record's club; null while no record is held.
    Database::KitPtr GetHomeTeamSelectedKit() const { return SelectedKit(0); }
    Database::KitPtr GetAwayTeamSelectedKit() const { return SelectedKit(1); }

protected:
    void OnEventCalled(std::shared_ptr<UpcomingMatchEvent> record) override;

private:
    Engine::Task<> SetUp(std::shared_ptr<UpcomingMatchEvent> record);
    Database::KitPtr SelectedKit(int index) const;
    void RefreshKits();
};

}  // namespace Morwick::UI::MatchThemes
