#pragma once
// Seeded random draws that give the same sequence on every platform.
#include <cstdint>

namespace Engine {

/// xoshiro128** with a splitmix seed. Whole-number draws include the lower bound and exclude the upper;
/// real draws include both bounds.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextUInt();
    /// [low, high); returns low when high <= low.
    int Range(int low, int high);
    /// [low, high], both included.
    float Range(float low, float high);
    /// [0, 1], both included.
    float Value();

    /// Draws that decide play: the AI, kicks, the kick-off side.
    static Random& Gameplay();
    /// Draws that only change looks and sound, so drawing never alters the game.
    static Random& Cosmetic();

private:
    uint32_t state_[4]{};
};

}  // namespace Engine
