// Special kicks and tackles take a player off his feet for set times, by game or unscaled time.
#include "BallFixture.hpp"
#include "match/settings/EngineOptions_BallHitAnimations.hpp"

namespace MatchTests {

namespace {

/// Frames until the body's physics is back on, at most `limit`.
int FramesUntilPhysicsBack(StandInBody& body, int limit) {
    // Runs the frame before it looks, so physics that returns during the first frame gives 1, not
    // 0. A body that stays down gives -1, which falls outside the tolerance the callers allow and
    // fails their check.
    for (int frame = 1; frame <= limit; ++frame) {
        Engine::Runtime::RunFrame(false);
        if (body.physics) return frame;
    }
    return -1;
}

}  // namespace

TEST_F(BallScene, HeadersAndVolleysHoldThePlayerForTheirBlockTimeOverAgility) {
    const auto& settings = *EngineOptions::EngineOptions_BallHitAnimations::Current();
    struct Case {
        PlayerAnimatorVariable kick;
        float block;
        int agility;
        float scale;
    };
    const Case cases[] = {
        {PlayerAnimatorVariable::Header_R, settings.BlockForHeader, 100, 1.0f},
        {PlayerAnimatorVariable::Volley_R, settings.BlockForVolley, 50, 1.5f},
        {PlayerAnimatorVariable::GroundHeader_R, settings.BlockForGroundHeader, 80, 1.5f},
        {PlayerAnimatorVariable::Header_R, settings.BlockForHeader, 0, 1.0f},  // Agility 0 counts as 1.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kick));
        TearDown();
        SetUp();
        Engine::Time::SetTimeScale(c.scale);
        PlayerBase& player = MakePlayer({40.0f, 0.0f, 30.0f}, 70);
        player.MatchPlayer.ActualAgility = c.agility;
        ASSERT_TRUE(player.PlayBallHitAnimation({5.0f, 0.0f, 0.0f}, c.kick, false));
        // Physics goes off within the call itself, before any frame has run; the count below
        // therefore starts from the kick.
        EXPECT_FALSE(Body(player).physics);
        // Agility divides the block time: 50 doubles it, and 0 is raised to 1, which makes it a
        // hundred times as long. The time scale then shortens the wait in real frames. The volley
        // case, agility 50 at scale 1.5, comes to 2 / 1.5 * 60 = 80 frames for each second of
        // block.
        const float gameSeconds = c.block / (static_cast<float>(std::max(c.agility, 1)) / 100.0f);
        const int expected = static_cast<int>(std::ceil(gameSeconds / c.scale * 60.0f));
        const int frames = FramesUntilPhysicsBack(Body(player), expected + 10);
        EXPECT_NEAR(frames, expected, 1) << "game seconds, measured in real frames at the time scale";
    }
    EXPECT_EQ(PlayerBase::DisableMilliseconds(0.5f, 0.0f), 0) << "paused: no division by zero";
}

TEST_F(BallScene, ATackleIsJudgedAQuarterSecondLaterAndTheTacklerRecovers) {
    struct Case {
        const char* name;
        float gap;  ///< Metres between tackler and holder at the judgment.
        bool keeper;
    };
    // Both cases end without a roll: the first holder is out of reach when the tackle is judged,
    // and the second is a keeper.
    const Case cases[] = {{"from too far", 2.5f, false}, {"on a keeper", 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Engine::Time::SetTimeScale(1.5f);  // Tackle timers run on unscaled time.
        Ball& ball = MakeBall({40.3f, BallRadius, 30.0f});
        PlayerBase& holder = MakePlayer({40.0f, 0.0f, 30.0f});
        if (c.keeper) holder.MatchPlayer.Position = Morwick::Data::Positions::GK;
        PlayerBase& tackler = MakePlayer({40.0f - c.gap, 0.0f, 30.0f});
        ball.Hold(holder);
        tackler.Tackle(ball);
        EXPECT_FALSE(Body(tackler).physics);
        EXPECT_EQ(Body(tackler).triggers.back(), PlayerAnimatorVariable::Tackling);
        // A tackle on a keeper costs the recovery time alone, while one from too far also costs
        // the response time that passes before it is judged.
        const float recovery =
            c.keeper ? PlayerBase::TACKLING_RECOVERY_TIME_FOR_TACKLER
                     : PlayerBase::TACKLING_RESPONSE_TIME + PlayerBase::TACKLING_RECOVERY_TIME_FOR_TACKLER;
        const int frames = FramesUntilPhysicsBack(Body(tackler), 200);
        // The expected count is not divided by the scale of 1.5. Timers on game time would finish
        // in two thirds of these frames and fail here.
        EXPECT_NEAR(frames, recovery * 60.0f, 2.0f);
        EXPECT_EQ(ball.HolderPlayer.Get(), &holder) << "the holder keeps the ball";
        EXPECT_EQ(tackler.CurrentAct, Players::Acts::Tackling) << "no dice were rolled, so it never counts as failed";
    }
}

}  // namespace MatchTests
