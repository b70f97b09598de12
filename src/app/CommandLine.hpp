#pragma once
// The command line shared by the game and the development tools: every program takes --prefs, --assets and
// --log, answers --help, and answers a bad argument with one clear line and status 2.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Morwick::App {

struct CommonOptions {
    std::optional<std::filesystem::path> prefs;   ///< Folder of the preferences file; the platform's own if unset.
    std::optional<std::filesystem::path> assets;  ///< The assets folder; found from the program's place if unset.
    std::string log = "warning";                  ///< trace, debug, info, warning, error or off.
};

struct GameOptions : CommonOptions {
    int width = 1280;  ///< Window size in points.
    int height = 720;
    bool fullscreen = false;
    std::optional<uint64_t> seed;  ///< Without one, each run draws its own.
};

/// Adds options of the program's own to the parser (`CLI::App*` behind a void pointer, so that the
/// parser's header stays in one file).
using ExtraOptions = std::function<void(void* app)>;

/// Parses `argv`. Returns the status to exit with when the program should stop now (0 after --help, 2 after
/// a bad argument), or nothing to go on.
/// With `game`, --size and --seed are read into it, and --fullscreen too when `fullscreen` is set.
std::optional<int> Parse(int argc, char** argv, std::string description, CommonOptions& common,
                         GameOptions* game = nullptr, const ExtraOptions& extra = {}, bool fullscreen = true);

/// Applies the log level and finds the assets. False, after one line on standard error, if that fails.
bool ApplyCommon(const CommonOptions& options, const char* programPath);

}  // namespace Morwick::App
