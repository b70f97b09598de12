#pragma once
// The outfield roles. A role fixes the tail of a player's behaviour list, after the 31 common slots; the
// order of that tail is the role's playing character. Every position class below only picks its role.
// The keeper is not here: his class replaces the whole list.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/data/Positions.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/players/behaviours/BehaviourSlot.hpp"

namespace Morwick::MatchEngine::Players {

enum class Role : int32_t {
    Defender = 0,
    Back,
    DefensiveMidfielder,
    Midfielder,
    Wing,
    AttackingMidfielder,
    AttackingWing,
    Scorer,
};

/// The role's own entries, in priority order.
std::span<const Behaviours::BehaviourSlot> RoleBehaviourSlots(Role role);
/// The role of an outfield position flag (CB_L is a `Defender`, RW an `AttackingWing`...); none for GK or a
/// value that is not one position.
std::optional<Role> RoleOfPosition(Data::Positions position);

/// A player of one role: builds his own instances of the role's entries at construction.
class RolePlayer : public PlayerBase {
public:
    RolePlayer(Role role, GameTeam* gameTeam, MatchEngine::MatchPlayer matchPlayer,
               std::shared_ptr<Engine::Material> kitMaterial);

    Role PlayerRole() const { return role_; }
    std::span<Behaviour* const> PrivateBehaviours() const override { return privateView_; }
    /// Steps the movement, then the common player step.
    void Behave(bool isInputControlled, float time, float deltaTime, int fieldEndX, int fieldEndY,
                Enums::MatchStatus matchStatus, Tactics::TeamBehaviour tactics, float offsideLine, Ball& ball,
                GoalNet* goalNet, GoalNet* targetGoalNet, std::span<PlayerBase* const> teammates,
                std::span<PlayerBase* const> opponents) override;

private:
    Role role_;
    std::vector<std::unique_ptr<Behaviour>> private_;
    std::vector<Behaviour*> privateView_;
};

#define MORWICK_ROLE(NAME)                                                                                    \
    class NAME : public RolePlayer {                                                                          \
    public:                                                                                                   \
        NAME(GameTeam* gameTeam, MatchEngine::MatchPlayer matchPlayer, std::shared_ptr<Engine::Material> kit) \
            : RolePlayer(Role::NAME, gameTeam, std::move(matchPlayer), std::move(kit)) {}                     \
    };
#define MORWICK_POSITION(NAME, BASE) \
    class NAME : public BASE {       \
    public:                          \
        using BASE::BASE;            \
    };

MORWICK_ROLE(Defender)
MORWICK_ROLE(Back)
MORWICK_ROLE(DefensiveMidfielder)
MORWICK_ROLE(Midfielder)
MORWICK_ROLE(Wing)
MORWICK_ROLE(AttackingMidfielder)
MORWICK_ROLE(AttackingWing)
MORWICK_ROLE(Scorer)

MORWICK_POSITION(CB, Defender)
MORWICK_POSITION(CB_R, CB)
MORWICK_POSITION(CB_L, CB)
MORWICK_POSITION(RB, Back)
MORWICK_POSITION(LB, Back)
MORWICK_POSITION(DMF, DefensiveMidfielder)
MORWICK_POSITION(DMF_R, DMF)
MORWICK_POSITION(DMF_L, DMF)
MORWICK_POSITION(CMF, Midfielder)
MORWICK_POSITION(CMF_L, CMF)
MORWICK_POSITION(CMF_R, CMF)
MORWICK_POSITION(RMF, Wing)
MORWICK_POSITION(LMF, Wing)
MORWICK_POSITION(AMF, AttackingMidfielder)
MORWICK_POSITION(AMF_R, AMF)
MORWICK_POSITION(AMF_L, AMF)
MORWICK_POSITION(LW, AttackingWing)
MORWICK_POSITION(RW, AttackingWing)
MORWICK_POSITION(ST, Scorer)
MORWICK_POSITION(ST_L, ST)
MORWICK_POSITION(ST_R, ST)

#undef MORWICK_ROLE
#undef MORWICK_POSITION

/// The position object of an outfield flag, built with `kitMaterial`; none for GK or an unknown value.
std::unique_ptr<PlayerBase> CreateOutfieldPlayer(GameTeam* gameTeam, const MatchEngine::MatchPlayer& record,
                                                 std::shared_ptr<Engine::Material> kitMaterial);

/// The object of the record's position: the keeper with `keeperKit`, an outfield position with
/// `mainKit`; none for a value that is not one position.
std::unique_ptr<PlayerBase> CreatePositionPlayer(GameTeam* gameTeam, const MatchEngine::MatchPlayer& record,
                                                 std::shared_ptr<Engine::Material> mainKit,
                                                 std::shared_ptr<Engine::Material> keeperKit);

}  // namespace Morwick::MatchEngine::Players
