// morwick-bench: the cost of the game's frames against floors of the same engine, in whole-process CPU
// time, with allocations, draw calls and triangles as counters.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "bench/Stages.hpp"

namespace App = Morwick::App;

namespace {

constexpr const char* Description =
    "Measures the game's frames against floors of the same engine, in whole-process CPU time:\n"
    "Floor/Quad (one textured full-screen quad), Floor/Physics (the match's bodies alone),\n"
    "Match/LogicFrame (a logic frame of open play, nothing drawn) and Match/Draw/0 to /4 (drawing open\n"
    "play at each quality level), at 1280x720 offscreen. Counters: allocations (heap allocations per\n"
    "iteration), draw_calls, triangles, game_seconds (game seconds per CPU second).\n"
    "Google Benchmark's own options pass through: --benchmark_filter=REGEX, --benchmark_repetitions=N,\n"
    "--benchmark_min_time=SECONDS, --benchmark_format=console|json|csv, --benchmark_out=FILE.";

// Goes by the prefix alone, so an option's value must be joined to it with an equals sign; given
// as a separate argument it would land in the other list.
bool ForBenchmark(std::string_view argument) { return argument.starts_with("--benchmark_"); }

}  // namespace

int main(int argc, char** argv) {
    // Google Benchmark's options go to it, the rest to the tools' shared command line.
    std::vector<char*> ours{argv[0]}, theirs{argv[0]};
    // Both lists already start with the program name, which argument parsers skip. With
    // --benchmark_filter=Floor as the sole argument, theirs has two entries and ours one.
    for (int i = 1; i < argc; ++i) (ForBenchmark(argv[i]) ? theirs : ours).push_back(argv[i]);
    App::CommonOptions common;
    if (auto status = App::Parse(static_cast<int>(ours.size()), ours.data(), Description, common)) return *status;
    int benchmarkArgc = static_cast<int>(theirs.size());
    // Initialize removes the options it knows and lowers the count, so whatever is left beyond the
    // program name is a mistake and ends the run with 2.
    benchmark::Initialize(&benchmarkArgc, theirs.data());
    if (benchmark::ReportUnrecognizedArguments(benchmarkArgc, theirs.data())) return 2;

    // The final 0 keeps a value already set in the environment. Both must be set before the
    // session opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!App::ApplyCommon(common, argv[0])) return 1;
    App::GameOptions window;
    window.width = 1280;
    window.height = 720;
    App::Session session;
    if (!session.Open(common, &window)) return 1;
    App::RegisterGame();

    Morwick::Bench::RegisterFloorStages();
    Morwick::Bench::RegisterMatchStages();

    benchmark::RunSpecifiedBenchmarks();
    // Ends the held match while the session is still open, since the session is a local that lasts
    // until main returns.
    Morwick::Bench::EndMatchStages();
    benchmark::Shutdown();
    return 0;
}
