// Neither side wins an even race for a loose ball by being the home side. Two players who reach the ball in
// the same physics step both touch it, and their contacts come in the order the bodies were made, the home
// side's first: taken in that order, the home player would take nearly every tie.
#include <cmath>

#include "match/MatchPlayFixture.hpp"

namespace MatchTests {
namespace {

class EvenRace : public MatchPlay {
protected:
    void SetUp() override {
        awayClub = 0;  // The same club at both ends: the same players, skill for skill.
        MatchPlay::SetUp();
    }

    /// A fresh match from `seed`, set up in a half-turn symmetry about the centre spot: a still ball on it, each
    /// side's `racer` `offset` from it and every other player paired with his counterpart far away. Plays until
    /// someone holds the ball and gives his side, or nullptr.
    GameTeam* Race(uint64_t seed, Vector3 offset, int racer, int lead) {
        Open(seed);
        // A lead frame shifts the race against the physics steps.
        for (int frame = 0; frame < lead; ++frame) Engine::Runtime::RunFrame(false);
        const Vector3 centre{Manager().fieldEndX * 0.5f, 0.0f, Manager().fieldEndY * 0.5f};
        const auto place = [](PlayerBase& player, Vector3 where) {
            player.PlayerController->SetInstantPosition(where);
            player.InstantStop();
            player.ResetBehaviours();
        };
        const auto& home = Home().GamePlayers();
        const auto& away = Away().GamePlayers();
        for (size_t i = 0; i < home.size() && i < away.size(); ++i) {
            const float n = static_cast<float>(i);
            const Vector3 from = static_cast<int>(i) == racer
                                     ? offset
                                     : Vector3{-30.0f - std::fmod(n * 3.0f, 9.0f), 0.0f, -25.0f + n * 5.0f};
            place(*home[i], centre + from);
            place(*away[i], centre - from);
        }
        TheBall().ResetBall(centre);
        Manager().MatchFlags = Enums::MatchStatus::Playing;
        GameTeam* winner = nullptr;
        RunUntil(
            [&] {
                const PlayerBase* holder = TheBall().HolderPlayer.Get();
                if (holder) winner = holder->Team;
                return holder != nullptr;
            },
            6.0f);
        return winner;
    }
};

TEST_F(EvenRace, NeitherSideTakesEveryTieForALooseBall) {
    // Each racer a little way from the ball, so that both reach it together.
    const Vector3 offsets[] = {{-0.6f, 0.0f, 0.3f}, {-0.8f, 0.0f, -0.2f}, {-0.3f, 0.0f, -0.7f}, {-1.0f, 0.0f, 0.1f},
                               {-1.5f, 0.0f, 0.7f}, {-2.0f, 0.0f, 0.5f},  {-1.2f, 0.0f, -0.4f}, {-0.45f, 0.0f, 0.05f}};
    int home = 0, away = 0;
    uint64_t seed = 1;
    for (const int racer : {1, 3, 5, 7}) {
        for (const Vector3& offset : offsets) {
            for (int lead = 0; lead < 2; ++lead) {
                const GameTeam* winner = Race(seed++, offset, racer, lead);
                ASSERT_NE(winner, nullptr)
                    << "someone takes a still ball " << Engine::Math::Magnitude(offset) << " m away";
                (winner == &Home() ? home : away) += 1;
            }
        }
    }
    // Measured: 58 to 6 when a step's first contact took the ball; about even when the nearest does.
    const int races = home + away;
    EXPECT_GE(home, races / 4) << "home " << home << ", away " << away;
    EXPECT_GE(away, races / 4) << "home " << home << ", away " << away;
    EXPECT_EQ(NewErrors(), 0u);
}

}  // namespace
}  // namespace MatchTests
