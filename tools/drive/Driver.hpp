#pragma once
// Runs the whole game offscreen and feeds it a script, line by line, as a player's device would: every
// touch, key and button goes in as a system event. Frames run as fast as the processor allows and are
// drawn only for screenshots, so a script of minutes takes seconds.
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "drive/Script.hpp"

namespace Engine {
class VirtualGamepad;
}

namespace Morwick::Drive {

struct DriveSettings {
    uint64_t seed = 1;  ///< The game's random draws, and the monkey's.
    int width = 1280;   ///< Screen size in points.
    int height = 720;
    std::filesystem::path out = ".";  ///< Where screenshots go.
    /// Bytes the game holds through C++ allocations, when the program counts them; a dump's `memory`.
    int64_t (*ownHeap)() = nullptr;
};

class Driver {
public:
    explicit Driver(DriveSettings settings);
    ~Driver();

    /// Runs every line of `script`. Returns 0 when all of them worked and nothing was logged as an error;
    /// otherwise 1, after one line on standard error naming the script line and why.
    int Run(std::istream& script);

private:
    bool Execute(const Command& command);
    void Frames(int count);
    void Frame(bool draw = false);
    /// Runs frames until `condition` holds or `seconds` pass, running `every`'s command on its period.
    bool WaitUntil(double seconds, const auto& condition, const Repeated* every = nullptr);
    /// Touches the named control: a tap, or one finger held down on it until `up`.
    bool Tap(const std::string& name, Phase phase);
    void Touch(int finger, Engine::Vector2 fromTopLeft, int phase);
    bool Monkey(double seconds);
    void Dump();
    /// The gamepad, plugged in on first use; null while a script has unplugged it.
    Engine::VirtualGamepad* Pad();
    void Plug(bool plugged);

    DriveSettings settings_;
    std::string error_;
    std::unique_ptr<Engine::VirtualGamepad> pad_;
    bool unplugged_ = false;               ///< Unplugged by the script; a button or stick then reaches nothing.
    uint64_t frames_ = 0;                  ///< Frames run so far.
    std::vector<std::string> visited_;     ///< Scenes reached so far, in the order first reached.
    std::optional<Engine::Vector2> held_;  ///< Where a control held by name was touched.
};

}  // namespace Morwick::Drive
