#pragma once
// A side's manager, run once per frame by the side's step: the computer's tactic chooser, or the user's,
// which does nothing.
namespace Morwick::MatchEngine {

class IManager {
public:
    virtual ~IManager() = default;
    virtual void Run() = 0;
};

/// The user keeps the preset he starts with.
class UserManager final : public IManager {
public:
    void Run() override {}
};

}  // namespace Morwick::MatchEngine
