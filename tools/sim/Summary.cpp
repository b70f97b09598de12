/*
 * Folds match results, one JSON object per line, into running totals and prints them as means and
 * shares. Add updates the sums and leaves a short text of the latest match, which Progress prints,
 * so Progress belongs after the Add of the same match. Table only reads the totals and can be
 * called at any point.
 */
#include "sim/Summary.hpp"

#include <fmt/core.h>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace Morwick::Sim {
namespace {

// A zero whole gives 0 instead of a division by zero; 3 of 12 gives 25.
double Share(double part, double whole) { return whole > 0 ? 100.0 * part / whole : 0.0; }

}  // namespace

void Summary::Add(const std::string& line) {
    ++matches_;
    // With exceptions off, bad text comes back as a discarded value, so one broken line cannot end
    // the batch.
    const auto json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_discarded() || !json.contains("home") || !json.contains("away")) {
        ++faulty_;
        last_ = "unreadable result";
        return;
    }
    const auto& home = json["home"];
    const auto& away = json["away"];
    const int homeGoals = home.value("goals", 0), awayGoals = away.value("goals", 0);
    const size_t faults = json.value("faults", nlohmann::json::array()).size();
    // Counts matches, not faults: a match with three faults adds one here.
    if (faults > 0) ++faulty_;
    if (homeGoals == awayGoals) ++draws_;
    // The margin counts either way: 5-1 and 0-4 are in, 4-1 is not.
    if (std::abs(homeGoals - awayGoals) >= 4) ++wideMargins_;
    if (homeGoals > 0) ++homeScored_;
    if (awayGoals > 0) ++awayScored_;
    // Both sides go into the same sums, so a 2-1 match adds three goals.
    for (const auto* side : {&home, &away}) {
        goals_ += side->value("goals", 0);
        shots_ += side->value("shots", 0);
        onTarget_ += side->value("on_target", 0);
        passes_ += side->value("passes", 0);
        completed_ += side->value("passes_completed", 0);
        corners_ += side->value("corners", 0);
        throwIns_ += side->value("throw_ins", 0);
        goalKicks_ += side->value("goal_kicks", 0);
        saves_ += side->value("saves", 0);
        teams_.insert(side->value("team", std::string()));
    }
    gameSeconds_ += json.value("game_seconds", 0.0);
    cpuSeconds_ += json.value("cpu_seconds", 0.0);
    last_ = fmt::format("{} {}-{} {}{}", home.value("team", std::string()), homeGoals, awayGoals,
                        away.value("team", std::string()), faults ? fmt::format(", {} faults", faults) : "");
}

std::string Summary::Progress(uint64_t seed, int total) const {
    return fmt::format("[{}/{}] seed {}: {}", matches_, total, seed, last_);
}

std::string Summary::Table() const {
    // An empty batch divides by 1, so its means print as 0.
    const double n = matches_ > 0 ? matches_ : 1;
    std::string out =
        fmt::format("\n{} matches, {} with faults; {} clubs took part\n", matches_, faulty_, teams_.size());
    // Each mean beside the range the tuning aims for, over a batch of matches between random clubs.
    auto row = [&](const char* name, std::string value, const char* target) {
        // The widths are minimums: a longer name or value is not cut but pushes the rest of its
        // row right.
        out += fmt::format("  {:<28} {:<12} {}\n", name, value, target);
    };
    // The targets are only printed; nothing here compares a value with them.
    row("goals per match", fmt::format("{:.2f}", goals_ / n), "2.2 to 3.4");
    row("draws", fmt::format("{:.1f} %", Share(draws_, n)), "17 to 33 %");
    row("margin of four or more", fmt::format("{:.1f} %", Share(wideMargins_, n)), "at most 12 %");
    row("home / away sides scored", fmt::format("{} / {}", homeScored_, awayScored_), "matches");
    row("shots per match", fmt::format("{:.1f}", shots_ / n), "10 to 26");
    // Divides the sums, so matches with more shots weigh more: 2 of 10 and 9 of 15 give 44 %, not
    // 40 %.
    row("shots on target", fmt::format("{:.1f} %", Share(onTarget_, shots_)), "35 to 60 %");
    row("goals per shot on target", fmt::format("{:.2f}", onTarget_ > 0 ? goals_ / onTarget_ : 0.0), "0.25 to 0.50");
    row("passes per match", fmt::format("{:.1f}", passes_ / n), "at least 70");
    row("passes completed", fmt::format("{:.1f} %", Share(completed_, passes_)), "70 to 88 %");
    row("corners / throw-ins / goal kicks",
        fmt::format("{:.1f} / {:.1f} / {:.1f}", corners_ / n, throwIns_ / n, goalKicks_ / n),
        "at least 1 / 2 / 1.5, at most 16 together");
    row("saves per match", fmt::format("{:.1f}", saves_ / n), "");
    row("game seconds per CPU second", fmt::format("{:.1f}", cpuSeconds_ > 0 ? gameSeconds_ / cpuSeconds_ : 0.0), "");
    out += "  (the trace measures and the check: tools/plots/match_report.py, run by scripts/soak)\n";
    return out;
}

}  // namespace Morwick::Sim
