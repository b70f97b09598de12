// morwick-sheets: draws the footballer, his looks and every clip offscreen with the game's own renderer,
// so that the art can be looked at as the game shows it.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include "app/CommandLine.hpp"
#include "sheets/Sheets.hpp"
#include "sheets/Stage.hpp"

int main(int argc, char** argv) {
    using namespace Morwick;
    App::CommonOptions options;
    std::filesystem::path out = "sheets";
    std::vector<std::string> only;
    Sheets::SheetSettings settings;
    // The options bind to out, only and settings by reference, so these must live until App::Parse
    // has filled them.
    auto extra = [&](void* parser) {
        auto* app = static_cast<CLI::App*>(parser);
        app->add_option("--out", out, "Folder for the pictures")->type_name("DIR");
        std::string names;
        for (const auto& name : Sheets::SheetNames()) names += (names.empty() ? "" : ", ") + name;
        app->add_option("--only", only, "Sheets to draw (" + names + ", or clip names); all when left out")
            ->type_name("NAME...");
        // A strip needs at least two frames: for a clip that does not loop, the time step is one
        // over frames minus one.
        app->add_option("--frames", settings.framesPerClip, "Frames in each clip's strip")->check(CLI::Range(2, 16));
        app->add_option("--clips-per-sheet", settings.clipsPerSheet, "Clips on each strip sheet")
            ->check(CLI::Range(1, 12));
    };
    if (auto status =
            App::Parse(argc, argv, "Draws sheets of the footballer and his clips offscreen", options, nullptr, extra))
        return *status;
    // The last argument of 0 keeps a value already in the environment, so another driver can be
    // chosen from outside.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!App::ApplyCommon(options, argv[0])) return 1;
    Sheets::Stage stage;
    if (!stage.Ready()) return 1;
    // Any number of failures becomes 1, since a count used as exit status would be cut to its low
    // eight bits.
    return Sheets::DrawSheets(stage, out, only, settings) == 0 ? 0 : 1;
}
