// The simulator's watch and batch: faults are seen from frames alone, once per episode, and a batch gives
// every seed its line in order, a crashed one too.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "sim/Batch.hpp"
#include "sim/MatchWatch.hpp"
#include "sim/Summary.hpp"

namespace Morwick::Sim {
namespace {

// Status values the cases put into a frame. They must agree with what MatchWatch reads as waiting,
// playing and frozen, or the limits below are not tested at all.
constexpr int32_t kWaiting = 2, kPlaying = 4, kFreeze = 8;

/// Feeds the watch a run of frames at 60 a second, each made by `frame(i)`.
struct WatchRun {
    // The pitch spans x from 0 to 85 and z from 0 to 60, so the default ball at (42.5, 30) lies on
    // the centre spot.
    MatchWatch watch{Engine::Vector2(85.0f, 60.0f)};
    std::vector<Engine::Vector3> players = std::vector<Engine::Vector3>(22, Engine::Vector3(40.0f, 0.0f, 30.0f));
    // Runs on over calls to For, so a second call continues the clock where the first one stopped.
    int frames = 0;

    // Each frame starts as ordinary play with a still ball that nobody touches or holds, and the
    // callback then changes what its case needs. 16 seconds make 960 frames.
    template <class F>
    void For(double seconds, F&& frame) {
        const int end = frames + static_cast<int>(seconds * 60.0);
        for (; frames < end; ++frames) {
            FrameSample sample;
            // Worked out from the frame number, so no rounding error adds up over long runs.
            sample.time = frames / 60.0;
            sample.status = kPlaying;
            sample.ball = {42.5f, 0.1f, 30.0f};
            sample.players = players;
            // Must come after the defaults, which would overwrite its changes, and before the
            // watch sees the sample.
            frame(sample);
            watch.Observe(sample);
        }
    }
    std::vector<std::string> Faults() const {
        std::vector<std::string> out;
        for (const auto& f : watch.Faults()) out.push_back(f.what);
        return out;
    }
};

TEST(SimWatch, EachFaultIsSeenOnceAndOnlyPastItsLimit) {
    struct Case {
        const char* name;
        // Faulty cases with a time limit run one second past it: long enough for the fault to
        // show, and a repeat in that second would break the count of one.
        double seconds;
        std::function<void(FrameSample&, int)> frame;
        std::string fault;  // Empty: none.
    };
    // A touch each 300 frames comes every 5 s, well inside the 15 s limit. Passing at frame 1200
    // gives two holds of 20 s, and neither reaches 30 s although the ball is held for 40. The
    // held, frozen and waiting cases pass 15 s without a touch and still expect just their own
    // fault, so that time must not count as an untouched ball.
    const std::vector<Case> cases = {
        {"a ball played now and then", 60, [](FrameSample& f, int i) { f.touched = i % 300 == 0; }, ""},
        {"a ball nobody touches", 16, [](FrameSample&, int) {}, "the ball untouched for 15 s"},
        {"a ball held by one player", 31, [](FrameSample& f, int) { f.holder = 3; }, "player 3 held the ball for 30 s"},
        {"a ball held, passed, held again", 40, [](FrameSample& f, int i) { f.holder = i < 1200 ? 3 : 4; }, ""},
        {"a ball behind the goal", 3,
         [](FrameSample& f, int) {
             f.touched = true;
             // 4 m behind the goal line at x = 0, one past the margin of 3 m. The ball is there
             // from the first frame, so there is no jump to report as well.
             f.ball.x = -4.0f;
         },
         "the ball more than 3 m off the pitch for 2 s"},
        {"a ball that jumps", 1,
         [](FrameSample& f, int i) {
             f.touched = true;
             // The ball goes from z = 30 to z = 10 between two frames, 20 m, and then stays there,
             // so there is one jump.
             if (i >= 30) f.ball.z = 10.0f;
         },
         "the ball moved 20.0 m in one frame"},
        {"a long freeze", 41, [](FrameSample& f, int) { f.status = kFreeze; }, "frozen for over 40 s"},
        {"a kick-off nobody takes", 16, [](FrameSample& f, int) { f.status = kWaiting; },
         "a restart not taken within 15 s"},
        {"a kick-off taken", 16,
         [](FrameSample& f, int i) {
             // Taken after 300 frames, 5 s, which is inside the 15 s limit.
             f.status = i < 300 ? kWaiting : kPlaying;
             f.touched = true;
         },
         ""},
        {"a minute 90 with no whistle", 121,
         [](FrameSample& f, int) {
             // Over 121 s an untouched ball would raise a fault of its own and break the count of
             // one.
             f.touched = true;
             f.minute = 90.0f;
         },
         "no final whistle 120 s after minute 90"},
        {"a position that is not finite", 1,
         [](FrameSample& f, int) {
             f.touched = true;
             // All 60 frames carry the bad value, yet they belong to one episode and give one
             // fault.
             f.ball.y = std::numeric_limits<float>::quiet_NaN();
         },
         "a position is not finite"},
    };
    for (const auto& c : cases) {
        WatchRun run;
        int i = 0;
        run.For(c.seconds, [&](FrameSample& f) { c.frame(f, i++); });
        const auto faults = run.Faults();
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << c.name << ": " << (faults.empty() ? "" : faults[0]);
        } else {
            // Stops the whole test on a wrong count, because the next line reads the first entry.
            ASSERT_EQ(faults.size(), 1u) << c.name;
            EXPECT_EQ(faults[0], c.fault) << c.name;
        }
    }
}

TEST(SimWatch, ALogErrorIsAFault) {
    MatchWatch watch(Engine::Vector2(85.0f, 60.0f));
    watch.OnLogError(12.5, "[Camera] no such view");
    ASSERT_EQ(watch.Faults().size(), 1u);
    EXPECT_EQ(watch.Faults()[0].what, "log error: [Camera] no such view");
    EXPECT_DOUBLE_EQ(watch.Faults()[0].time, 12.5);
}

TEST(SimBatch, LinesComeInSeedOrderAndACrashStillGetsOne) {
    const std::vector<uint64_t> seeds = {5, 6, 7, 8, 9};
    std::vector<std::string> lines;
    // The work runs outside this process: a SIGKILL cannot be caught, so raising it here would end
    // the test itself. The sleeps go from 100 ms for seed 5 down to 20 ms for seed 9. The last
    // callback runs in this process, or the captured list would stay empty.
    const int failures = RunBatch(
        seeds, 3,
        [](uint64_t seed) -> std::string {
            if (seed == 7) std::raise(SIGKILL);  // No sanitizer catches this one: it dies as a crash does.
            // Later seeds finish first, so the order must be restored.
            ::usleep(static_cast<useconds_t>((10 - seed) * 20000));
            return "line " + std::to_string(seed);
        },
        [](uint64_t seed, std::string what) { return "crash " + std::to_string(seed) + ": " + what; },
        [&](uint64_t, const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(failures, 1);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "line 5");
    EXPECT_EQ(lines[1], "line 6");
    // Compares just the start of the line, as the rest tells how the worker died.
    EXPECT_EQ(lines[2].rfind("crash 7: crashed", 0), 0u) << lines[2];
    EXPECT_EQ(lines[4], "line 9");
}

TEST(SimSummary, CountsDrawsMarginsAndFaultyMatches) {
    // Gets a 2-2 draw without faults, a 5-0 win with one fault, and a line that is not JSON.
    // Fields such as shots may be absent.
    Summary summary;
    summary.Add(
        R"({"faults":[],"home":{"team":"A","goals":2,"shots":10,"on_target":5},"away":{"team":"B","goals":2}})");
    summary.Add(R"({"faults":[{"t":1,"what":"x"}],"home":{"team":"A","goals":5},"away":{"team":"C","goals":0}})");
    summary.Add("not json");
    // The unreadable line counts as a faulty match, next to the one that lists a fault.
    EXPECT_EQ(summary.Faulty(), 2);
    const std::string table = summary.Table();
    EXPECT_NE(table.find("3 matches, 2 with faults; 3 clubs"), std::string::npos) << table;
    // One draw out of three, so the unreadable line is part of the total. The margin of five gives
    // the same share below.
    EXPECT_NE(table.find("draws                        33.3 %"), std::string::npos) << table;
    EXPECT_NE(table.find("margin of four or more       33.3 %"), std::string::npos) << table;
}

}  // namespace
}  // namespace Morwick::Sim
