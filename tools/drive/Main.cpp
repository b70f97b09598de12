// morwick-drive: plays the whole game offscreen from a script; see docs/tools.md.
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "drive/Driver.hpp"
#include "drive/OwnHeap.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/World.hpp"

// The exit status is 2 for a script that cannot be opened, 1 when setting up fails or the first
// scene is not registered, and otherwise what Driver::Run returns.
int main(int argc, char** argv) {
    using namespace Morwick;
    App::GameOptions options;
    std::string script = "-";
    std::filesystem::path out = ".";
    // Parse hands its CLI::App over as a void pointer, so the cast here must name that same type.
    // The lambda captures by reference, and the options it adds write straight into script and
    // out.
    auto extra = [&](void* parser) {
        auto* app = static_cast<CLI::App*>(parser);
        app->add_option("SCRIPT", script, "Script file, or - for standard input")->required();
        app->add_option("--out", out, "Folder for screenshots")->type_name("DIR");
    };
    if (auto status = App::Parse(argc, argv, "Plays the game offscreen from a script", options, &options, extra, false))
        return *status;
    // Offscreen, silent, and with preferences of its own unless told otherwise.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The last argument 0 leaves a value the caller has already set, here and for the video
    // driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::path temporary;
    if (!options.prefs) {
        // The process id keeps runs at the same time from sharing a folder.
        temporary = std::filesystem::temp_directory_path() / ("morwick-drive-" + std::to_string(::getpid()));
        std::filesystem::create_directories(temporary);
        options.prefs = temporary;
    }
    std::ifstream file;
    if (script != "-") {
        file.open(script);
        if (!file) {
            std::fprintf(stderr, "morwick-drive: cannot read %s\n", script.c_str());
            return 2;
        }
    }
    // The block ends before the temporary folder is removed, so the session is gone by the time
    // its preferences are deleted.
    int status = 1;
    {
        if (!App::ApplyCommon(options, argv[0])) return 1;
        // A run without a given seed uses 1, for the game and the driver alike.
        const uint64_t seed = options.seed.value_or(1);
        App::SeedRandom(seed);
        App::Session session;
        if (!session.Open(options, &options)) return 1;
        App::RegisterGame();
        if (!Engine::World::HasScene(App::kFirstScene)) {
            Engine::Log::Error("[Drive] no scene {} is registered", App::kFirstScene);
        } else {
            Engine::World::LoadSceneNow(App::kFirstScene);
            std::filesystem::create_directories(out);
            Drive::Driver driver({seed, options.width, options.height, out, Drive::OwnHeapBytes});
            status = driver.Run(script == "-" ? std::cin : file);
        }
    }
    if (!temporary.empty()) std::filesystem::remove_all(temporary);
    return status;
}
