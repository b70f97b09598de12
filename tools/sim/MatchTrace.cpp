/*
 * Writes a match to a file, one JSON object per line, built by hand with fmt. The constructor
 * opens the file, Header belongs before the frames and events, and the destructor closes it. If
 * the file can't be opened, file_ stays null and each writing method returns at once, so the match
 * goes on without a trace.
 */
#include "sim/MatchTrace.hpp"

#include <fmt/core.h>
#include <string>

#include "core/utilities/EnumNames.hpp"
#include "match/players/PlayerBase.hpp"

namespace Morwick::Sim {
namespace {

// A negative index becomes a JSON null, and 7 becomes 7, without quotes.
std::string Player(int index) { return index < 0 ? "null" : std::to_string(index); }

}  // namespace

MatchTrace::MatchTrace(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // Empties a trace already there under the same name.
    file_ = std::fopen(file.c_str(), "w");
}

MatchTrace::~MatchTrace() {
    if (file_) std::fclose(file_);
}

void MatchTrace::Header(Engine::Vector2 pitch, std::span<MatchEngine::Players::PlayerBase* const> players) {
    if (!file_) return;
    std::string positions;
    for (const auto* p : players) {
        if (!positions.empty()) positions += ',';
        // The name goes in unescaped, so it must hold no quote or backslash.
        positions += '"' + Utilities::ToString(p->MatchPlayer.Position) + '"';
    }
    fmt::print(file_, "{{\"pitch\":[{},{}],\"positions\":[{}]}}\n", pitch.x, pitch.y, positions);
}

void MatchTrace::Frame(const FrameSample& frame) {
    if (!file_) return;
    std::string players;
    for (const auto& p : frame.players) {
        if (!players.empty()) players += ',';
        // Players get only x and z, their place on the ground; the ball keeps its height.
        players += fmt::format("[{:.2f},{:.2f}]", p.x, p.z);
    }
    // Doubled braces are fmt's escape for the single ones JSON needs.
    fmt::print(file_, "{{\"t\":{:.3f},\"status\":{},\"ball\":[{:.2f},{:.2f},{:.2f}],\"holder\":{},\"players\":[{}]}}\n",
               frame.time, frame.status, frame.ball.x, frame.ball.y, frame.ball.z, Player(frame.holder), players);
}

void MatchTrace::Event(double time, const char* name, int player, Engine::Vector3 ball) {
    if (!file_) return;
    fmt::print(file_, "{{\"t\":{:.3f},\"event\":\"{}\",\"player\":{},\"ball\":[{:.2f},{:.2f},{:.2f}]}}\n", time, name,
               Player(player), ball.x, ball.y, ball.z);
}

}  // namespace Morwick::Sim
