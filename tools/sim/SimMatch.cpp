/*
 * Plays one simulated match from seed to result and writes results as JSON lines. PlayMatch seeds
 * the game, picks the clubs, subscribes a tap for each listed event and then runs frames on a
 * clock of fixed steps. Within a frame the taps fill the Recorder; afterwards PlayMatch builds a
 * FrameSample that feeds the MatchWatch, the hash and the trace. The log listener and the taps
 * point at PlayMatch's own locals, so both are detached before it returns.
 */
#include "sim/SimMatch.hpp"

#include <fmt/core.h>
#include <ctime>
#include <memory>
#include <random>
#include <tuple>

#include "app/Game.hpp"
#include "app/MatchWiring.hpp"
#include "core/database/DatabaseService.hpp"
#include "core/events/EventManager.hpp"
#include "engine/log/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "match/ball/Ball.hpp"
#include "match/events/BallEvents.hpp"
#include "match/events/MatchEvents.hpp"
#include "match/events/PlayerEvents.hpp"
#include "match/events/TeamChangedTactic.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/statistics/StatisticsManager.hpp"
#include "sim/MatchTrace.hpp"

namespace Morwick::Sim {
namespace {

using Morwick::Events::EventManager;
using namespace MatchEngine::Events;
using MatchEngine::MatchManager;
using MatchEngine::Players::PlayerBase;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kAfterWhistle = 8.0;     // s of the walk off that still count.
constexpr double kLongestMatch = 3600.0;  // s: a match still going then is stuck for good.

// Processor time of the whole process, all threads together, so the difference of two readings
// leaves out waiting but includes work done by other threads meanwhile.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The index is the player number used by the samples and the trace: 0..10 home, 11..21 away, −1
// for nobody or someone not in the list.
int IndexOf(const PlayerBase* player) {
    if (!player) return -1;
    const auto all = MatchManager::AllPlayers();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == player) return static_cast<int>(i);
    return -1;
}

int IndexOfRecord(const Database::PlayerPtr& record) {
    if (!record) return -1;
    const auto all = MatchManager::AllPlayers();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->MatchPlayer.Player == record) return static_cast<int>(i);
    return -1;
}

/// What the bus tells about the match: touches, restarts, the final whistle, and the trace's event lines.
class Recorder {
public:
    bool touched = false;
    bool finalWhistle = false;
    std::array<int, 2> throwIns{}, goalKicks{};
    MatchTrace* trace = nullptr;
    // Set to the time at which the frame starts, while the frame's sample is stamped one step
    // later: an event of the first frame reads 0, its sample 0.017.
    double time = 0.0;

    void Note(const char* name, int player) {
        if (trace) trace->Event(time, name, player, BallPosition());
    }
    static Engine::Vector3 BallPosition() {
        auto* match = MatchManager::Current();
        return match && match->ball ? match->ball->Position() : Engine::Vector3(0.0f);
    }
};

/// One subscription of the recorder to record type `T`, named for the trace.
template <class T, bool Touch = false>
struct Tap {
    Recorder* recorder = nullptr;
    const char* name = "";
    // The compile-time tests give each event type only the work it needs. A player event can
    // arrive null and then leaves player at −1; with or without a player, the event still ends at
    // Note.
    void On(EventManager::Argument<T> record) {
        int player = -1;
        if constexpr (std::is_base_of_v<AbstractPlayerEvent, T>) {
            if (record) player = IndexOf(record->Player.Get());
        }
        if constexpr (std::is_same_v<T, GoalScoredEvent>) player = IndexOfRecord(record.Scorer);
        if constexpr (Touch) recorder->touched = true;
        if constexpr (std::is_same_v<T, FinalWhistleEvent>) recorder->finalWhistle = true;
        if constexpr (std::is_same_v<T, PlayerThrowInEvent>) {
            if (player >= 0) ++recorder->throwIns[player < 11 ? 0 : 1];
        }
        if constexpr (std::is_same_v<T, ShootWentOutEvent>) ++recorder->goalKicks[GoalKickSide()];
        recorder->Note(name, player);
    }
    /// A goal kick goes to the side whose goal the ball went past.
    static size_t GoalKickSide() {
        auto* match = MatchManager::Current();
        if (!match || !match->ball) return 0;
        // The home side attacks +x, so its own goal is at x = 0. On a pitch 85 m long, a ball that
        // went out at x = 86 is past the middle at 42.5 and gives the goal kick to the away side,
        // 1.
        return match->ball->Position().x < static_cast<float>(match->fieldEndX) * 0.5f ? 0 : 1;
    }
};

