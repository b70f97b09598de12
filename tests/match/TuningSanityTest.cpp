// The shipped tuning makes sense on the match's pitch: places stay on it, kick-off places respect the
// halfway line and the centre circle, and every formation's players have somewhere to stand.
#include <gtest/gtest.h>

#include "core/data/FormationRules.hpp"
#include "engine/assets/Assets.hpp"
#include "match/positions/PositionsTable.hpp"
#include "match/tactics/PlayableFormations.hpp"

namespace {

using namespace Morwick::MatchEngine;
using Engine::Vector3;
using Morwick::Data::Positions;

// The pitch is 85 long on x and 60 wide on z, so the halfway line lies at x = 42.5 and the centre
// spot at (42.5, 0, 30). Both are ints, which is why halves are taken with 2.0f: L / 2 would give
// 42.
constexpr int L = 85;
constexpr int W = 60;

TEST(TuningSanityTest, KickOffPlacesStayInTheOwnHalfOutsideTheCircleForTheSideNotKickingOff) {
    const auto waiting = FieldPositions::KickOffPositioning::LoadFrom("Singletons/KickOffPositioning");
    const auto starting = FieldPositions::KickOffPositioning_Starter::LoadFrom("Singletons/KickOffPositioning_Starter");
    ASSERT_TRUE(waiting && starting);
    const Vector3 centre{L / 2.0f, 0, W / 2.0f};
    for (const auto& place : waiting->Places()) {
        // The direction {1, 0, 0} maps the place for a side that attacks towards greater x, so its
        // own half is x below 42.5.
        const Vector3 home = FieldPositions::FieldPositionUtility::PositionToVector3({1, 0, 0}, L, W, place);
        EXPECT_LT(home.x, L / 2.0f) << place.Name;
        // 9.15 is the radius of the centre circle in metres, and a place exactly on the line fails
        // too.
        EXPECT_GT(Engine::Math::Distance(home, centre), 9.15f) << place.Name << " stands in the centre circle";
    }
    // The side kicking off is checked on the raw fraction of the pitch's length, and only against
    // the halfway line: its players may stand inside the circle.
    for (const auto& place : starting->Places()) {
        EXPECT_LT(place.VerticalPlacement, 0.5f) << place.Name << " stands in the other half";
    }
}

TEST(TuningSanityTest, EveryFormationsPlayersGetTacticalPlacesOnThePitchInEverySituation) {
    const auto formal = FieldPositions::FormalPositioning::LoadFrom("Singletons/FormalPositioning");
    const auto formations = Tactics::PlayableFormations::LoadFrom("Singletons/PlayableFormations");
    ASSERT_TRUE(formal && formations);
    // One ball near a corner at x = 0, one on the centre spot and one near the opposite corner, so
    // both ends and both wings are tried.
    const Vector3 balls[] = {{5, 0, 5}, {42.5f, 0, 30}, {80, 0, 55}};
    for (const auto& entry : formations->Formations.Entries) {
        const auto tactics = Engine::Assets::Load<Tactics::TeamTactics>(entry.Val);
        ASSERT_TRUE(tactics);
        const auto& lineUp = Morwick::Data::FormationRules::GetTeamFormation(entry.Id);
        // Each formation goes through 6 presets, 7 situations, 3 balls and 2 sides, which makes
        // 252 line-ups.
        for (int preset = 0; preset < 6; ++preset) {
            for (int situation = 0; situation < 7; ++situation) {
                for (const Vector3& ball : balls) {
                    for (const bool home : {true, false}) {
                        // The home side defends x = 0 and attacks towards greater x; the away side
                        // is its mirror image.
                        const Vector3 goal = home ? Vector3(0, 0, W / 2.0f) : Vector3(L, 0, W / 2.0f);
                        const Vector3 direction = home ? Vector3(1, 0, 0) : Vector3(-1, 0, 0);
                        // How far the ball is from the side's own goal line, from 0 to 1: a ball
                        // at x = 5 gives about 0.06 for the home side and 0.94 for the away side.
                        const float progress = std::abs(goal.x - ball.x) / L;
                        // Both start at the wrong extreme, so the first outfield player replaces
                        // them.
                        float deepest = L, highest = 0;
                        for (const Positions position : lineUp.Positions) {
                            // The goalkeeper stays out of the spread, since his distance from the
                            // others would hide an outfield that has collapsed.
                            if (position == Positions::GK) continue;
                            const Vector3 p = tactics->GetFieldPosition(
                                *formal, position, static_cast<Tactics::TacticPresetTypes>(preset),
                                static_cast<Tactics::TeamBehaviour>(situation), progress, L, W, ball, std::nullopt,
                                goal, direction);
                            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
                            // Places may lie up to one unit outside the lines.
                            EXPECT_TRUE(p.x >= -1 && p.x <= L + 1 && p.z >= -1 && p.z <= W + 1)
                                << entry.Val << " " << preset << "/" << situation << " puts "
                                << Morwick::Utilities::ToString(position) << " at " << p.x << ", " << p.z;
                            const float fromGoal = std::abs(p.x - goal.x);
                            deepest = std::min(deepest, fromGoal);
                            highest = std::max(highest, fromGoal);
                        }
                        // Measured along x only: the outfield players must cover more than 8 units
                        // between the deepest and the highest.
                        EXPECT_GT(highest - deepest, 8.0f) << entry.Val << " collapses into a line";
                    }
                }
            }
        }
    }
}

}  // namespace
