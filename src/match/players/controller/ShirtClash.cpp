/*
 * Measures how alike two shirts look and swaps those of the keepers and the referee when they
 * clash. Colours are compared after a square root, by main colour and by the mean of both. Shirts
 * are settled one after another, so each choice limits the next.
 */
#include "match/players/controller/ShirtClash.hpp"

#include <array>
#include <cmath>

namespace Morwick::MatchEngine::Players::PlayerController::ShirtClash {

namespace {

/// Near enough to how bright each channel looks, so dark shades are not all lumped together.
Engine::Vector3 Perceived(Engine::Color c) {
    // Negative channels are raised to zero first: their root would be NaN, which never compares
    // below the threshold.
    return {std::sqrt(std::max(c.r, 0.0f)), std::sqrt(std::max(c.g, 0.0f)), std::sqrt(std::max(c.b, 0.0f))};
}

Engine::Color Mean(const Shirt& shirt) { return (shirt.first + shirt.second) * 0.5f; }

Shirt FromPalette(Engine::Color colour) {
    Engine::Color shade = colour * 0.55f;
    shade.a = 1.0f;
    return {colour, shade};
}

bool ClashesAny(const Shirt& shirt, std::span<const Shirt> others) {
    for (const Shirt& other : others) {
        if (Clashes(shirt, other)) return true;
    }
    return false;
}

}  // namespace

float Distance(Engine::Color a, Engine::Color b) {
    const Engine::Vector3 pa = Perceived(a);
    const Engine::Vector3 pb = Perceived(b);
    // Green weighs most and blue least, as the eye tells them apart.
    const Engine::Vector3 d = pa - pb;
    const float mean = (pa.r + pb.r) * 0.5f;
    // Dividing by 9 makes black to white exactly 1: the mean is 0.5, so the weights are 2.5 + 4 +
    // 2.5.
    return std::sqrt(((2.0f + mean) * d.r * d.r + 4.0f * d.g * d.g + (3.0f - mean) * d.b * d.b) / 9.0f);
}

bool Clashes(const Shirt& a, const Shirt& b) {
    // Two shirts with the same colours swapped have equal means, so they clash even when their
    // main colours differ.
    return Distance(a.first, b.first) < Threshold || Distance(Mean(a), Mean(b)) < Threshold;
}

Shirt Resolve(const Shirt& own, std::span<const Shirt> others, std::span<const Engine::Color> palette) {
    if (!ClashesAny(own, others)) return own;
    for (const Engine::Color colour : palette) {
        const Shirt candidate = FromPalette(colour);
        if (!ClashesAny(candidate, others)) return candidate;
    }
    return own;
}

MatchShirts ResolveMatch(MatchShirts worn, std::span<const Engine::Color> palette) {
    const std::array<Shirt, 2> outfield = {worn.home, worn.away};
    worn.homeKeeper = Resolve(worn.homeKeeper, outfield, palette);
    const std::array<Shirt, 3> withHomeKeeper = {worn.home, worn.away, worn.homeKeeper};
    worn.awayKeeper = Resolve(worn.awayKeeper, withHomeKeeper, palette);
    const std::array<Shirt, 4> all = {worn.home, worn.away, worn.homeKeeper, worn.awayKeeper};
    worn.referee = Resolve(worn.referee, all, palette);
    return worn;
}

}  // namespace Morwick::MatchEngine::Players::PlayerController::ShirtClash
