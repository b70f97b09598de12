#pragma once
// The language of morwick-drive: one command per line, words split by spaces, double quotes keep words
// together, "#" starts a comment line. Points are fractions of the screen from its top left.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>
#include "engine/math/Math.hpp"

namespace Morwick::Drive {

enum class Phase { Press, Down, Up };  ///< Press is down, then up a frame later.
enum class FingerPhase { Down, Move, Up };

struct Wait {
    double seconds;
};
struct TapControl {
    std::string name;  ///< An object's name or a control's text.
    Phase phase = Phase::Press;
};
struct TapPoint {
    Engine::Vector2 point;
};
struct Finger {
    int id;
    FingerPhase phase;
    Engine::Vector2 point;
};
struct Swipe {
    double seconds;
    std::vector<Engine::Vector2> points;  ///< At least two.
};
struct Key {
    std::string name;  ///< SDL's key name.
    Phase phase;
};
struct Pad {
    std::string button;  ///< SDL's game controller button name.
    Phase phase;
};
/// `pad unplug`, `pad plug`: the gamepad goes, or comes back.
struct PadPlug {
    bool plugged;
};
struct Stick {
    Engine::Vector2 value;  ///< Each axis -1 to 1, y up.
};
struct Type {
    std::string text;
};
struct Background {};
struct Foreground {};
struct Resize {
    int width;
    int height;
};
struct Repeated;
struct UntilScene {
    std::string name;
    double seconds;
    std::shared_ptr<const Repeated> every;  ///< Run while waiting, when given.
};
struct UntilText {
    std::string text;
    double seconds;
    std::shared_ptr<const Repeated> every;
};
struct Monkey {
    double seconds;
};
struct Shot {
    std::string file;
};
struct Dump {};
enum class RestartKind { KickOff, ThrowIn, Corner, GoalKick };
/// A restart for one side of the match under way, set up by the match's own code.
struct Restart {
    RestartKind kind;
    bool home;  ///< The side that restarts.
};

using Command = std::variant<Wait, TapControl, TapPoint, Finger, Swipe, Key, Pad, PadPlug, Stick, Type, Background,
                             Foreground, Resize, UntilScene, UntilText, Monkey, Shot, Dump, Restart>;

/// `until ... every SECONDS COMMAND [then COMMAND]...`: the first command runs at once and each time SECONDS
/// have passed the next one in turn, until the wait ends. Each may be any command but `wait`, `until` and
/// `monkey`.
struct Repeated {
    double seconds;
    std::vector<Command> commands;  ///< At least one.
};

struct ParseResult {
    std::optional<Command> command;  ///< Empty for a blank or comment line, or after an error.
    std::string error;               ///< Why the line is not a command; empty when it is fine.
};

/// Reads one line of a script.
ParseResult ParseLine(std::string_view line);

/// Splits a line into words: spaces separate, double quotes group, a backslash keeps the next character.
/// Empty on an unclosed quote.
std::optional<std::vector<std::string>> SplitWords(std::string_view line);

}  // namespace Morwick::Drive
