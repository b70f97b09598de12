#pragma once
// A club's squad on the pre-match screen: one pooled row per player, in formation order, with position,
// name and rating. A rating's outline takes its colour and thickness from the rating, so the best players
// stand out at a glance.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/data/Positions.hpp"
#include "core/database/KitEntry.hpp"
#include "core/database/PlayerEntry.hpp"
#include "core/database/TeamEntry.hpp"
#include "core/loaders/StaticPool.hpp"
#include "engine/math/Curve.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "widgets/interactive/SquadPosition.hpp"
#include "widgets/panels/Panel.hpp"

namespace Morwick::UI::MatchThemes::TeamPresentation {

/// One player as the squad list shows him. Two members are the same only when they are the same record.
struct TeamSquadMember : Morwick::Utilities::IUnique<TeamSquadMember> {
    Database::PlayerPtr player;
    Database::KitPtr kit;
    Data::Positions position{};

    bool IsSame(const TeamSquadMember& other) const override { return this == &other; }
};
using SquadMemberPtr = std::shared_ptr<TeamSquadMember>;

/// A row of the list; active exactly when its object is.
class TeamPresentationSquadPlayer : public Engine::Component, public Loaders::IStaticPoolMember<TeamSquadMember> {
public:
    Engine::Ref<SquadPosition> squadPosition;
    Engine::Ref<Engine::Text> nameText, overallText;
    std::vector<Engine::Ref<Engine::Text>> overallOutlines;  ///< Texts outlined by the rating.
    Engine::Gradient overallColorGradient;                   ///< Outline colour by rating / 100.
    Engine::KeyframeCurve overallOutlineCurve;               ///< Outline thickness by rating / 100, 0..1.
    float overallOutlineSize = 1.5f;                         ///< Points at a curve value of 1.

    bool IsActive() const override;
    SquadMemberPtr Member() const override { return member_; }
    void MarkAsActive() override;
    void MarkAsDeactive() override;
    Engine::Task<> SetMember(SquadMemberPtr member) override;

private:
    SquadMemberPtr member_;
};

class TeamSquadPresentation : public Panel {
public:
    using Pool = Loaders::StaticPool<TeamPresentationSquadPlayer, TeamSquadMember>;
    std::string squadPlayer;  ///< Template key of a row.
    Engine::Ref<Engine::Transform> holder;
    float rowHeight = 16.5f;  ///< Points: rows stack down from the holder's top in member order.

    /// One member per player in order: slot y plays the formation's position y; a player past the
    /// formation's eleven plays his own base position. The kit is the away kit for `kitSelection`.
    static std::vector<SquadMemberPtr> PlayersToSquadMembers(std::span<const Database::PlayerPtr> players,
                                                             Data::Formations formation,
                                                             const Database::TeamEntry* team, bool kitSelection);
    /// The same, every member in his own base position.
    static std::vector<SquadMemberPtr> PlayersToSquadMembers(std::span<const Database::PlayerPtr> players,
                                                             const Database::TeamEntry* team, bool kitSelection);
    Engine::Task<> SetSquadMembers(std::vector<SquadMemberPtr> players);
    const std::optional<Pool>& Rows() const { return pool; }

private:
    void Stack(const std::vector<SquadMemberPtr>& players);
    std::optional<Pool> pool;
};

}  // namespace Morwick::UI::MatchThemes::TeamPresentation
