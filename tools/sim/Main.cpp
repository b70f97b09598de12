// morwick-sim: plays computer against computer without a window; see docs/tools.md.
#include <fmt/core.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "core/database/DatabaseService.hpp"
#include "core/utilities/EnumNames.hpp"
#include "sim/Batch.hpp"
#include "sim/SimMatch.hpp"
#include "sim/Summary.hpp"

namespace Morwick::Sim {

/// A folder that lives as long as this value.
struct TemporaryFolder {
    std::filesystem::path path;
    // The process id keeps apart the folders of matches running side by side: process 4711 with
    // the prefix "morwick-sim" gets morwick-sim-4711.
    explicit TemporaryFolder(const std::string& prefix)
        : path(std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    // The error_code overload reports failure without throwing, so a file that can't be removed
    // doesn't end the process from a destructor.
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace Morwick::Sim

namespace {

using namespace Morwick;
using MatchEngine::Enums::AILevel;
using MatchEngine::Tactics::TacticPresetTypes;

/// A validator that accepts the names of `E` and answers anything else with the list.
template <class E>
CLI::Validator NameOf(const char* what) {
    // Built once and captured by value, since the validator is used after this function has
    // returned.
    const std::string names = Utilities::NameList<E>();
    return CLI::Validator(
        [names](std::string& value) {
            // An empty string tells CLI11 the value is accepted; any other text becomes the error
            // message.
            return Utilities::Parse<E>(value) ? std::string() : "expected one of " + names + ", got " + value;
        },
        what);
}

// Adds this tool's options to the common ones. The base part is later copied into each match's
// GameOptions, so common options reach the children unchanged.
struct SimOptions : App::CommonOptions {
    int matches = 1;
    uint64_t seed = 1;
    int jobs = 1;
    // One trace is written per match only when a folder is given.
    std::optional<std::filesystem::path> trace;
    bool listTeams = false;
    bool draw = false;
    double seconds = 0.0;
    // Unset unless given on the command line; main checks them against the number of clubs.
    std::optional<int> home, away;
    // The checks run only on values given on the command line, so these defaults have to stay
    // valid names of AILevel: main dereferences the parsed result without testing it.
    std::string homeLevel = "Legendary", awayLevel = "Legendary";
    // Empty means no preset was picked, and the setup's tactic then stays unset.
    std::string homeTactic, awayTactic;
    std::string script;
};

// The printed index is the number --home and --away take. An empty club list gives exit status 1.
int ListTeams() {
    const auto& teams = Morwick::DatabaseService::LoadTeams();
    for (size_t i = 0; i < teams.size(); ++i) {
        nlohmann::json line = {{"index", i},
                               {"name", teams[i]->TeamName},
                               {"overall", teams[i]->Overall()},
                               {"formation", Utilities::ToString(teams[i]->Formation)}};
        fmt::print("{}\n", line.dump());
    }
    return teams.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    SimOptions options;
    // The parser arrives as an untyped pointer, so this cast has to name the type App::Parse
    // really passes.
    auto extra = [&](void* parser) {
        auto* app = static_cast<CLI::App*>(parser);
        app->add_option("--matches", options.matches, "How many matches")->check(CLI::Range(1, 1000000));
        // Consecutive seeds mean a single match can be repeated alone: match 3 of a run from seed
        // 10 is seed 13, counting from 0.
        app->add_option("--seed", options.seed, "Seed of the first match; match i uses seed + i");
        app->add_option("--jobs", options.jobs, "Matches played side by side")->check(CLI::Range(1, 256));
        app->add_option("--trace", options.trace, "Folder for one SEED.jsonl trace per match")->type_name("DIR");
        app->add_flag("--list-teams", options.listTeams, "Print the clubs, one JSON line each");
        app->add_flag("--draw", options.draw,
                      "Also draw every frame offscreen (slow): drawing must not change the match");
        app->add_option("--seconds", options.seconds, "Stop each match after this many game seconds (0: play it out)")
            ->check(CLI::NonNegativeNumber);
        app->add_option("--home", options.home, "Home club by index (see --list-teams)")->check(CLI::NonNegativeNumber);
        app->add_option("--away", options.away, "Away club by index")->check(CLI::NonNegativeNumber);
        app->add_option("--home-level", options.homeLevel, "Computer level of the home side")
            ->check(NameOf<AILevel>("LEVEL"));
        app->add_option("--away-level", options.awayLevel, "Computer level of the away side")
            ->check(NameOf<AILevel>("LEVEL"));
        app->add_option("--home-tactic", options.homeTactic,
                        "Tactic preset the home side keeps all match, as a person's pick (default: its manager's)")
            ->check(NameOf<TacticPresetTypes>("PRESET"));
        app->add_option("--away-tactic", options.awayTactic, "The same for the away side")
            ->check(NameOf<TacticPresetTypes>("PRESET"));
        app->add_option("--script", options.script,
                        "Play the home side by the controls: play (run at goal, pass when pressed, shoot when near, "
                        "tackle when defending), kickoff-run or halfway-shot (a trick tried over and over)")
            ->check(CLI::Validator(
                [](std::string& value) {
                    // Uses the same ParseScript as the setup below, so a name accepted here also
                    // parses there.
                    return Sim::ParseScript(value) ? std::string()
                                                   : "expected play, kickoff-run or halfway-shot, got " + value;
                },
                "SCRIPT"));
    };
    // A status means the program should end now with that exit code.
    if (auto status =
            App::Parse(argc, argv, "Plays computer against computer without a window", options, nullptr, extra))
        return *status;
    // The last argument 0 keeps a value already in the environment, so a driver can still be
    // chosen from outside. SDL reads these when its subsystems start, so they are set before any
    // session opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!App::ApplyCommon(options, argv[0])) return 1;
    if (options.listTeams) return ListTeams();

    const auto count = static_cast<int>(Morwick::DatabaseService::LoadTeams().size());
    // Negative numbers were turned down while parsing, so only the upper end is left to check.
    // With 20 clubs, 19 passes and 20 ends the program with status 2.
    if ((options.home && *options.home >= count) || (options.away && *options.away >= count)) {
        fmt::print(stderr, "morwick-sim: there are {} clubs (0 to {})\n", count, count - 1);
        return 2;
    }

    Sim::MatchSetup setup;
    setup.home = options.home;
    setup.away = options.away;
    setup.homeLevel = *Utilities::Parse<AILevel>(options.homeLevel);
    setup.awayLevel = *Utilities::Parse<AILevel>(options.awayLevel);
    if (!options.homeTactic.empty()) setup.homeTactic = Utilities::Parse<TacticPresetTypes>(options.homeTactic);
    if (!options.awayTactic.empty()) setup.awayTactic = Utilities::Parse<TacticPresetTypes>(options.awayTactic);
    if (!options.script.empty()) setup.script = Sim::ParseScript(options.script);
    // Checked after parsing because it concerns two options together, each valid alone.
    if (setup.script && setup.homeTactic) {
        fmt::print(stderr, "morwick-sim: a scripted home side picks its own tactic; drop --home-tactic\n");
        return 2;
    }
    setup.traceFolder = options.trace;
    setup.draw = options.draw;
    setup.seconds = options.seconds;

    std::vector<uint64_t> seeds;
    // Seed 10 with three matches gives 10, 11 and 12.
    for (int i = 0; i < options.matches; ++i) seeds.push_back(options.seed + static_cast<uint64_t>(i));

    Sim::Summary summary;
    // Runs inside the forked child, so the captured references point at the child's own copies and
    // nothing set here reaches the parent.
    auto play = [&](uint64_t seed) {
        // A fresh process per match: the game's statics start clean, so the match depends on its seed alone.
        // Preferences of its own, so that no match reads or writes a player's settings.
        Sim::TemporaryFolder prefs("morwick-sim");
        App::GameOptions game;
        // Assigns only the common part; the other GameOptions fields keep their defaults until set
        // below.
        static_cast<App::CommonOptions&>(game) = options;
        // A preferences folder named on the command line wins over the temporary one.
        if (!game.prefs) game.prefs = prefs.path;
        game.width = 320;  // Drawn only to show that drawing changes nothing: small is enough.
        game.height = 180;
        // Declared after prefs, so it is destroyed first and the folder is still there while the
        // session closes.
        App::Session session;
        // The second argument is null unless --draw is given.
        if (!session.Open(game, options.draw ? &game : nullptr))
            return Sim::CrashJsonLine(seed, "the game could not start");
        App::RegisterGame();
        // The shared setup carries no seed of its own; each match fills it into a copy.
        Sim::MatchSetup one = setup;
        one.seed = seed;
        return Sim::ToJsonLine(Sim::PlayMatch(one));
    };
    // The last callback runs in the parent, in seed order. Results go to stdout and progress to
    // stderr, so the JSON lines can be piped on without the progress text.
    Sim::RunBatch(seeds, options.jobs, play, Sim::CrashJsonLine, [&](uint64_t seed, const std::string& line) {
        fmt::print("{}\n", line);
        // Lets a reader of a pipe see each line as soon as it is handed over.
        std::fflush(stdout);
        summary.Add(line);
        fmt::print(stderr, "{}\n", summary.Progress(seed, static_cast<int>(seeds.size())));
    });
    fmt::print(stderr, "{}", summary.Table());
    // The exit status lets a script tell a run with faulty matches from one without.
    return summary.Faulty() > 0 ? 1 : 0;
}
