#pragma once
// The mode's sounds and where their clips live.
#include <array>
#include <cstdint>
#include <string_view>
#include "swipe/Namespaces.hpp"

namespace Morwick::Swipe {

enum class SOUND_NAME : uint8_t {
    Shoot = 0,
    GoalKeeper_Catch,
    Whistle,
    Crowd_Goal,
    Crowd_Out,
    Button,
    Ball_Hit_Bar,
    Ball_Hit_Net,
    Ball_Hit_Player_Wall,
    Ball_Hit_Goal,
    Ball_Hit_Goal_Extra,
    BG_Crowd,
    BG_Menu,
    BG_Menu1,
    None,
};

/// The resource path of a sound's clip; empty for `None`.
std::string_view SoundPath(SOUND_NAME sound);
/// The value's own name ("Shoot"), used for its object.
std::string_view SoundLabel(SOUND_NAME sound);

}  // namespace Morwick::Swipe
