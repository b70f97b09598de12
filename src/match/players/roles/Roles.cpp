/*
 * Builds players from their match records and runs their frame step. A factory switch picks the
 * position class, whose base passes its role to `RolePlayer`; the constructor there turns that
 * role's slots into behaviours. For RW the path is `RW`, `AttackingWing`, `Role::AttackingWing`,
 * then the matching slot table.
 */
#include "match/players/roles/Roles.hpp"

#include "match/players/behaviours/BehaviourList.hpp"
#include "match/players/roles/GK.hpp"

namespace Morwick::MatchEngine::Players {

using namespace Behaviours;

RolePlayer::RolePlayer(Role role, GameTeam* gameTeam, MatchEngine::MatchPlayer matchPlayer,
                       std::shared_ptr<Engine::Material> kitMaterial)
    : PlayerBase(gameTeam, std::move(matchPlayer), std::move(kitMaterial)), role_(role) {
    // The common behaviours are handed to the base class, while the role's entries stay in this
    // object and are reached through `PrivateBehaviours`.
    SetBaseBehaviours(CreateBaseBehaviours());
    for (const BehaviourSlot& slot : RoleBehaviourSlots(role)) {
        private_.push_back(MakeBehaviour(slot));
        // The view points at the heap objects and not at the vector's elements, so it survives
        // `private_` growing. Both vectors must keep the same order and change together, or the
        // view would dangle.
        privateView_.push_back(private_.back().get());
    }
}

void RolePlayer::Behave(bool inputControlled, float frameTime, float deltaTime, int fieldEndX, int fieldEndY,
                        Enums::MatchStatus matchStatus, Tactics::TeamBehaviour tactics, float offsideLine, Ball& ball,
                        GoalNet* goalNet, GoalNet* targetGoalNet, std::span<PlayerBase* const> teammates,
                        std::span<PlayerBase* const> opponents) {
    // Movement is advanced before the common step, which therefore works on this frame's movement
    // state. Calling them the other way round would leave it a frame behind.
    ProcessMovement(frameTime, deltaTime);
    PlayerBase::Behave(inputControlled, frameTime, deltaTime, fieldEndX, fieldEndY, matchStatus, tactics, offsideLine,
                       ball, goalNet, targetGoalNet, teammates, opponents);
}

namespace {
// The record is copied into the new player, because the inherited constructors take it by value;
// the caller's record is left as it was.
template <class T>
std::unique_ptr<PlayerBase> Make(GameTeam* team, const MatchEngine::MatchPlayer& record,
                                 std::shared_ptr<Engine::Material> kit) {
    return std::make_unique<T>(team, record, std::move(kit));
}
}  // namespace

std::unique_ptr<PlayerBase> CreateOutfieldPlayer(GameTeam* team, const MatchEngine::MatchPlayer& record,
                                                 std::shared_ptr<Engine::Material> kit) {
    using P = Data::Positions;
    // Each flag needs its own case, as the side variants are separate classes. CM builds `CMF`,
    // the one family where flag and class names differ.
    switch (record.Position) {
        case P::CB:
            return Make<CB>(team, record, kit);
        case P::CB_R:
            return Make<CB_R>(team, record, kit);
        case P::CB_L:
            return Make<CB_L>(team, record, kit);
        case P::RB:
            return Make<RB>(team, record, kit);
        case P::LB:
            return Make<LB>(team, record, kit);
        case P::DMF:
            return Make<DMF>(team, record, kit);
        case P::DMF_R:
            return Make<DMF_R>(team, record, kit);
        case P::DMF_L:
            return Make<DMF_L>(team, record, kit);
        case P::CM:
            return Make<CMF>(team, record, kit);
        case P::CM_L:
            return Make<CMF_L>(team, record, kit);
        case P::CM_R:
            return Make<CMF_R>(team, record, kit);
        case P::RMF:
            return Make<RMF>(team, record, kit);
        case P::LMF:
            return Make<LMF>(team, record, kit);
        case P::AMF:
            return Make<AMF>(team, record, kit);
        case P::AMF_R:
            return Make<AMF_R>(team, record, kit);
        case P::AMF_L:
            return Make<AMF_L>(team, record, kit);
        case P::LW:
            return Make<LW>(team, record, kit);
        case P::RW:
            return Make<RW>(team, record, kit);
        case P::ST:
            return Make<ST>(team, record, kit);
        case P::ST_L:
            return Make<ST_L>(team, record, kit);
        case P::ST_R:
            return Make<ST_R>(team, record, kit);
        default:
            // GK, combined flags and unknown values give null, so the caller must check the result
            // before use.
            return nullptr;
    }
}

// Just one of the two kits reaches the player; the other reference is dropped on return.
std::unique_ptr<PlayerBase> CreatePositionPlayer(GameTeam* team, const MatchEngine::MatchPlayer& record,
                                                 std::shared_ptr<Engine::Material> mainKit,
                                                 std::shared_ptr<Engine::Material> keeperKit) {
    if (record.Position == Data::Positions::GK) return std::make_unique<GK>(team, record, std::move(keeperKit));
    return CreateOutfieldPlayer(team, record, std::move(mainKit));
}

}  // namespace Morwick::MatchEngine::Players
