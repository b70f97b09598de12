#pragma once
// Between the menu and kick-off: both clubs side by side (crest, name, rating bar, the eleven in formation
// order with position and rating) and a shirt per club that switches between home and away kit. "Start"
// copies the match settings into the held record and hands it, with the two kits, to the match loader.
#include <array>
#include <memory>

#include "core/events/UpcomingMatchEvent.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "widgets/interactive/ImageFiller.hpp"
#include "widgets/panels/EventPanel.hpp"

namespace Morwick::UI::MatchThemes {

using MatchEvents::UpcomingMatchEvent;

/// One club's column of the screen.
struct TeamVisual {
    static constexpr int Rows = 11;
    Engine::Ref<Engine::Text> nameText, overallText, kitText, barText;
    Engine::Ref<Engine::Image> logoImage;
    Engine::Ref<Utilities::ImageFiller> overallFiller;
    Engine::Ref<Engine::GameObject> kit;  ///< A swatch made by `ScreenKit::KitSwatch`.
    std::array<Engine::Ref<Engine::Text>, Rows> positionTexts, nameTexts, ratingTexts;

    void SetTeam(const Database::TeamEntry& team);
};

class UpcomingMatchPanel : public EventPanel<UpcomingMatchEvent> {
public:
    std::array<TeamVisual, 2> teams;  ///< Home, away.
    std::shared_ptr<UpcomingMatchEvent> eventObject;
    std::array<bool, 2> kits{false, true};  ///< False: the club's home kit.

    void SwitchKit(int index);
    void StartMatch();
    /// The chosen kit of the last record's club; null while no record is held.
    Database::KitPtr GetHomeTeamSelectedKit() const { return SelectedKit(0); }
    Database::KitPtr GetAwayTeamSelectedKit() const { return SelectedKit(1); }

protected:
    void OnEventCalled(std::shared_ptr<UpcomingMatchEvent> record) override;

private:
    Database::KitPtr SelectedKit(int index) const;
    void RefreshKits();
};

}  // namespace Morwick::UI::MatchThemes
