#pragma once
// The human control of one side for one local controller, and the pause input. Each registers its
// handlers by action name on the "MatchEngine" map of the core's input listener; a handler returns true
// when it takes the action. Built with the human control of a side.
//
// The active player is the one the user steers. The stick becomes a pitch direction turned by the camera
// system's yaw, so up on the stick is up on the screen; its length is the deflection 0..1. The stick's
// place is remembered whatever happens to the player, so a direction held through a tackle, a pause or a
// change of player keeps steering without being pressed again.
//
// The side's step calls `Behave` once per frame before any of its players behaves; the handlers run from
// the input update earlier in the frame. Both listeners take their handlers out when destroyed.
#include <memory>
#include <string_view>
#include <utility>

#include "engine/math/Math.hpp"
#include "engine/scene/Object.hpp"

namespace Engine {
class GameObject;
class RectTransform;
struct InputContext;
}  // namespace Engine
namespace Morwick::Input {
class InputListener;
}
namespace Morwick::MatchEngine {
class GameTeam;
}
namespace Morwick::MatchEngine::Players {
class PlayerBase;
}

namespace Morwick::MatchEngine::Input {

class TeamInputListener {
public:
    static constexpr float MOVE_DEADZONE = 0.3f;
    static inline const Engine::Vector3 inputWorldOffset{0.0f, 2.0f, 0.0f};  ///< The pointer floats 2 m up.

    /// The template of the pointer over the active player.
    static constexpr const char* PointerTemplate = "UI/InputPointer";
    /// Registers the pointer's template. Called once by the app, and by tests.
    static void RegisterPointerTemplate();

    /// Binds the handlers for controller `playerIndex` and makes the pointer from "UI/InputPointer". Makes
    /// the on-screen controls too when none live (leaving a match destroys them).
    TeamInputListener(int playerIndex, GameTeam& gameTeam);
    ~TeamInputListener();

    /// Called by the side's step each frame with the scaled delta: steers the active player.
    void Behave(float deltaTime);
    Players::PlayerBase* ActivePlayer() const;
    void SetActivePlayer(Players::PlayerBase* player);
    /// Gives control to the side's best-placed player.
    void AssignPlayer();
    /// Unregisters every handler (the core listener's clear).
    void Clear();
    /// Moves the side's preset one step up or down.
    void UpdateTactic(bool increase);
    Engine::Vector3 Direction() const;  ///< Pitch direction of the stick, length 0..1.
    /// The last direction longer than 0.2, or the player's facing before any; what a pass aims along.
    Engine::Vector3 LastValidDirection() const { return m_lastValidDirection; }
    /// The arrow placed over the active player on the screen, or null when the pointer is missing.
    Engine::RectTransform* PointerFollower() const;

    /// (screen position, degrees about the view axis) of the pointer for the player's screen point.
    std::pair<Engine::Vector2, float> GetArrowIndicatorPositionAndAngle(Engine::Vector3 screenPoint) const;

private:
    bool MoveInput(const Engine::InputContext& context);
    bool ChangePlayerInput(const Engine::InputContext& context);
    bool PassInput(const Engine::InputContext& context);
    bool ThroughtPass(const Engine::InputContext& context);
    bool TackleInput(const Engine::InputContext& context);
    bool ShootInput(const Engine::InputContext& context);
    bool CrossInput(const Engine::InputContext& context);
    bool ChangeTacticHighInput(const Engine::InputContext& context);
    bool ChangeTacticLowInput(const Engine::InputContext& context);

    /// The active player, when his body's physics is on: whom a button acts on.
    Players::PlayerBase* Steerable() const;
    /// Arms the named input behaviour of the active player and runs it from his next behaviour run, unless
    /// an input action of his is already under way.
    void ActivatePlayerBehaviour(std::string_view behaviourName);
    void DectivatePlayerBehaviour(std::string_view behaviourName);
    /// Stops the player where he stands while the on-screen stick that steers him rests, unless an input
    /// action of his is under way; in a scripted scene the stick steers nobody.
    void HoldStill(Players::PlayerBase& player);
    void Steer(Players::PlayerBase& player, float deltaTime);
    void PlacePointer(const Players::PlayerBase& player);

    std::unique_ptr<Morwick::Input::InputListener> listener_;
    Engine::Ref<GameTeam> gameTeam;
    Engine::Ref<Players::PlayerBase> m_ActivePlayer;
    Engine::Vector2 stick_{0.0f};  ///< Where the Move action last put the stick, unturned.
    bool stickOnScreen_ = false;   ///< The last Move came from the on-screen stick.
    Engine::Vector3 direction{0.0f};
    Engine::Vector3 m_lastValidDirection{0.0f};
    Engine::Ref<Engine::GameObject> inputPointer;
    Engine::Ref<Engine::RectTransform> inputPointerFollower;
};

/// The pause button of the user's side: toggles the match's pause, paused or not.
class GeneralUserInput {
public:
    explicit GeneralUserInput(int playerIndex);
    ~GeneralUserInput();
    void Clear();

private:
    std::unique_ptr<Morwick::Input::InputListener> listener_;
};

}  // namespace Morwick::MatchEngine::Input
