/*
 * Translates a sound into its label and clip path through one constant table indexed by the enum's
 * number.
 */
#include "swipe/sound/SoundName.hpp"

namespace Morwick::Swipe {

namespace {

struct Entry {
    std::string_view label;
    std::string_view path;
};

// Rows follow the order of `SOUND_NAME`, so a sound added or moved there needs the same change
// here. `None` must stay last, because `Of` falls back on the last row.
constexpr std::array<Entry, 15> entries{{
    {"Shoot", "Sound/shoot"},
    {"GoalKeeper_Catch", "Sound/goalkeeper_catch"},
    {"Whistle", "Sound/whistle"},
    {"Crowd_Goal", "Sound/crowd_goal"},
    {"Crowd_Out", "Sound/crowd_out"},
    {"Button", "Sound/button"},
    {"Ball_Hit_Bar", "Sound/ball_hit_bar"},
    {"Ball_Hit_Net", "Sound/ball_hit_net"},
    {"Ball_Hit_Player_Wall", "Sound/ball_hit_player_wall"},
    {"Ball_Hit_Goal", "Sound/ball_hit_goal_signal"},
    {"Ball_Hit_Goal_Extra", "Sound/ball_hit_goal_extra_signal"},
    {"BG_Crowd", "Sound/BG_crowd"},
    {"BG_Menu", "Sound/BG_Football_Menu"},
    {"BG_Menu1", "Sound/BG_Football_Fast"},
    {"None", ""},
}};

// A number past the table, say 20 from a cast, gets the `None` row: an empty path.
const Entry& Of(SOUND_NAME sound) {
    const auto index = static_cast<size_t>(sound);
    return entries[index < entries.size() ? index : entries.size() - 1];
}

}  // namespace

std::string_view SoundPath(SOUND_NAME sound) { return Of(sound).path; }
std::string_view SoundLabel(SOUND_NAME sound) { return Of(sound).label; }

}  // namespace Morwick::Swipe