template <class... Each>
struct Taps {
    std::tuple<Each...> taps;
    // The fold runs left to right, so names[i++] pairs names with taps in the order of
    // declaration. Every tap has its recorder before the first is subscribed. The bus is given the
    // address of each tap, so this object must stay in place until Unsubscribe has run.
    void Subscribe(Recorder& recorder, std::array<const char*, sizeof...(Each)> names) {
        size_t i = 0;
        std::apply([&](auto&... tap) { ((tap.recorder = &recorder, tap.name = names[i++]), ...); }, taps);
        std::apply([&](auto&... tap) { (SubscribeOne(tap), ...); }, taps);
    }
    void Unsubscribe() {
        std::apply([&](auto&... tap) { (UnsubscribeOne(tap), ...); }, taps);
    }
    template <class T, bool Touch>
    static void SubscribeOne(Tap<T, Touch>& tap) {
        EventManager::Subscribe<T>(&tap, &Tap<T, Touch>::On);
    }
    template <class T, bool Touch>
    static void UnsubscribeOne(Tap<T, Touch>& tap) {
        EventManager::UnSubscribe<T>(&tap, &Tap<T, Touch>::On);
    }
};

// Every match event but the clock's. Those marked true count as a touch of the ball.
using AllTaps =
    Taps<Tap<PlayerPassEvent, true>, Tap<PlayerCrossEvent, true>, Tap<PlayerShootEvent, true>,
         Tap<PlayerChipShootEvent, true>, Tap<PlayerControlBallEvent, true>, Tap<KeeperSavesTheBallEvent, true>,
         Tap<KeeperHitTheBallButCouldNotControlEvent, true>, Tap<PlayerWinTheBallEvent, true>,
         Tap<PlayerLossTheBallEvent>, Tap<PlayerSlideTackleEvent>, Tap<PlayerTackledEvent>, Tap<PlayerDisbalancedEvent>,
         Tap<PlayerThrowInEvent, true>, Tap<BallHitNetEvent>, Tap<BallOutByNetEvent>,
         Tap<BallHitTheWoodWorkEvent, true>, Tap<ShootWentOutEvent>, Tap<OutEvent>, Tap<CornerEvent>, Tap<ThrowInEvent>,
         Tap<GoalEvent>, Tap<GoalScoredEvent>, Tap<KickOffEvent>, Tap<FirstWhistleEvent>, Tap<RefereeShortWhistleEvent>,
         Tap<RefereeLastWhistleEvent>, Tap<FinalWhistleEvent>, Tap<MatchInitializationCompletedEvent>,
         Tap<TeamChangedTactic>>;
// Must follow the order of AllTaps. A tap added there without changing the size here does not
// compile, but two swapped names do, and would mislabel the trace.
constexpr std::array<const char*, 29> kTapNames = {"PlayerPassEvent",
                                                   "PlayerCrossEvent",
                                                   "PlayerShootEvent",
                                                   "PlayerChipShootEvent",
                                                   "PlayerControlBallEvent",
                                                   "KeeperSavesTheBallEvent",
                                                   "KeeperHitTheBallButCouldNotControlEvent",
                                                   "PlayerWinTheBallEvent",
                                                   "PlayerLossTheBallEvent",
                                                   "PlayerSlideTackleEvent",
                                                   "PlayerTackledEvent",
                                                   "PlayerDisbalancedEvent",
                                                   "PlayerThrowInEvent",
                                                   "BallHitNetEvent",
                                                   "BallOutByNetEvent",
                                                   "BallHitTheWoodWorkEvent",
                                                   "ShootWentOutEvent",
                                                   "OutEvent",
                                                   "CornerEvent",
                                                   "ThrowInEvent",
                                                   "GoalEvent",
                                                   "GoalScoredEvent",
                                                   "KickOffEvent",
                                                   "FirstWhistleEvent",
                                                   "RefereeShortWhistleEvent",
                                                   "RefereeLastWhistleEvent",
                                                   "FinalWhistleEvent",
                                                   "MatchInitializationCompletedEvent",
                                                   "TeamChangedTactic"};

