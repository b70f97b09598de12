#pragma once
// The camera views and the plain daylight that morwick-look draws the stadium with. Places are in pitch
// metres: x along the pitch from 0 to 85, z across it from 0 to 60, goals on x = 0 and x = 85.
#include <span>
#include <string_view>
#include "engine/math/Math.hpp"

namespace Morwick::Look {

struct View {
    std::string_view name;
    Engine::Vector3 eye;
    Engine::Vector3 target;
    float fieldOfView = 40.0f;  ///< Degrees, vertical.
    float panDegrees = 0.0f;    ///< Yaw swept over a strip of frames, for watching lines crawl.
};

/// A sun and ambient light of our own for each time of day: the game's time-of-day lighting is not ours.
struct DayLight {
    std::string_view name;
    float sunPitch = 45.0f;  ///< Degrees the sun's rays point down.
    float sunYaw = 0.0f;     ///< Degrees from +z toward +x that the rays travel.
    Engine::Color sun{1.0f};
    float sunIntensity = 1.0f;
    Engine::Color ambient{0.4f};
    Engine::Color fog{0.6f};
    Engine::Color skyTop{0.2f}, skyHorizon{0.6f}, skyGround{0.2f};
    std::string_view skyPicture;  ///< The sky material's property that holds this time's picture.
    bool floodlights = false;
};

std::span<const View> Views();
std::span<const DayLight> DayLights();

}  // namespace Morwick::Look
