#pragma once
// The hand-over record of a match about to start: both teams, both kit choices and the upcoming-match
// event whose request describes it. Reached as `MatchManager::MatchDetails`.
#include <memory>

#include "core/database/TeamEntry.hpp"
#include "core/events/UpcomingMatchEvent.hpp"

namespace Morwick::MatchEngine {

struct MatchDetails {
    using Event = UI::MatchThemes::MatchEvents::UpcomingMatchEvent;

    /// Copies both teams from the event's request.
    MatchDetails(std::shared_ptr<const Event> matchEvent, bool homeKit, bool awayKit)
        : homeTeam(matchEvent->details.homeTeam),
          awayTeam(matchEvent->details.awayTeam),
          homeKitSelection(homeKit),
          awayKitSelection(awayKit),
          matchEvent(std::move(matchEvent)) {}

    Database::TeamPtr homeTeam;
    Database::TeamPtr awayTeam;
    bool homeKitSelection = false;  ///< True: the home side wears its away kit.
    bool awayKitSelection = false;  ///< True: the away side wears its away kit.
    std::shared_ptr<const Event> matchEvent;

    const Database::KitPtr& HomeKit() const { return homeKitSelection ? homeTeam->AwayKit : homeTeam->HomeKit; }
    const Database::KitPtr& AwayKit() const { return awayKitSelection ? awayTeam->AwayKit : awayTeam->HomeKit; }
};

}  // namespace Morwick::MatchEngine