/// Sums the two sides' outfield heights up the pitch over the frames in play.
struct Heights {
    std::array<double, 2> sum{};
    uint64_t frames = 0;
    // Height runs from 0 at a side's own goal line to 1 at the other, so the away side is
    // mirrored: at x = 34 on 85 m a home player stands at 0.4 and an away player at 0.6. Each
    // frame adds one average per side, so a side with fewer players still weighs the same.
    void Add(std::span<PlayerBase* const> all, float length) {
        std::array<double, 2> side{};
        std::array<int, 2> count{};
        for (size_t i = 0; i < all.size(); ++i) {
            if (!all[i] || all[i]->IsGK()) continue;
            const size_t s = i < 11 ? 0 : 1;
            const double x = all[i]->Position().x / length;
            side[s] += s == 0 ? x : 1.0 - x;
            ++count[s];
        }
        for (size_t s = 0; s < 2; ++s)
            if (count[s] > 0) sum[s] += side[s] / count[s];
        ++frames;
    }
    double Mean(size_t side) const { return frames > 0 ? sum[side] / static_cast<double>(frames) : 0.0; }
};

/// FNV-1a over the bytes of the frame's positions.
struct Hash {
    uint64_t value = 1469598103934665603ull;
    // Works on the raw bytes one after another, so the order of calls matters, and 0.0 and −0.0
    // give different values though they compare equal. The multiplication wraps round at 64 bits,
    // which is well defined for unsigned numbers.
    void Add(Engine::Vector3 v) {
        const float parts[3] = {v.x, v.y, v.z};
        const auto* bytes = reinterpret_cast<const unsigned char*>(parts);
        for (size_t i = 0; i < sizeof parts; ++i) {
            value ^= bytes[i];
            value *= 1099511628211ull;
        }
    }
};

struct Clubs {
    Database::TeamPtr home, away;
};

Clubs ChooseClubs(const MatchSetup& setup) {
    const auto& teams = Morwick::DatabaseService::LoadTeams();
    // Empty clubs stand for a failed choice, which PlayMatch turns into a fault. Fewer than two
    // clubs must stop here: with only one, the loop below would never find a different away club.
    if (teams.size() < 2) return {};
    // The draw has its own generator, so the game's own draws start from the seed alone.
    std::mt19937_64 draw(setup.seed);
    const int count = static_cast<int>(teams.size());
    // value_or evaluates its argument even when home is given, so one number is drawn either way
    // and the same seed goes on to the same away draws.
    int home = setup.home.value_or(static_cast<int>(draw() % static_cast<uint64_t>(count)));
    // With no away club in the setup, a draw equal to the home club is repeated; a valid index
    // named in the setup is kept, even the home club's own.
    int away = setup.away.value_or(-1);
    while (away < 0 || (away == home && !setup.away)) away = static_cast<int>(draw() % static_cast<uint64_t>(count));
    if (home < 0 || home >= count || away >= count) return {};
    return {teams[static_cast<size_t>(home)], teams[static_cast<size_t>(away)]};
}

