#pragma once
// The match mode's menu: a home and an away club, each chosen with a wrap-around selector showing its
// crest, name and rating bar, and "Play". A `MainMenuEvent` record shows it (and switches input to the
// interface), an empty one hides it.
#include "core/database/TeamEntry.hpp"
#include "core/events/UIEvents.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "widgets/interactive/ImageFiller.hpp"
#include "widgets/interactive/Selector.hpp"
#include "widgets/panels/EventPanel.hpp"

namespace Morwick::UI::Utilities {

/// One side's club choice. Starts on a random club of the database before its first frame: after every
/// part of the card has woken, so the rating bar animates from there.
class TeamSelectionTeam : public Engine::Component {
public:
    Engine::Ref<Selector> selector;
    Engine::Ref<Engine::Text> teamNameText, overallText;
    Engine::Ref<Engine::Image> teamLogoImage;
    Engine::Ref<ImageFiller> overallFiller;
    Database::TeamPtr SelectedTeam;

    void Start() override;
    /// The club at that index of the database, through the selector so the change callback runs.
    void SetTeam(int teamIndex);
    void SetTeam(const Database::TeamPtr& teamEntry);
};

}  // namespace Morwick::UI::Utilities

namespace Morwick::UI::Panels {

class MainMenuPanel : public EventPanel<Events::MainMenuEvent> {
public:
    Engine::Ref<Utilities::TeamSelectionTeam> homeTeam, awayTeam;

    /// Creates the match with the two chosen clubs; the settings are copied in only at kick-off.
    void Play();

protected:
    void OnEventCalled(std::shared_ptr<Events::MainMenuEvent> eventObject) override;
};

}  // namespace Morwick::UI::Panels
