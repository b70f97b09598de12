#pragma once
// One scorer row of the info board: the scorer's name and the minute, shown and hidden by its element's own
// fades. A row is in use (`IsActive`) from its goal until the next match frees it; whether it shows is up to
// the board, which reveals the rows in use whenever it is raised.
#include <memory>

#include "core/database/PlayerEntry.hpp"
#include "core/loaders/StaticPool.hpp"
#include "engine/ui/Text.hpp"
#include "widgets/interactive/InteractiveUIElement.hpp"

namespace Morwick::UI::Events {

class ScoreboardScorerMember : public Engine::Component, public Loaders::IStaticPoolMember<Database::PlayerEntry> {
public:
    Engine::Ref<InteractiveUIElement> TargetElement;
    Engine::Ref<Engine::Text> scorerNameText, minuteText;
    bool isActive = false;

    bool IsActive() const override { return isActive; }
    std::shared_ptr<Database::PlayerEntry> Member() const override { return member_; }
    void MarkAsActive() override;
    void MarkAsDeactive() override;
    Engine::Task<> SetMember(std::shared_ptr<Database::PlayerEntry> member) override;
    /// "37'" and the scorer's name; a goal credited to nobody reads "Own goal".
    void SetMinute(int minute);

private:
    std::shared_ptr<Database::PlayerEntry> member_;
};

/// Marks the holder of a side's rows: rows built under a mirrored one put the minute after the name.
class ScorerColumn : public Engine::Component {
public:
    bool mirrored = false;
};

}  // namespace Morwick::UI::Events
