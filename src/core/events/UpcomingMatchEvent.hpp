#pragma once
// The match about to be played, raised when a match is created and read by the pre-match screen and the
// scoreboards.
#include "core/database/MatchCreateRequest.hpp"
#include "core/events/IBaseEvent.hpp"

namespace Morwick::UI::MatchThemes::MatchEvents {

struct UpcomingMatchEvent : Morwick::Events::IBaseEvent {
    /// Copies the request's five fields; its two teams are shared with the request, not cloned again.
    explicit UpcomingMatchEvent(const Shared::Responses::MatchCreateRequest& request) : details(request) {}
    Shared::Responses::MatchCreateRequest details;
};

}  // namespace Morwick::UI::MatchThemes::MatchEvents
