#pragma once
// The match status: a set of flags. `Freeze | Special` (24) is a goal celebration.
#include <cstdint>

#include "core/utilities/EnumNames.hpp"

namespace Morwick::MatchEngine::Enums {

enum class MatchStatus : int32_t {
    None = 0,               ///< Only while a match is being cleared.
    NotPlaying = 1,         ///< No match runs; the match step does nothing after the scenes.
    WaitingForKickOff = 2,  ///< Players placed and free to move; the clock stands until the first kick.
    Playing = 4,            ///< Ball in play. The clock runs only when the status is exactly this.
    Freeze = 8,             ///< Play stopped for a set piece or a goal; players held still, offside lines stand.
    Special = 16,           ///< A scripted scene owns the match (celebration, walk to the dressing room).
};

constexpr MatchStatus operator|(MatchStatus a, MatchStatus b) {
    return static_cast<MatchStatus>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr MatchStatus operator&(MatchStatus a, MatchStatus b) {
    return static_cast<MatchStatus>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr MatchStatus operator~(MatchStatus a) { return static_cast<MatchStatus>(~static_cast<int32_t>(a)); }
/// True when `status` holds every bit of `flags`.
constexpr bool HasFlag(MatchStatus status, MatchStatus flags) { return (status & flags) == flags; }

}  // namespace Morwick::MatchEngine::Enums

namespace Morwick::Utilities {
template <>
struct EnumNames<MatchEngine::Enums::MatchStatus> {
    using E = MatchEngine::Enums::MatchStatus;
    static constexpr EnumName<E> entries[] = {{E::NotPlaying, "NotPlaying"},
                                              {E::WaitingForKickOff, "WaitingForKickOff"},
                                              {E::Playing, "Playing"},
                                              {E::Freeze, "Freeze"},
                                              {E::Special, "Special"}};
};
}  // namespace Morwick::Utilities
