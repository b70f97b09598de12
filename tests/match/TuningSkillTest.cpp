// The shipped skill curves keep the best and the worst club in one match: their outfield players' pace and
// tackling, after the curves, lie close enough that the weaker side still wins balls and reaches the box.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/database/DatabaseService.hpp"
#include "match/records/MatchPlayer.hpp"
#include "match/settings/PlayerSkillCurves.hpp"

namespace {

using namespace Morwick;
using MatchEngine::MatchPlayer;

/// A club's mean, over its outfield players, of one database skill after a curve.
float MeanAfter(const Database::TeamEntry& team, int Database::PlayerEntry::*skill,
                const Engine::KeyframeCurve& curve) {
    float sum = 0.0f;
    int count = 0;
    for (const Database::PlayerPtr& player : team.Players) {
        if (player->Position() == Data::Positions::GK) continue;
        sum += static_cast<float>(MatchPlayer::ModifySkill((*player).*skill, curve));
        ++count;
    }
    return count ? sum / static_cast<float>(count) : 0.0f;
}

TEST(TuningSkillTest, TheBestClubIsNotMuchFasterOrHarderInTheTackleThanTheWorst) {
    const auto curves = MatchEngine::PlayerSkillCurves::LoadFrom("Singletons/PlayerSkillCurves");
    ASSERT_TRUE(curves);
    const auto& teams = DatabaseService::LoadTeams();
    ASSERT_GE(teams.size(), 2u);
    const auto [worst, best] = std::minmax_element(
        teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a->Overall() < b->Overall(); });
    ASSERT_GT((*best)->Overall() - (*worst)->Overall(), 15) << "the database still spans weak to strong clubs";

    // With a quarter more pace and a fifth more bite in the tackle the stronger side won nearly every loose
    // ball and the weaker one had under one shot a match.
    struct Case {
        const char* name;
        int Database::PlayerEntry::*skill;
        const Engine::KeyframeCurve& curve;
    };
    const Case cases[] = {
        {"top speed", &Database::PlayerEntry::topSpeed, curves->SpeedCurve},
        {"acceleration", &Database::PlayerEntry::acceleration, curves->SpeedCurve},
        {"tackling", &Database::PlayerEntry::tackling, curves->TacklingCurve},
        {"ball keeping", &Database::PlayerEntry::ballKeeping, curves->TacklingCurve},
    };
    for (const Case& c : cases) {
        const float strong = MeanAfter(**best, c.skill, c.curve);
        const float weak = MeanAfter(**worst, c.skill, c.curve);
        EXPECT_GT(strong, weak) << c.name << ": the better club stays better";
        EXPECT_LT(strong / weak, 1.15f) << c.name << ": " << strong << " against " << weak;
    }
}

}  // namespace
