/*
 * Plays the home side through a virtual gamepad, answering what it reads from the match with stick
 * and button changes. Frame lifts the taps that are due, notes since when the ball has had its
 * present holder, and hands over to Play or, for the two repeating scripts, to Trick. Both act
 * through Steer, Tap and Hold, which remember what the pad was last told. Trick also sets up its
 * own kick-offs and keeps the tally, judging an attempt when the next one is about to start.
 */
#include "sim/ScriptedPlayer.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "drive/MatchRestart.hpp"
#include "match/ball/Ball.hpp"
#include "match/camera/CameraSystem.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/input/TeamInputListener.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::Sim {
namespace {

using MatchEngine::MatchManager;
using MatchEngine::Enums::MatchStatus;
using MatchEngine::Players::PlayerBase;

constexpr double TapLength = 0.03;     // s a tapped button stays down: two frames, as a quick thumb.
constexpr double SwitchGap = 1.0;      // s between two asks for another player.
constexpr double OutOfPlayEnds = 3.0;  // s out of play that end a trick's attempt.

// Indexed by the value of Script in both directions: ParseScript casts the index to the enum and
// ScriptName looks the value up, so the order here must follow the enum's.
constexpr std::array<std::string_view, 3> Names = {"play", "kickoff-run", "halfway-shot"};

Engine::Vector3 Flat(Engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

/// The nearest opponent of the home side to `at`, in metres.
float NearestOpponent(const MatchManager& match, Engine::Vector3 at) {
    float nearest = std::numeric_limits<float>::infinity();
    if (!match.GameTeam2) return nearest;
    for (const PlayerBase* player : match.GameTeam2->GamePlayers())
        if (player) nearest = std::min(nearest, Engine::Math::Distance(Flat(player->Position()), Flat(at)));
    return nearest;
}

/// Where the safest mate for a set piece stands: the nearest outfield mate behind `me` (the home side
/// attacks +x), else the nearest of all; `fallback` when there is none.
Engine::Vector3 SetPieceMate(const MatchManager& match, const PlayerBase& me, Engine::Vector3 fallback) {
    constexpr float Behind = 2.0f;  // m behind the taker that count as a safe way back.
    std::array<float, 2> nearest{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    std::array<Engine::Vector3, 2> at{fallback, fallback};
    if (!match.GameTeam1) return fallback;
    const Engine::Vector3 from = Flat(me.Position());
    for (const PlayerBase* player : match.GameTeam1->GamePlayers()) {
        if (!player || player == &me || player->IsGK()) continue;
        const Engine::Vector3 p = Flat(player->Position());
        const float d = Engine::Math::Distance(p, from);
        // Two searches in one pass: slot 0 holds mates more than 2 m behind, slot 1 the rest. For
        // a taker at x = 40, a mate at 37 goes to slot 0 and one at 39 to slot 1, and the first is
        // chosen even if he is farther away.
        const size_t kind = p.x < from.x - Behind ? 0 : 1;
        if (d < nearest[kind]) {
            nearest[kind] = d;
            at[kind] = p;
        }
    }
    // With slot 0 empty every candidate went to slot 1, so at[1] is the nearest of all, or still
    // the fallback.
    return std::isfinite(nearest[0]) ? at[0] : at[1];
}

Engine::Vector3 AttackedGoal(const MatchManager& match) {
    if (const MatchEngine::GoalNet* net = match.goalNet2.Get()) return Flat(net->Position());
    return {static_cast<float>(match.fieldEndX), 0.0f, static_cast<float>(match.fieldEndY) * 0.5f};
}

}  // namespace

std::optional<Script> ParseScript(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<Script>(i);
    return std::nullopt;
}

std::string_view ScriptName(Script script) { return Names[static_cast<size_t>(script)]; }

ScriptedPlayer::ScriptedPlayer(Script script, ScriptSettings settings) : script_(script), settings_(settings) {}

void ScriptedPlayer::Frame(double now) {
    // Comes before the early return, so a tapped button is lifted even when the match or the
    // listener has gone.
    ReleaseTaps(now);
    MatchManager* match = MatchManager::Current();
    MatchEngine::GameTeam* home = match ? match->GameTeam1.Get() : nullptr;
    const auto* listener = home ? home->InputListenerAt(0) : nullptr;
    if (!match || !match->ball || !listener) return;
    PlayerBase* me = listener->ActivePlayer();
    const PlayerBase* holder = match->ball->HolderPlayer.Get();
    // A change to nobody counts as well, so a player who loses the ball for a frame starts a new
    // set-piece delay.
    if (holder != holding_) holdingSince_ = now;
    holding_ = holder;
    if (script_ == Script::Play) {
        if (me) Play(*match, *me, now);
    } else {
        Trick(*match, me, now);
    }
}

void ScriptedPlayer::Play(MatchManager& match, PlayerBase& me, double now) {
    const PlayerBase* holder = match.ball->HolderPlayer.Get();
    const Engine::Vector3 ball = Flat(match.ball->Position());
    const Engine::Vector3 goal = AttackedGoal(match);
    const Engine::Vector3 at = Flat(me.Position());
    const bool playing = match.Status() == MatchStatus::Playing;
    const bool defending = holder && holder->Team != match.GameTeam1.Get();
    // Decided ahead of the returns below, so the button comes up as soon as the ball is won, goes
    // loose or its holder gets out of reach.
    Hold(
        tackle_,
        defending && !holder->IsGK() && Engine::Math::Distance(at, Flat(holder->Position())) < settings_.tackleDistance,
        now);
    if (holder == &me) {
        if (!playing) {
            TakeSetPiece(SetPieceMate(match, me, goal) - at, now);
            return;
        }
        Steer(goal - at, 1.0f);
        if (Engine::Math::Distance(at, goal) < settings_.shootRange) {
            Tap(shoot_, now);
        } else if (NearestOpponent(match, at) < settings_.pressedDistance) {
            Tap(pass_, now);
        }
        return;
    }
    if (holder && (!defending || holder->IsGK())) {
        Steer({}, 0.0f);  // A keeper has it in his hands, which nobody may challenge: wait for his kick.
        return;
    }
    Steer((defending ? Flat(holder->Position()) : ball) - at, 1.0f);
    if (Engine::Math::Distance(at, ball) > settings_.switchDistance && now - change_.pressedAt > SwitchGap)
        Tap(change_, now);
}

void ScriptedPlayer::Trick(MatchManager& match, PlayerBase* me, double now) {
    const MatchStatus status = match.Status();
    const bool playing = status == MatchStatus::Playing;
    if (attemptSince_ < 0.0 || ending_) {
        Steer({}, 0.0f);
        if (status != MatchStatus::Playing && status != MatchStatus::WaitingForKickOff) return;
        // Judged only once play can start again: a goal reaches the score after its celebration.
        if (ending_ && match.homeTeamScore > scoreAtStart_ && (script_ == Script::KickOffRun || shot_)) ++tally_.goals;
        // Cleared before the restart is tried: if that fails, attemptSince_ below zero brings the
        // next frame back here to retry, and the goal is not counted a second time.
        ending_ = false;
        std::string ignored;
        if (!Drive::SetUpRestart({Drive::RestartKind::KickOff, true}, ignored)) {
            attemptSince_ = -1.0;
            return;
        }
        attemptSince_ = now;
        outOfPlaySince_ = -1.0;
        scoreAtStart_ = match.homeTeamScore;
        wasPlaying_ = shot_ = false;
        // A run counts as an attempt from its kick-off, a halfway shot only once the shot is asked
        // for further down. Goals without that shot are left out above, so goals do not outrun
        // attempts.
        if (script_ == Script::KickOffRun) ++tally_.attempts;
        return;
    }
    const PlayerBase* holder = match.ball->HolderPlayer.Get();
    bool over = match.homeTeamScore > scoreAtStart_ || (holder && holder->Team != match.GameTeam1.Get()) ||
                now - attemptSince_ > settings_.attemptLength;
    if (playing) {
        wasPlaying_ = true;
        outOfPlaySince_ = -1.0;
    } else if (wasPlaying_) {
        // Timed only after the ball has been in play, so waiting for the kick-off does not end an
        // attempt this way, though attemptLength still can. A stoppage that began at 40.0 s ends
        // it on the first frame past 43.0 s.
        if (outOfPlaySince_ < 0.0) outOfPlaySince_ = now;
        over = over || now - outOfPlaySince_ > OutOfPlayEnds;
    }
    if (over) {
        ending_ = true;
        Steer({}, 0.0f);
        return;
    }
    if (!me) return;
    const Engine::Vector3 at = Flat(me->Position());
    const Engine::Vector3 goal = AttackedGoal(match);
    if (holder != me) {
        Steer(Flat(match.ball->Position()) - at, 1.0f);
        return;
    }
    if (!playing) {
        TakeSetPiece(SetPieceMate(match, *me, goal) - at, now);
        return;
    }
    Steer(goal - at, 1.0f);
    const bool shootNow = script_ == Script::HalfwayShot || Engine::Math::Distance(at, goal) < settings_.shootRange;
    if (shot_ || !shootNow) return;
    Tap(shoot_, now);
    shot_ = true;
    if (script_ == Script::HalfwayShot) ++tally_.attempts;
}

// Works over many frames, and Frame restarts the wait whenever the holder changes. With the
// default settings, a taker who got the ball at 10.0 s aims until 10.8 s, then centres the stick
// and asks for the pass each frame, which Tap thins to one press per 0.4 s.
void ScriptedPlayer::TakeSetPiece(Engine::Vector3 aim, double now) {
    // Aims at a mate with the stick, then lets go and passes: a stick still held would keep
    // turning the taker to it while the pass turns him to its receiver.
    if (now - holdingSince_ < settings_.setPieceDelay) {
        Steer(aim, 1.0f);
        return;
    }
    Steer({}, 0.0f);
    Tap(pass_, now);
}

void ScriptedPlayer::Steer(Engine::Vector3 toward, float deflection) {
    // The stick is read relative to the camera: turn the pitch direction back by its yaw.
    const auto* cameras = MatchEngine::Camera::CameraSystem::Current();
    const float yaw = cameras ? cameras->Yaw() : 0.0f;
    const Engine::Vector3 flat = Engine::Math::Normalized(Flat(toward)) * deflection;
    const Engine::Vector3 s = Engine::Math::Rotate(Engine::Math::AngleAxis(-yaw, Engine::Math::Up), flat);
    const Engine::Vector2 stick(s.x, s.z);
    if (stick == stick_) return;
    stick_ = stick;
    pad_.SetStick(Engine::GamepadSide::Left, stick);
}

// A request inside the gap is dropped, not queued. The gap runs from press to press: after a press
// at 5.00 s the button is up soon after 5.03 s and cannot go down again before 5.40 s.
void ScriptedPlayer::Tap(Button& button, double now) {
    if (button.down || now - button.pressedAt < settings_.tapGap) return;
    pad_.SetButton(button.id, true);
    button.down = true;
    button.pressedAt = now;
}

void ScriptedPlayer::Hold(Button& button, bool down, double now) {
    if (button.down == down) return;
    pad_.SetButton(button.id, down);
    button.down = down;
    if (down) button.pressedAt = now;
}

void ScriptedPlayer::ReleaseTaps(double now) {
    // tackle_ is left out because Hold alone lifts it. At 60 frames a second a tap is 0.017 s old
    // after one frame and stays down, 0.033 s old after two and is lifted.
    for (Button* button : {&pass_, &shoot_, &change_}) {
        if (button->down && now - button->pressedAt >= TapLength) {
            pad_.SetButton(button->id, false);
            button->down = false;
        }
    }
}

}  // namespace Morwick::Sim
