#include "look/Views.hpp"

#include <array>

namespace Morwick::Look {

namespace {

using Engine::Color;
using Engine::Vector3;

constexpr float Length = 85.0f, Width = 60.0f;

const std::array<View, 6> views{{
    // From the gantry under the main stand's roof, following play a little past half way.
    {.name = "broadcast",
     .eye = {Length / 2, 13.0f, -17.0f},
     .target = {55.0f, 0.0f, 30.0f},
     .fieldOfView = 32.0f,
     .panDegrees = 6.0f},
    // High in the end stand, over the goal at x = 0.
    {.name = "goal",
     .eye = {-19.0f, 11.0f, Width / 2},
     .target = {24.0f, 0.0f, Width / 2},
     .fieldOfView = 42.0f,
     .panDegrees = 6.0f},
    // Standing by the corner flag at the origin, just inside the boards.
    {.name = "corner",
     .eye = {-3.0f, 1.5f, -2.5f},
     .target = {30.0f, 1.0f, 36.0f},
     .fieldOfView = 48.0f,
     .panDegrees = 4.0f},
    // Behind the ball on the penalty spot in front of the goal at x = 85.
    {.name = "swipe",
     .eye = {Length - 9.5f - 4.0f, 1.6f, Width / 2},
     .target = {Length, 1.1f, Width / 2},
     .fieldOfView = 50.0f,
     .panDegrees = 3.0f},
    // From the centre spot up at the main stand and its roof: where a gap to the sky would show.
    {.name = "stand",
     .eye = {Length / 2, 1.7f, Width / 2},
     .target = {Length / 2 + 12.0f, 13.0f, -20.0f},
     .fieldOfView = 55.0f,
     .panDegrees = 4.0f},
    // Behind the boards, between a dugout and the corner, up at the main stand's front rows: the crowd as near
    // as a camera comes.
    {.name = "crowd",
     .eye = {22.0f, 1.6f, -5.0f},
     .target = {16.0f, 3.4f, -16.0f},
     .fieldOfView = 50.0f,
     .panDegrees = 3.0f},
}};

// The sun stands where each sky picture paints it: morning low in the east, afternoon high in the
// south-west; at night a faint moon and the four floodlights.
const std::array<DayLight, 3> days{{
    {.name = "morning",
     .sunPitch = 24.0f,
     .sunYaw = 240.0f,
     .sun = {1.0f, 0.82f, 0.62f, 1.0f},
     .sunIntensity = 1.15f,
     .ambient = {0.40f, 0.42f, 0.52f, 1.0f},
     .fog = {0.86f, 0.78f, 0.70f, 1.0f},
     .skyTop = {0.35f, 0.55f, 0.85f, 1.0f},
     .skyHorizon = {0.95f, 0.80f, 0.65f, 1.0f},
     .skyGround = {0.57f, 0.48f, 0.39f, 1.0f},
     .skyPicture = "_Morning"},
    {.name = "afternoon",
     .sunPitch = 48.0f,
     .sunYaw = 20.0f,
     .sun = {1.0f, 0.97f, 0.90f, 1.0f},
     .sunIntensity = 1.3f,
     .ambient = {0.40f, 0.45f, 0.55f, 1.0f},
     .fog = {0.66f, 0.76f, 0.88f, 1.0f},
     .skyTop = {0.16f, 0.38f, 0.80f, 1.0f},
     .skyHorizon = {0.70f, 0.82f, 0.95f, 1.0f},
     .skyGround = {0.42f, 0.49f, 0.57f, 1.0f},
     .skyPicture = "_Afternoon"},
    {.name = "night",
     .sunPitch = 55.0f,
     .sunYaw = 150.0f,
     .sun = {0.55f, 0.62f, 0.85f, 1.0f},
     .sunIntensity = 0.25f,
     .ambient = {0.09f, 0.10f, 0.16f, 1.0f},
     .fog = {0.05f, 0.06f, 0.11f, 1.0f},
     .skyTop = {0.01f, 0.015f, 0.04f, 1.0f},
     .skyHorizon = {0.06f, 0.08f, 0.16f, 1.0f},
     .skyGround = {0.04f, 0.05f, 0.10f, 1.0f},
     .skyPicture = "_Night",
     .floodlights = true},
}};

}  // namespace

std::span<const View> Views() { return views; }
std::span<const DayLight> DayLights() { return days; }

}  // namespace Morwick::Look
