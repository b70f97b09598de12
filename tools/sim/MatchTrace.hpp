#pragma once
// Writes one match as JSON lines: a header with the pitch and the 22 positions, a frame every sixth logic
// frame, and the match's events. Positions are rounded to centimetres to keep the files small.
#include <cstdio>
#include <filesystem>
#include <span>

#include "engine/math/Math.hpp"
#include "sim/MatchWatch.hpp"

namespace Morwick::MatchEngine::Players {
class PlayerBase;
}

namespace Morwick::Sim {

class MatchTrace {
public:
    explicit MatchTrace(const std::filesystem::path& file);
    ~MatchTrace();
    MatchTrace(const MatchTrace&) = delete;
    MatchTrace& operator=(const MatchTrace&) = delete;

    void Header(Engine::Vector2 pitch, std::span<MatchEngine::Players::PlayerBase* const> players);
    void Frame(const FrameSample& frame);
    /// `player` is 0..21 or −1 for none.
    void Event(double time, const char* name, int player, Engine::Vector3 ball);

private:
    std::FILE* file_ = nullptr;
};

}  // namespace Morwick::Sim
