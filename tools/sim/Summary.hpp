#pragma once
// Adds up the matches of a batch, from their result lines, for the table on standard error.
#include <cstdint>
#include <set>
#include <string>

namespace Morwick::Sim {

class Summary {
public:
    /// Adds one result line; a line that does not parse counts as a faulty match.
    void Add(const std::string& line);
    /// One line of progress after the match of `seed`.
    std::string Progress(uint64_t seed, int total) const;
    /// Means per match, both sides together, and the shares that tuning looks at.
    std::string Table() const;
    int Faulty() const { return faulty_; }

private:
    int matches_ = 0, faulty_ = 0, draws_ = 0, wideMargins_ = 0, homeScored_ = 0, awayScored_ = 0;
    double goals_ = 0, shots_ = 0, onTarget_ = 0, passes_ = 0, completed_ = 0, corners_ = 0, throwIns_ = 0;
    double goalKicks_ = 0, saves_ = 0, gameSeconds_ = 0, cpuSeconds_ = 0;
    std::set<std::string> teams_;
    std::string last_;
};

}  // namespace Morwick::Sim
