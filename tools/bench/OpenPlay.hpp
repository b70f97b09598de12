#pragma once
// A whole computer-against-computer match, loaded through the game's own loader and played until the
// ball is in open play. The match stages measure frames of it.
#include <cstdint>
#include <memory>

namespace Morwick::Bench {

class OpenPlay {
public:
    OpenPlay();
    ~OpenPlay();
    OpenPlay(const OpenPlay&) = delete;
    OpenPlay& operator=(const OpenPlay&) = delete;

    /// Plays frames, starting a new match when none runs, until the ball has been in open play for
    /// `seconds` of real time without a break. False when no match gets there within ten minutes of play.
    bool Reach(double seconds = 3.0);
    /// The ball is in play and nothing stops the match.
    static bool Playing();

private:
    struct Match;
    std::unique_ptr<Match> match_;
    uint64_t seed_ = 1;
};

}  // namespace Morwick::Bench
