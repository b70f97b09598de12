#pragma once
// Records that open and close the interface's screens. Raised empty (a null pointer) means "hide".
#include <optional>
#include <string>

#include "core/database/KitEntry.hpp"
#include "core/events/IBaseEvent.hpp"

namespace Morwick::UI::Events {

struct BigLoadingEvent : Morwick::Events::IBaseEvent {};
struct CloseAllPanelsEvent : Morwick::Events::IBaseEvent {};

struct ErrorEvent : Morwick::Events::IBaseEvent {
    explicit ErrorEvent(std::string error) : Error(std::move(error)) {}
    std::string Error;  ///< The message shown.
};

struct InfoboardEvent : Morwick::Events::IBaseEvent {};

struct LoadingEvent : Morwick::Events::IBaseEvent {
    LoadingEvent() = default;
    explicit LoadingEvent(std::string message) : Message(std::move(message)) {}
    std::optional<std::string> Message;  ///< Text key shown, or none.
};

struct MainMenuEvent : Morwick::Events::IBaseEvent {};
struct MatchCompleteEvent : Morwick::Events::IBaseEvent {};

struct MatchKitsEvent : Morwick::Events::IBaseEvent {
    MatchKitsEvent(Database::KitPtr homeTeamKit, Database::KitPtr awayTeamKit)
        : HomeTeamKit(std::move(homeTeamKit)), AwayTeamKit(std::move(awayTeamKit)) {}
    Database::KitPtr HomeTeamKit;  ///< The kits chosen for the match.
    Database::KitPtr AwayTeamKit;
};

struct OptionsEvent : Morwick::Events::IBaseEvent {};
struct ShowScoreboardEvent : Morwick::Events::IBaseEvent {};
struct UIClickEvent : Morwick::Events::IBaseEvent {};
struct UIPointerEnterEvent : Morwick::Events::IBaseEvent {};
struct UIPointerExitEvent : Morwick::Events::IBaseEvent {};

}  // namespace Morwick::UI::Events
