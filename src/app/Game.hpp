#pragma once
// Puts the game together: every module's scenes and templates, and the loop that runs them. The game itself
// and the development tools start here, so they all run the same code.
#include <cstdint>
#include <string>
#include "app/CommandLine.hpp"

namespace Morwick::App {

/// The scene the game opens with.
inline constexpr const char* kFirstScene = "Splash";

/// Registers every scene and template of every module. Safe to call more than once.
void RegisterGame();

/// Seeds the gameplay and cosmetic random draws from one number.
void SeedRandom(uint64_t seed);

/// What runs around the frames: the platform, preferences, sound and, when drawn, the window.
class Session {
public:
    /// Opens everything; false (after one clear line) when the game cannot run here.
    bool Open(const CommonOptions& options, const GameOptions* window);
    ~Session();

    /// Runs frames against the wall clock, drawing the last due frame of each turn and sleeping between
    /// turns, until the game is asked to quit. Returns the status to exit with.
    int RunLoop();

private:
    bool opened_ = false;
    bool windowed_ = false;
};

}  // namespace Morwick::App
