/*
 * Turns the program's arguments into option structs, then applies the ones every program shares.
 * Parse fills the caller's structs and reports through its return value whether to stop;
 * ApplyCommon comes after it, since it reads the log level and assets folder Parse stored.
 */
#include "app/CommandLine.hpp"

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include "engine/assets/Assets.hpp"
#include "engine/log/Log.hpp"

namespace Morwick::App {

std::optional<int> Parse(int argc, char** argv, std::string description, CommonOptions& common, GameOptions* game,
                         const ExtraOptions& extra, bool fullscreen) {
    CLI::App app(std::move(description));
    app.add_option("--prefs", common.prefs, "Folder for the preferences file")->type_name("DIR");
    app.add_option("--assets", common.assets, "The assets folder")->type_name("DIR");
    app.add_option("--log", common.log, "Log level: trace, debug, info, warning, error, off")
        ->type_name("LEVEL")
        ->check(CLI::IsMember({"trace", "debug", "info", "warning", "error", "off"}));
    std::string size;
    if (game) {
        app.add_option("--size", size, "Window size in points, such as 1280x720")->type_name("WxH");
        if (fullscreen) app.add_flag("--fullscreen", game->fullscreen, "Fill the screen");
        app.add_option("--seed", game->seed, "Seed of the game's random draws")->type_name("N");
    }
    // The caller's options must join before parsing starts, or the parser would reject them as
    // unknown.
    if (extra) extra(&app);
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "morwick";
    try {
        app.parse(argc, argv);
        if (game && !size.empty()) {
            int width = 0, height = 0;
            char separator = 0;
            // "1280x720" yields 1280, 'x' and 720, three conversions; "1280" alone yields one and
            // is refused, as is 63x720 for its width.
            if (std::sscanf(size.c_str(), "%d%c%d", &width, &separator, &height) != 3 || separator != 'x' ||
                width < 64 || height < 64 || width > 16384 || height > 16384) {
                // Thrown inside the try, so a bad size ends in the ParseError handler below, with
                // the same one-line message and status 2.
                throw CLI::ValidationError("--size", "expected WxH, such as 1280x720, got " + size);
            }
            game->width = width;
            game->height = height;
        }
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a kind of ParseError, so its handler has to stand first, or --help
        // would exit with 2.
        fmt::print("{}", app.help());
        return 0;
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return 2;
    }
    return std::nullopt;
}

bool ApplyCommon(const CommonOptions& options, const char* programPath) {
    Engine::Log::Level level = Engine::Log::Level::Warning;
    Engine::Log::ParseLevel(options.log, level);
    Engine::Log::SetLevel(level);
    return Engine::Assets::FindRoot(options.assets, programPath);
}

}  // namespace Morwick::App