SideResult Side(const Database::TeamPtr& team, int side, int goals, const Recorder& recorder) {
    SideResult result;
    result.team = team ? team->TeamName : "";
    result.overall = team ? team->Overall() : 0;
    result.goals = goals;
    result.throwIns = recorder.throwIns[static_cast<size_t>(side)];
    result.goalKicks = recorder.goalKicks[static_cast<size_t>(side)];
    if (const auto& statistics = MatchManager::Statistics) {
        const auto& c = statistics->Counts();
        const auto s = static_cast<size_t>(side);
        result.shots = c.shooting.Attempts[s];
        result.onTarget = c.shooting.AttemptsOnTarget[s];
        result.passes = c.passing.Passes[s];
        result.passesCompleted = c.passing.SuccesfulPasses[s];
        result.possession = statistics->Possession(side);
        result.corners = c.corners.CornerCount[s];
        result.saves = c.saves.BallSaves[s];
    }
    return result;
}

}  // namespace

MatchResult PlayMatch(const MatchSetup& setup) {
    MatchResult result;
    result.seed = setup.seed;
    const double cpuStart = CpuSeconds();
    App::SeedRandom(setup.seed);

    // Must agree with the pitch the match is played on, since the watch judges a ball off the
    // pitch by these lines.
    MatchWatch watch(Engine::Vector2(85.0f, 60.0f));
    Recorder recorder;
    double now = 0.0;
    // Holds now and watch by reference, so a fault gets the time of the frame it was logged in. It
    // must be taken off before those locals go.
    Engine::Log::SetListener([&](Engine::Log::Level level, std::string_view line) {
        if (level >= Engine::Log::Level::Error) watch.OnLogError(now, line);
    });

    const Clubs clubs = ChooseClubs(setup);
    if (!clubs.home || !clubs.away) {
        watch.OnLogError(0.0, "no such club, or fewer than two clubs");
    } else {
        std::unique_ptr<MatchTrace> trace;
        if (setup.traceFolder)
            trace = std::make_unique<MatchTrace>(*setup.traceFolder / fmt::format("{}.jsonl", setup.seed));
        // Only borrowed: the trace dies with this block while the recorder lives on, which is why
        // the taps are unsubscribed at its end.
        recorder.trace = trace.get();
        AllTaps taps;
        // Done before the match is started, so events raised during its set-up are heard as well.
        taps.Subscribe(recorder, kTapNames);

        App::HeadlessMatch request{clubs.home, clubs.away, setup.homeLevel, setup.awayLevel};
        request.homeTactic = setup.homeTactic;
        request.awayTactic = setup.awayTactic;
        request.homeByHand = setup.script.has_value();
        std::optional<ScriptedPlayer> person;
        if (setup.script) {
            person.emplace(*setup.script);
            if (!person->Attached()) watch.OnLogError(0.0, "no gamepad for the scripted player");
        }
        Heights heights;
        auto running = App::PlayHeadlessMatch(request);
        Hash hash;
        std::vector<Engine::Vector3> players;
        double whistleAt = -1.0;
        bool headerWritten = false;
        // A limit of 0 or less means play to the end, capped at an hour of game time, or 216,000
        // frames.
        const double stopAt = setup.seconds > 0.0 ? setup.seconds : kLongestMatch;
        while (!running.Done() && now < stopAt) {
            recorder.touched = false;
            recorder.time = now;
            // Sets the pad before the frame runs, so this frame's input can see it; the person
            // therefore judges by the state the previous frame left.
            if (person) person->Frame(now);
            Engine::Runtime::RunFrame(setup.draw);
            ++result.frames;
            now += kFrame;
            auto* match = MatchManager::Current();
            // Skips the measuring, not the frame: frames go on running so that the match can
            // finish, but from 8 s after the whistle positions are no longer hashed or watched.
            if (!match || !match->ball || (whistleAt >= 0.0 && now - whistleAt > kAfterWhistle)) continue;
            const auto all = MatchManager::AllPlayers();
            if (all.empty()) continue;
            // frame.players is a view of this vector, valid until the next pass clears it, so a
            // receiver of the sample has to copy what it wants to keep.
            players.clear();
            for (const auto* p : all) players.push_back(p->Position());
            const auto& ball = *match->ball;
            FrameSample frame{now,
                              static_cast<int32_t>(match->Status()),
                              match->minutes(),
                              ball.Position(),
                              IndexOf(ball.HolderPlayer.Get()),
                              recorder.touched,
                              players};
            // Ball first, then players by index. Changing this order, or which frames are
            // included, changes the hash, so results from before and after cannot be compared.
            hash.Add(frame.ball);
            for (const auto& p : players) hash.Add(p);
            watch.Observe(frame);
            if (match->Status() == MatchEngine::Enums::MatchStatus::Playing && whistleAt < 0.0)
                heights.Add(all, static_cast<float>(match->fieldEndX));
            if (trace) {
                if (!headerWritten) {
                    trace->Header(match->SizeOfField(), all);
                    headerWritten = true;
                }
                if (result.frames % 6 == 0) trace->Frame(frame);
            }
            if (recorder.finalWhistle && whistleAt < 0.0) {
                // The figures as they stand at the whistle: the match is taken down soon after.
                whistleAt = now;
                watch.OnFinalWhistle();
                result.home = Side(clubs.home, 0, match->homeTeamScore, recorder);
                result.away = Side(clubs.away, 1, match->awayTeamScore, recorder);
            }
        }
        // A run cut off by setup.seconds may lack a whistle without that being a fault; one meant
        // to go to the end may not.
        if (whistleAt < 0.0) {
            if (setup.seconds <= 0.0) watch.OnLogError(now, "the match did not end");
            result.home = Side(clubs.home, 0, 0, recorder);
            result.away = Side(clubs.away, 1, 0, recorder);
        }
        result.home.height = heights.Mean(0);
        result.away.height = heights.Mean(1);
        if (person) {
            result.script = setup.script;
            result.tally = person->Tally();
        }
        result.hash = hash.value;
        taps.Unsubscribe();
    }
    Engine::Log::SetListener({});
    result.gameSeconds = now;
    result.faults = watch.Faults();
    result.cpuSeconds = CpuSeconds() - cpuStart;
    return result;
}

