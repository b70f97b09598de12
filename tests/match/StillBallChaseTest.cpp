// A loose ball lying still in open play is taken by the chaser who runs past it at full pace a metre to its
// side: slow to turn, he must not circle it for good (in a match, the final whistle waited on that ball).
#include "match/MatchPlayFixture.hpp"

namespace MatchTests {
namespace {

class StillBallChase : public MatchPlay {};

TEST_F(StillBallChase, APlayerPassingBesideAStillBallTurnsBackAndTakesIt) {
    struct Case {
        const char* name;
        float beside;  ///< m from the ball's line where he passes it, running along +x at full pace.
        float behind;  ///< m short of the ball along his run when the scene starts (negative: past it).
    };
    const Case cases[] = {
        {"a metre to the side, level with it", 1.0f, 0.0f},
        {"a metre and a half to the side, just past it", 1.5f, -0.5f},
        {"half a metre to the side, two metres short", 0.5f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(31);
        const Vector3 spot{40.0f, 0.0f, 30.0f};
        PlayerBase& chaser = Outfield(Away(), 9);
        // Everyone else far away, so this chaser is the one sent and nobody else reaches the ball first.
        float x = 70.0f;
        for (PlayerBase* player : MatchManager::AllPlayers()) {
            if (player == &chaser || player->IsGK()) continue;
            player->PlayerController->SetInstantPosition({x, 0.0f, 5.0f});
            player->InstantStop();
            x += 0.6f;
        }
        // Quick but slow to turn: a winger's pace on a defender's hips.
        chaser.MatchPlayer.ActualTopSpeed = 90;
        chaser.MatchPlayer.ActualAgility = 30;
        const Vector3 from = spot + Vector3{-c.behind - 15.0f, 0.0f, c.beside};
        chaser.PlayerController->SetInstantPosition(from);
        const float dt = 1.0f / 60.0f;
        for (int frame = 0; frame < 240; ++frame) {
            chaser.PlayerController->MoveTo(dt, from + Vector3{100.0f, 0.0f, 0.0f}, false,
                                            Players::PlayerController::MovementType::BestHeCanDo);
            chaser.PlayerController->ProcessMovement(0.0f, dt);
        }
        chaser.PlayerController->SetInstantPosition(spot + Vector3{-c.behind, 0.0f, c.beside});
        TheBall().ResetBall(spot);
        Manager().MatchFlags = Enums::MatchStatus::Playing;
        ASSERT_GT(chaser.PlayerController->MoveSpeed(), 6.0f) << "he arrives at full pace";
        const bool taken = RunUntil(
            [&] { return TheBall().HolderPlayer.Get() == &chaser || TheBall().LastTouchedPlayer.Get() == &chaser; },
            4.0f);
        EXPECT_TRUE(taken) << "he is " << Engine::Math::Distance(chaser.Position(), TheBall().Position())
                           << " m from the ball after 4 s";
    }
}

}  // namespace
}  // namespace MatchTests
