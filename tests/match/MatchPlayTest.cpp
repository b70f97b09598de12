// Whole plays in a real match: goals, restarts, offside, tackles, the keeper, the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "match/MatchPlayFixture.hpp"

namespace MatchTests {
namespace {

/// Shoots from `from` straight at the middle of the goal at `goalX`, with that goal's keeper sent away.
void ScoreAt(PlayerBase& shooter, GameTeam& defending, float goalX) {
    // A reference must be bound when it is declared, so the search runs in a lambda. It takes the
    // first player with IsGK set and falls back to the first of the team when there is none.
    PlayerBase& keeper = [&]() -> PlayerBase& {
        for (PlayerBase* player : defending.GamePlayers())
            if (player->IsGK()) return *player;
        return *defending.GamePlayers()[0];
    }();
    // This spot is level with the halfway line and 2 m from the near touch line, well away from
    // the shot along z = 30.
    keeper.PlayerController->SetInstantPosition({42.5f, 0.0f, 2.0f});
    // The sign points from midfield to the goal. For goalX = 85 it is +1 and the shooter stands at
    // x = 77; for goalX = 0 it is -1 and he stands at x = 8.
    const float direction = goalX > 42.5f ? 1.0f : -1.0f;
    const Vector3 from{goalX - direction * 8.0f, 0.0f, 30.0f};
    shooter.PlayerController->SetInstantPosition(from);
    shooter.InstantStop();
    // The ball lies half a metre on the goal side of the shooter, so the shot starts 7.5 m from
    // the line with nothing behind it to run into.
    TheBall().ResetBall(from + Vector3(direction * 0.5f, 0.0f, 0.0f));
    TheBall().Hold(shooter);
    // This replaces the whole status, so the helper also works while a kick-off is still waiting,
    // which is how each later step of the goals test begins.
    Manager().MatchFlags = Enums::MatchStatus::Playing;
    // At 24 m/s the 7.5 m take roughly a third of a second, far inside the 3 s that the callers
    // wait for the goal.
    TheBall().Shoot({direction * 24.0f, 1.5f, 0.0f}, shooter);
}

// All three goals fall in one match that is never reopened. Each step starts from the kick-off the
// previous one ended in, so a restart that left something behind would show in the next step.
TEST_F(MatchPlay, GoalsAtBothEndsEachRestartWithTheConcedingSidesKickOff) {
    PlayLog log;
    struct Step {
        const char* name;
        bool homeScores;
    };
    for (const Step step : {Step{"home scores", true}, Step{"away scores", false}, Step{"home again", true}}) {
        SCOPED_TRACE(step.name);
        // The scores and the goal count carry over between the steps, so each step measures
        // against what it found at its start.
        const int home = Manager().homeTeamScore;
        const int away = Manager().awayTeamScore;
        const size_t goals = log.goals.size();
        if (step.homeScores) {
            ScoreAt(Outfield(Home(), 9), Away(), 85.0f);
        } else {
            ScoreAt(Outfield(Away(), 9), Home(), 0.0f);
        }
        ASSERT_TRUE(RunUntil([&] { return log.goals.size() > goals; }, 3.0f)) << "the shot is a goal";
        EXPECT_EQ(log.goals.back().Side, !step.homeScores) << "true when the away side scored";
        EXPECT_EQ(Manager().homeTeamScore, home + (step.homeScores ? 1 : 0));
        EXPECT_EQ(Manager().awayTeamScore, away + (step.homeScores ? 0 : 1));
        // Other flags may be set beside Freeze at this moment, so only that bit is tested. The
        // kick-off check below compares the whole status instead.
        EXPECT_TRUE(Enums::HasFlag(Manager().MatchFlags, Enums::MatchStatus::Freeze));

        // The count is read after the goal, so only a kick-off that follows this goal can end the
        // wait.
        const int kickOffs = log.kickOffs;
        ASSERT_TRUE(RunUntil([&] { return log.kickOffs > kickOffs; }, 30.0f)) << "the celebration ends in a kick-off";
        EXPECT_EQ(Manager().MatchFlags, Enums::MatchStatus::WaitingForKickOff);
        // The value is 1 for the home side and 2 for the away side: a home goal expects 2.
        EXPECT_EQ(Manager().whichTeamStarted, step.homeScores ? 2 : 1) << "the side that conceded kicks off";
        GameTeam& conceding = step.homeScores ? Away() : Home();
        EXPECT_EQ(TheBall().HolderTeam(), &conceding);
        EXPECT_NEAR(TheBall().Position().x, 42.5f, 2.0f);
        EXPECT_NEAR(TheBall().Position().z, 30.0f, 2.0f);
    }
    EXPECT_EQ(NewErrors(), 0u);
}

/// Rolls a free ball from `from` at `velocity`, last touched by `toucher`, with the match in play.
void RollOut(Vector3 from, Vector3 velocity, PlayerBase& toucher) {
    TheBall().ResetBall(from);
    TheBall().rigidbody->SetPosition(from);  // A reset puts it on the grass; this one may be in the air.
    // The side of this player decides the restart. In every case of the line test the other side
    // gets the ball, and at a goal line it also decides between a corner and a goal kick.
    TheBall().LastTouchedPlayer = &toucher;
    Manager().MatchFlags = Enums::MatchStatus::Playing;
    // The velocity comes last, once the ball has its place, its last toucher and a match in play,
    // so the first frame that moves it can already judge it.
    TheBall().rigidbody->SetVelocity(velocity);
}

TEST_F(MatchPlay, BallsOverTheLinesRestartWithThrowInsCornersAndGoalKicks) {
    struct Case {
        const char* name;
        Vector3 from;
        Vector3 velocity;
        bool homeTouchedLast;
        std::string event;
        bool homeRestarts;
        Vector3 spot;  ///< Where the taker stands with the ball, within 3 m.
    };
    // The third and fifth cases roll the same ball over the same line and differ only in who
    // touched it last: away gives a corner at (85, 0), home a goal kick from about (79.5, 25). The
    // event names the end, not the restart: "out2" at x = 85 and "out1" at x = 0. Corners and goal
    // kicks go to the side of z = 30 where the ball went out, so z = 50 gives the corner at z =
    // 60. The last ball starts 2.9 m up and still climbing, which takes it over the bar.
    const Case cases[] = {
        {"throw-in off the far touch line",
         {40.0f, 0.11f, 59.4f},
         {0.0f, 0.0f, 6.0f},
         true,
         "throwin",
         false,
         {40.0f, 0.0f, 60.0f}},
        {"throw-in off the near touch line",
         {20.0f, 0.11f, 0.6f},
         {0.0f, 0.0f, -6.0f},
         false,
         "throwin",
         true,
         {20.0f, 0.0f, 0.0f}},
        {"corner at the away goal, low side",
         {84.4f, 0.11f, 8.0f},
         {6.0f, 0.0f, 0.0f},
         false,
         "out2",
         true,
         {85.0f, 0.0f, 0.0f}},
        {"corner at the home goal, high side",
         {0.6f, 0.11f, 50.0f},
         {-6.0f, 0.0f, 0.0f},
         true,
         "out1",
         false,
         {0.0f, 0.0f, 60.0f}},
        {"goal kick at the away goal",
         {84.4f, 0.11f, 8.0f},
         {6.0f, 0.0f, 0.0f},
         true,
         "out2",
         false,
         {79.5f, 0.0f, 25.0f}},
        {"goal kick over the bar at the home goal",
         {0.6f, 2.9f, 31.0f},
         {-8.0f, 3.0f, 0.0f},
         false,
         "out1",
         true,
         {5.5f, 0.0f, 35.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a fresh match from the same seed, and the log is made after it, so
        // front() below is the event of this ball.
        Open(3);
        PlayLog log;
        RollOut(c.from, c.velocity, Outfield(c.homeTouchedLast ? Home() : Away(), 5));
        ASSERT_TRUE(RunUntil([&] { return !log.heard.empty(); }, 2.0f));
        EXPECT_EQ(log.heard.front(), c.event);
        EXPECT_TRUE(Enums::HasFlag(Manager().MatchFlags, Enums::MatchStatus::Freeze));
        // The wait asks for a holder as well as the status, because the checks below read through
        // HolderPlayer.
        ASSERT_TRUE(RunUntil(
            [] { return Manager().MatchFlags == Enums::MatchStatus::WaitingForKickOff && TheBall().HolderPlayer; },
            6.0f))
            << "the restart is set up";
        GameTeam& restarting = c.homeRestarts ? Home() : Away();
        EXPECT_EQ(TheBall().HolderTeam(), &restarting);
        const Vector3 taker = TheBall().HolderPlayer->Position();
        // The taker's height is dropped, so the 3 m are measured along the ground.
        EXPECT_LT(Engine::Math::Distance(Vector3(taker.x, 0.0f, taker.z), c.spot), 3.0f)
            << "taker at " << taker.x << ", " << taker.z << " throw " << TheBall().HolderPlayer->IsThrowHolder
            << " ball " << TheBall().Position().z << " t " << Engine::Time::RealTime();
        // This count is taken before the taker plays the ball, since later play may rightly bring
        // more events.
        EXPECT_EQ(log.heard.size(), 1u) << "one restart per ball out";
        // The taker plays it: the match goes on.
        ASSERT_TRUE(RunUntil([] { return Manager().MatchFlags == Enums::MatchStatus::Playing; }, 15.0f))
            << "the restart is taken";
        EXPECT_EQ(NewErrors(), 0u);
    }
}

TEST_F(MatchPlay, APassToAPlayerBeyondTheLastDefenderCatchesHimOffside) {
    PlayerBase& passer = Outfield(Home(), 6);
    PlayerBase& runner = Outfield(Home(), 9);
    PlayerBase& onside = Outfield(Home(), 7);
    // Home attacks x = 85, so the passer at x = 50 is already in the other half. The runner is 30
    // m ahead of him, and the third player at x = 45 is behind the ball and so cannot be offside.
    GiveBall(passer, {50.0f, 0.0f, 30.0f});
    runner.PlayerController->SetInstantPosition({80.0f, 0.0f, 22.0f});
    onside.PlayerController->SetInstantPosition({45.0f, 0.0f, 40.0f});
    RunSeconds(0.05f);  // The offside lines and flags follow the new places.
    // Frames have run since the ball was given, so this makes sure that the passer still has it
    // before he is named as the kicker.
    ASSERT_EQ(TheBall().HolderPlayer.Get(), &passer);
    TheBall().Pass(runner.Position(), passer, 1.0f, false);
    // No frame runs between the pass and these checks, so the flags must be set inside the Pass
    // call itself.
    EXPECT_TRUE(runner.CaughtInOffside());
    EXPECT_FALSE(onside.CaughtInOffside());
    EXPECT_FALSE(passer.CaughtInOffside()) << "the kicker is never offside";
    bool runnerTookIt = false;
    // The result is not checked: the wait may end because the flag was cleared or because 4 s went
    // by, and either is fine as long as the runner never held the ball while flagged.
    RunUntil(
        [&] {
            // The value stays true once set. Flag and holder are read at the same moment, so the
            // runner may take the ball after his flag is gone without failing the test.
            runnerTookIt = runnerTookIt || (runner.CaughtInOffside() && TheBall().HolderPlayer.Get() == &runner);
            return !runner.CaughtInOffside();
        },
        4.0f);
    EXPECT_FALSE(runnerTookIt) << "a player caught offside cannot take the ball";
    // The next player to take the ball clears every flag.
    GiveBall(onside, {45.0f, 0.0f, 40.0f});
    EXPECT_FALSE(runner.CaughtInOffside());
}

/// Tells whether a tackle on the player was judged won.
struct TackleLog {
    std::vector<const PlayerBase*> tackled;
    // The subscription is tied to this object's address and ends in the destructor. Copying is
    // deleted because a copy would never have subscribed, yet its destructor would still
    // unsubscribe.
    TackleLog() { EventManager::Subscribe<Events::PlayerTackledEvent>(this, &TackleLog::On); }
    ~TackleLog() { EventManager::UnSubscribe<Events::PlayerTackledEvent>(this, &TackleLog::On); }
    TackleLog(const TackleLog&) = delete;
    TackleLog& operator=(const TackleLog&) = delete;
    void On(const std::shared_ptr<Events::PlayerTackledEvent>& e) { tackled.push_back(e->Player.Get()); }
};

TEST_F(MatchPlay, ATackleWinsTheBallByTacklingAgainstBallKeeping) {
    struct Case {
        const char* name;
        int tackling;
        int keeping;
        bool wins;
    };
    // The skills are at opposite ends, 100 against 0, so the outcome should not hang on chance.
    for (const Case c : {Case{"a strong tackle", 100, 0, true}, Case{"a weak tackle", 0, 100, false}}) {
        SCOPED_TRACE(c.name);
        Open(4);
        TackleLog log;
        PlayerBase& holder = Outfield(Home(), 6);
        PlayerBase& tackler = Outfield(Away(), 4);
        holder.MatchPlayer.ActualBallKeeping = c.keeping;
        tackler.MatchPlayer.ActualTackling = c.tackling;
        GiveBall(holder, {40.0f, 0.0f, 30.0f});
        // The offset of 0.8 and 0.6 puts the tackler exactly 1 m from the holder.
        tackler.PlayerController->SetInstantPosition({40.8f, 0.0f, 30.6f});
        // Nobody chooses anything while play is frozen, so the tackle meets him still on the ball.
        Manager().MatchFlags = Enums::MatchStatus::Freeze;
        tackler.Tackle(TheBall());
        RunSeconds(0.4f);  // The tackle is judged a quarter second in.
        Manager().MatchFlags = Enums::MatchStatus::Playing;
        // One comparison covers both cases: the first tackled player must be the holder when the
        // tackle wins, and must not be when it fails, where an empty log counts as a failed
        // tackle.
        EXPECT_EQ(!log.tackled.empty() && log.tackled.front() == &holder, c.wins);
        if (c.wins) {
            EXPECT_NE(TheBall().HolderPlayer.Get(), &holder);
            EXPECT_EQ(TheBall().LastHolder.Get(), &holder);
        }
        // A fling off a pressed body reached 30 m/s and more; a carrier's sharpest frame is about 17.
        EXPECT_LT(WorstPlayerSpeed(2.0f), 25.0f) << "nobody is flung by the contact";
    }
}

/// Counts the keeper's catches.
struct SaveLog {
    std::vector<const PlayerBase*> saves;
    // Subscribing and unsubscribing are paired over the object's lifetime, so a log must live in
    // the scope of the play it watches.
    SaveLog() { EventManager::Subscribe<Events::KeeperSavesTheBallEvent>(this, &SaveLog::On); }
    ~SaveLog() { EventManager::UnSubscribe<Events::KeeperSavesTheBallEvent>(this, &SaveLog::On); }
    SaveLog(const SaveLog&) = delete;
    SaveLog& operator=(const SaveLog&) = delete;
    void On(const std::shared_ptr<Events::KeeperSavesTheBallEvent>& e) { saves.push_back(e->Player.Get()); }
};

TEST_F(MatchPlay, TheKeeperCatchesAShotHoldsItStillAndKicksItUpfield) {
    SaveLog log;
    PlayerBase& keeper = Keeper(Away());
    PlayerBase& shooter = Outfield(Home(), 9);
    // The keeper stands on the line of the shot, 11 m from the shooter. At 18 m/s the ball needs
    // about 0.6 s to reach him.
    keeper.PlayerController->SetInstantPosition({83.0f, 0.0f, 30.0f});
    keeper.InstantStop();
    GiveBall(shooter, {72.0f, 0.0f, 30.0f});
    TheBall().Shoot({18.0f, 2.5f, 0.0f}, shooter);
    ASSERT_TRUE(RunUntil([&] { return TheBall().HolderPlayer.Get() == &keeper; }, 3.0f)) << "the keeper takes it";
    ASSERT_EQ(log.saves.size(), 1u);
    EXPECT_EQ(log.saves.front(), &keeper);

    // While he holds it the ball is out of the world: nothing pushes him, and he stays on his pitch.
    float fastest = 0.0f;
    Vector3 last = keeper.Position();
    const bool released = RunUntil(
        [&] {
            const Vector3 at = keeper.Position();
            // Speed is the distance moved since the last look divided by the frame time; a frame
            // of zero length is skipped, as it would divide by zero.
            if (Engine::Time::DeltaTime() > 0.0f)
                fastest = std::max(fastest, Engine::Math::Magnitude(at - last) / Engine::Time::DeltaTime());
            last = at;
            // The check sits inside the wait, so it covers the keeper's place all through the hold
            // and not just at its end.
            EXPECT_TRUE(at.x >= 0.0f && at.x <= 85.0f && at.z >= 0.0f && at.z <= 60.0f);
            return TheBall().HolderPlayer.Get() != &keeper;
        },
        15.0f);
    // This comes before the assertion on the release, so the speed is still reported when he never
    // lets the ball go.
    EXPECT_LT(fastest, 10.0f) << "m/s while holding the ball";
    ASSERT_TRUE(released) << "the keeper lets it go within 15 s";
    EXPECT_EQ(TheBall().LastHolder.Get(), &keeper);
    // His kick sends it toward the other half; retaking it never restarts the save.
    ASSERT_TRUE(RunUntil([] { return TheBall().Position().x < 60.0f; }, 4.0f)) << "the ball goes upfield";
    EXPECT_EQ(log.saves.size(), 1u) << "one catch";
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(MatchPlay, TheClockRunsOnlyInPlayAndTheFinalWhistleWaitsForTheMiddle) {
    PlayLog log;
    // The kick-off waits with the clock at 0; the first kick starts it.
    ASSERT_TRUE(RunUntil(
        [] {
            // Until play starts the clock must read exactly 0, and this is tested at each look
            // rather than once at the end.
            EXPECT_TRUE(Manager().MatchFlags == Enums::MatchStatus::Playing || Manager().minutes() == 0.0f);
            return Manager().MatchFlags == Enums::MatchStatus::Playing;
        },
        10.0f));
    RunSeconds(1.0f);
    // The clock gains the seconds run times the time scale times matchSpeed; the 1.0 here is the
    // second just run and must change along with it.
    const float game = MatchPause::MatchModeTimeScale * 1.0f;
    EXPECT_NEAR(Manager().minutes(), game * Manager().matchSpeed, 0.05f);

    // The clock is 0.01 short of full time, so it reaches 90 during the next half second. The
    // exact comparison below also shows that it stops there instead of running on while the
    // whistle waits.
    Manager().SetMinutes(89.99f);
    TheBall().ResetBall({10.0f, 0.0f, 30.0f});
    RunSeconds(0.5f);
    EXPECT_EQ(Manager().minutes(), 90.0f);
    EXPECT_TRUE(std::find(log.heard.begin(), log.heard.end(), "final") == log.heard.end())
        << "no whistle with the ball near a goal";

    // Only the ball's place was holding the whistle back, so moving it to the centre must bring
    // the whistle almost at once, hence the short 0.2 s.
    TheBall().ResetBall({42.5f, 0.0f, 30.0f});
    Manager().MatchFlags = Enums::MatchStatus::Playing;
    ASSERT_TRUE(RunUntil([&] { return !log.heard.empty() && log.heard.back() == "final"; }, 0.2f));
    EXPECT_EQ(Manager().minutes(), 0.0f);
    EXPECT_EQ(Manager().MatchFlags, Enums::MatchStatus::Special);
    // Comparing the count catches any event in the next 5 s, whatever its name.
    const size_t heard = log.heard.size();
    RunSeconds(5.0f);
    EXPECT_EQ(log.heard.size(), heard) << "nothing restarts after the final whistle";
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(MatchPlay, AGoalJustBeforeTheFinalWhistleLeavesTheFinalBoardOpen) {
    PlayLog log;
    Manager().SetMinutes(89.0f);
    ScoreAt(Outfield(Home(), 9), Away(), 85.0f);
    ASSERT_TRUE(RunUntil([&] { return !log.goals.empty(); }, 3.0f));
    // The restart after the celebration opens the info board, just before the kick-off, and means to close it
    // 4 s later; the whistle comes before that.
    ASSERT_TRUE(RunUntil([&] { return log.kickOffs > 0; }, 40.0f));
    // Without an open board there would be no pending close, and the rest of the test would prove
    // nothing. It also means that heard is not empty when back() is read below.
    ASSERT_NE(std::find(log.heard.begin(), log.heard.end(), "board"), log.heard.end());
    // Full time, a ball in the middle and a match in play together bring the whistle, so it is
    // forced here while the board's closing is still pending.
    Manager().SetMinutes(90.0f);
    TheBall().ResetBall({42.5f, 0.0f, 30.0f});
    Manager().MatchFlags = Enums::MatchStatus::Playing;
    ASSERT_TRUE(RunUntil([&] { return log.heard.back() == "final"; }, 1.0f));
    // Six seconds outlast the 4 s delay, so a closing that was not called off would have fired by
    // now and become the last event.
    RunSeconds(6.0f);
    EXPECT_EQ(log.heard.back(), "final") << "the restart's announcement must not close the final board";
}

/// A hash of the ball and every player, frame by frame.
uint64_t PlayHash(float seconds) {
    // Each value is mixed in by xor and then multiply, in the manner of FNV-1a but on whole 32-bit
    // words. The order of the values therefore counts as well as the values themselves.
    uint64_t hash = 1469598103934665603ull;
    const auto mix = [&](float value) {
        uint32_t bits = 0;
        // The raw bits are hashed, so even a difference in the last bit of a float changes the
        // result. Copying them avoids reading a float through a pointer of another type.
        std::memcpy(&bits, &value, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ull;
    };
    // Time is counted in frames, 60 to the second, so 30 s are always 1800 steps and both runs
    // hash the same number of values.
    for (int f = 0; f < static_cast<int>(seconds * 60.0f); ++f) {
        Engine::Runtime::RunFrame(false);
        const Vector3 ball = TheBall().Position();
        mix(ball.x), mix(ball.y), mix(ball.z);
        for (PlayerBase* player : MatchManager::AllPlayers()) {
            mix(player->Position().x);
            mix(player->Position().z);
        }
    }
    return hash;
}

TEST_F(MatchPlay, ASeedPlaysTheSameMatchEveryTime) {
    Open(11);
    const uint64_t first = PlayHash(30.0f);
    // The second run follows the first in the same process, so state that leaks from one match
    // into the next would also break the equality.
    Open(11);
    EXPECT_EQ(PlayHash(30.0f), first);
    Open(12);
    EXPECT_NE(PlayHash(30.0f), first) << "another seed, another match";
}

TEST_F(MatchPlay, NothingOfAClearedMatchFiresLater) {
    struct Case {
        const char* name;
        std::function<void()> interrupt;
    };
    const Case cases[] = {
        {"during a throw-in",
         [] {
             RollOut({40.0f, 0.11f, 59.4f}, {0.0f, 0.0f, 6.0f}, Outfield(Home(), 5));
         }},
        {"during a goal celebration", [] { ScoreAt(Outfield(Home(), 9), Away(), 85.0f); }},
        {"before the kick-off", [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(5);
        // The name is compared as a string by its contents. This case has an empty interrupt and
        // takes the other branch, which starts the kick-off counter itself.
        if (c.name != std::string("before the kick-off")) {
            c.interrupt();
            // Half a second is enough for either event to happen and leave its restart pending:
            // the rolled ball crosses the line after about 0.1 s and the shot after about 0.3 s.
            RunSeconds(0.5f);
        } else {
            Manager().PrePositionTeamsForKickOff();  // A kick-off counter is running.
        }
        // The log is made after the interruption and just before the clearing, so the throw-in or
        // goal itself is not in it and anything heard comes from the cleared match.
        PlayLog log;
        Manager().ClearMatch();
        RunSeconds(12.0f);
        // The message is built only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(log.heard.empty()) << log.heard.front();
        EXPECT_EQ(Manager().MatchFlags, Enums::MatchStatus::NotPlaying);
        EXPECT_FALSE(TheBall().HolderPlayer);
    }
}

/// What the ball met of the goal frames.
struct FrameLog {
    int woodwork = 0;
    int net = 0;
    FrameLog() {
        EventManager::Subscribe<Events::BallHitTheWoodWorkEvent>(this, &FrameLog::Woodwork);
        EventManager::Subscribe<Events::BallHitNetEvent>(this, &FrameLog::Net);
    }
    ~FrameLog() {
        EventManager::UnSubscribe<Events::BallHitTheWoodWorkEvent>(this, &FrameLog::Woodwork);
        EventManager::UnSubscribe<Events::BallHitNetEvent>(this, &FrameLog::Net);
    }
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;
    void Woodwork(const std::shared_ptr<Events::BallHitTheWoodWorkEvent>&) { ++woodwork; }
    void Net(const std::shared_ptr<Events::BallHitNetEvent>&) { ++net; }
};

TEST_F(MatchPlay, TheNetKeepsEvenAHardShotAndTheWoodworkSendsItBack) {
    struct Case {
        const char* name;
        Vector3 velocity;  ///< From 8 m out in front of the home goal's middle.
        bool goal;
    };
    const Case cases[] = {
        {"a hard shot into the roof", {-38.0f, 2.5f, 0.0f}, true},
        {"a hard low shot into the corner", {-36.0f, 0.5f, 10.0f}, true},
        {"a shot at the post", {-20.0f, 2.0f, 10.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(6);
        PlayLog log;
        FrameLog frame;
        PlayerBase& shooter = Outfield(Away(), 9);
        // The keeper is sent to midfield, so only the goal frame can stop the ball.
        Keeper(Home()).PlayerController->SetInstantPosition({42.5f, 0.0f, 5.0f});
        GiveBall(shooter, {8.0f, 0.0f, 30.0f});
        // The ball is put 0.4 m on the goal side of the shooter and held again, so that he is the
        // holder when he shoots. Ignoring drag, the third shot needs 0.38 s for the 7.6 m and
        // drifts 3.8 m sideways, out to the post; the second drifts only about 2.1 m and stays
        // inside.
        TheBall().ResetBall({7.6f, 0.0f, 30.0f});
        TheBall().Hold(shooter);
        TheBall().Shoot(c.velocity, shooter);
        // From 8 m the shot itself is in or out within a second; later goals are the players' follow-ups.
        const double shotAt = Engine::Time::GameTime();
        // These starting values suit the minimum and maximum below: the home goal line is x = 0
        // and the net lies at negative x, so any place behind the line replaces both.
        float furthestBack = 0.0f;
        float furthestOut = -100.0f;
        bool scored = false;
        RunUntil(
            [&] {
                const Vector3 at = TheBall().Position();
                scored = scored || (!log.goals.empty() && Engine::Time::GameTime() - shotAt < 1.0);
                // The extremes are taken only after the goal; the ball's approach from x = 7.6
                // would otherwise break the 0.3 m limit.
                if (scored) {
                    furthestBack = std::min(furthestBack, at.x);
                    furthestOut = std::max(furthestOut, at.x);
                }
                // Never ending early gives the full 2 s, so a ball that slips through the net or
                // bounces back out after the goal is still seen.
                return false;
            },
            2.0f);
        EXPECT_EQ(scored, c.goal);
        if (c.goal) {
            EXPECT_GT(furthestBack, -2.2f) << "the ball never passes the back of the net";
            EXPECT_LT(furthestOut, 0.3f) << "the dead ball stays in the net";
            EXPECT_GT(frame.net, 0);
        } else {
            EXPECT_GT(frame.woodwork, 0);
        }
    }
}

// The ball's shadow lies on the grass right under it at the end of every frame: under a dribbled ball, which
// moves in the match's late step, as well as under one in flight.
TEST_F(MatchPlay, TheBallsShadowLiesUnderItEveryFrameOnTheBallAndInTheAir) {
    Engine::GameObject* shadow = nullptr;
    // Objects that are no longer alive may still be listed, so they are passed over before the
    // name is compared.
    for (Engine::GameObject* object : Engine::World::Objects())
        if (object->IsAlive() && object->Name() == "BallShadowDecal") shadow = object;
    ASSERT_NE(shadow, nullptr);
    PlayerBase& holder = Outfield(Home(), 6);
    GiveBall(holder, {40.0f, 0.0f, 30.0f});
    float travelled = 0.0f;
    Vector3 last = TheBall().Position();
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Engine::Runtime::RunFrame(false);
        const Vector3 ball = TheBall().Position();
        const Vector3 at = shadow->GetTransform().Position();
        // These are assertions, so a lost shadow stops the test at its first bad frame instead of
        // failing on hundreds.
        ASSERT_NEAR(at.x, ball.x, 1e-4f) << "frame " << frame;
        ASSERT_NEAR(at.z, ball.z, 1e-4f) << "frame " << frame;
        ASSERT_FLOAT_EQ(at.y, 0.015f) << "frame " << frame;
        // The path is summed frame by frame, so a ball dribbled back to where it began still
        // counts as moved.
        travelled += Engine::Math::Distance(ball, last);
        last = ball;
    }
    // A ball at rest would pass the shadow checks without testing much, so the test also demands
    // real movement.
    EXPECT_GT(travelled, 10.0f) << "the ball was played about";
}

}  // namespace
}  // namespace MatchTests
