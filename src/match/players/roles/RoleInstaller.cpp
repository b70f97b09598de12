/*
 * Fills static hooks on `GameTeam` and `MatchManager` with functions that build the concrete
 * players and referees, so the hooks must be set before either class uses them.
 */
#include "match/players/roles/RoleInstaller.hpp"

#include "match/manager/MatchManager.hpp"
#include "match/players/referees/LinemanReferee.hpp"
#include "match/players/referees/MiddleReferee.hpp"
#include "match/players/roles/GK.hpp"
#include "match/players/roles/Roles.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::MatchEngine::Players {

void InstallRoles() {
    GameTeam::MakeRole = [](GameTeam& side, const MatchPlayer& record,
                            std::shared_ptr<Engine::Material> kit) -> std::unique_ptr<PlayerBase> {
        // The keeper is picked out first because `CreateOutfieldPlayer` returns null for GK.
        if (record.Position == Data::Positions::GK) return std::make_unique<GK>(&side, record, std::move(kit));
        return CreateOutfieldPlayer(&side, record, std::move(kit));
    };
    MatchManager::MakeReferee = [](int slot, MatchPlayer record,
                                   std::shared_ptr<Engine::Material> kit) -> std::unique_ptr<AbstractReferee> {
        // Slot 1 is the middle referee and any other slot a lineman. `Side` is true for slot 2
        // alone, so slot 0 gives false.
        if (slot == 1) return std::make_unique<MiddleReferee>(nullptr, std::move(record), std::move(kit));
        auto lineman = std::make_unique<LinemanReferee>(nullptr, std::move(record), std::move(kit));
        lineman->Side = slot == 2;
        return lineman;
    };
    // An already installed search is kept, whereas the two makers above are assigned again on each
    // call.
    if (!GameTeam::BestOptionsToTarget)
        GameTeam::BestOptionsToTarget = [](const PlayerBase& target, std::span<PlayerBase* const> defenders,
                                           float ballProgress, int pick, bool considerOffside) {
            return PlayerBase::BestOptionsToTargetPlayer(target, defenders, ballProgress, pick, considerOffside);
        };
}

}  // namespace Morwick::MatchEngine::Players
