#pragma once
// The human control of one side for one local controller, and the pause input. Each registers its
// handlers by action name on the "MatchEngine" map of the core's input listener; a handler returns true
// when it takes the action. Built with the human control of a side.
//
// The active player is the one the user steers. The stick becomes a pitch direction turned by the camera
// system's yaw, so up on the stick is up on the screen; its length is the deflection 0..1.
#include "engine/math/Math.hpp"
#include "engine/scene/Object.hpp"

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

    /// Binds the handlers for controller `playerIndex` and makes the pointer from "UI/InputPointer".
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
};

/// The pause button of the user's side.
class GeneralUserInput {
public:
    explicit GeneralUserInput(int playerIndex);
    ~GeneralUserInput();
    void Clear();
};

}  // namespace Morwick::MatchEngine::Input
