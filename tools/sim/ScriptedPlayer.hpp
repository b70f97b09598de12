#pragma once
// A simple person at the controls of the home side. It looks at the match as a player looks at the screen
// (where the ball, its controlled player and the others are) and answers only with a gamepad made in
// software, whose stick and buttons reach the game as system events at the next frame's input: the same
// actions, listener and input behaviours a device drives. It never touches a player's behaviours.
//
// Needs a match whose home side is the user's (`App::HeadlessMatch::homeByHand`) and `Platform::Install`.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/input/VirtualGamepad.hpp"
#include "engine/math/Math.hpp"

namespace Morwick::MatchEngine {
class MatchManager;
namespace Players {
class PlayerBase;
}
}  // namespace Morwick::MatchEngine

namespace Morwick::Sim {

enum class Script : uint8_t {
    Play,         ///< Runs at goal, passes when pressed, shoots when near, tackles when defending.
    KickOffRun,   ///< Over and over: kicks off, runs straight at goal and shoots; never passes in play.
    HalfwayShot,  ///< Over and over: kicks off and shoots as soon as it has the ball, from about halfway.
};

std::optional<Script> ParseScript(std::string_view name);
std::string_view ScriptName(Script script);

/// What the two tricks came to: each attempt, and the goals scored in one.
struct ScriptTally {
    int attempts = 0;
    int goals = 0;
};

/// Tuning of the simple person; defaults are the ones the soak measures.
struct ScriptSettings {
    float shootRange = 20.0f;      ///< m from the goal's centre where it shoots.
    float pressedDistance = 3.0f;  ///< m: an opponent this close makes it pass.
    float tackleDistance = 3.0f;   ///< m from the holder where it holds the tackle button.
    float switchDistance = 12.0f;  ///< m from the ball beyond which it asks for another player.
    double tapGap = 0.4;           ///< s between two presses of one button.
    double setPieceDelay = 0.8;    ///< s it aims before taking a set piece.
    double attemptLength = 25.0;   ///< s a trick may take before it counts as failed.
};

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(Script script, ScriptSettings settings = {});

    bool Attached() const { return pad_.Attached(); }
    /// Looks at the match at game time `now` and sets the pad for the next frame.
    void Frame(double now);
    const ScriptTally& Tally() const { return tally_; }

private:
    struct Button {
        Engine::GamepadButton id;
        bool down = false;
        double pressedAt = -1e9;
    };

    void Play(MatchEngine::MatchManager& match, MatchEngine::Players::PlayerBase& me, double now);
    void Trick(MatchEngine::MatchManager& match, MatchEngine::Players::PlayerBase* me, double now);
    void TakeSetPiece(Engine::Vector3 aim, double now);
    void Steer(Engine::Vector3 toward, float deflection);
    void Tap(Button& button, double now);
    void Hold(Button& button, bool down, double now);
    void ReleaseTaps(double now);

    Engine::VirtualGamepad pad_;
    Script script_;
    ScriptSettings settings_;
    ScriptTally tally_;
    Engine::Vector2 stick_{0.0f};
    Button pass_{Engine::GamepadButton::South};
    Button shoot_{Engine::GamepadButton::West};
    Button tackle_{Engine::GamepadButton::East};
    Button change_{Engine::GamepadButton::LeftShoulder};
    const MatchEngine::Players::PlayerBase* holding_ = nullptr;  ///< Who held the ball last frame.
    double holdingSince_ = 0.0;
    // A trick's attempt: when it began (−1: none under way), the home score then, whether the ball was in
    // play since, whether it has shot, when the ball went out of play, and whether it is over but not judged.
    double attemptSince_ = -1.0;
    int scoreAtStart_ = 0;
    bool wasPlaying_ = false;
    bool shot_ = false;
    double outOfPlaySince_ = -1.0;
    bool ending_ = false;
};

}  // namespace Morwick::Sim