namespace {

std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += fmt::format("\\u{:04x}", c);
        } else {
            out += c;
        }
    }
    return out;
}

std::string SideJson(const SideResult& s) {
    return fmt::format(
        R"({{"team":"{}","overall":{},"goals":{},"shots":{},"on_target":{},"passes":{},"passes_completed":{},)"
        R"("possession":{},"corners":{},"throw_ins":{},"goal_kicks":{},"saves":{},"height":{:.4f}}})",
        Escape(s.team), s.overall, s.goals, s.shots, s.onTarget, s.passes, s.passesCompleted, s.possession, s.corners,
        s.throwIns, s.goalKicks, s.saves, s.height);
}

}  // namespace

std::string ToJsonLine(const MatchResult& r) {
    std::string faults = "[";
    for (size_t i = 0; i < r.faults.size(); ++i) {
        if (i) faults += ',';
        faults += fmt::format(R"({{"t":{:.2f},"what":"{}"}})", r.faults[i].time, Escape(r.faults[i].what));
    }
    faults += ']';
    // Starts with its own comma and goes last in the line, so a match without a script simply
    // lacks these fields and the line stays valid JSON.
    std::string script;
    if (r.script)
        script = fmt::format(R"(,"script":"{}","attempts":{},"attempt_goals":{})", ScriptName(*r.script),
                             r.tally.attempts, r.tally.goals);
    // The hash goes out as a string of 16 hex digits, padded with zeros: as a number, many JSON
    // readers would round it above 2^53.
    return fmt::format(
        R"({{"seed":{},"frames":{},"game_seconds":{:.2f},"cpu_seconds":{:.3f},"hash":"{:016x}","faults":{},"home":{},"away":{}{}}})",
        r.seed, r.frames, r.gameSeconds, r.cpuSeconds, r.hash, faults, SideJson(r.home), SideJson(r.away), script);
}

// Has the same shape as a finished match, with one fault at 0 s and the other figures at their
// defaults, so whoever reads the lines needs no second format.
std::string CrashJsonLine(uint64_t seed, const std::string& what) {
    MatchResult result;
    result.seed = seed;
    result.faults.push_back({0.0, what});
    return ToJsonLine(result);
}

}  // namespace Morwick::Sim
