#pragma once
// The human player's actions, carried out by behaviours of the same framework as the AI so that a human
// pass, shot or tackle goes through the same kick, tackle and timing code. They fill slots 0 to 5 of every
// outfield player's list. The human listener arms one of the first five (`SetTriggered`), activates it by
// name, pushes the stick direction into all of them every frame, and disarms the tackle on release.
//
// A stored pass target or aim belongs to one attempt: it is dropped when the behaviour gives up or its
// player loses the ball, so a later pass never goes to an old place. Built with the input behaviours.
#include <optional>
#include <string_view>
#include <utility>

#include "engine/math/Math.hpp"
#include "match/players/PassTarget.hpp"
#include "match/players/behaviours/BaseBehaviour.hpp"
#include "match/players/behaviours/IInputBehaviour.hpp"
#include "match/players/controller/PlayerAnimatorVariable.hpp"

namespace Morwick::MatchEngine::Players::InputBehaviours {

/// An armable behaviour: the two stores of the human listener.
class ArmedBehaviour : public Behaviours::BaseBehaviour, public IInputBehaviour {
public:
    bool IsTriggered() const override { return isTriggered_; }
    void SetTriggered(bool triggered) override { isTriggered_ = triggered; }
    Engine::Vector3 InputDirection() const override { return inputDirection_; }
    void SetInputDirection(Engine::Vector3 direction) override { inputDirection_ = direction; }

private:
    bool isTriggered_ = false;
    Engine::Vector3 inputDirection_{0.0f};
};

/// A pass toward the stick: a cone around it, widened in steps, searched for a teammate.
class AbstractInputPassBehaviour : public ArmedBehaviour {
public:
    static constexpr Engine::Vector2 CORNER_cornerBox{8.0f, 16.0f};  ///< Half sizes of the corner target's box, m.
    static constexpr float CORNER_TO_PENALTY_BOX = 9.15f;
    static constexpr float CORNER_TO_TARGET = 0.8f;
    static constexpr float CORNER_DIRECTION_MULTIPLIER = 7.0f;
    static constexpr float START_ANGLE = 5.0f;    ///< Degrees: the first cone's half angle.
    static constexpr float INCLUDE_ANGLE = 5.0f;  ///< Degrees added per widening.

    bool Behave(bool isAlreadyActive) override;
    virtual PassType passType() const = 0;

    /// The target of the attempt under way; invalid when none is stored.
    const PassTarget& StoredTarget() const { return passTarget; }

protected:
    Engine::Vector3 cornerTarget{0.0f};
    PassTarget passTarget;  ///< Kept until the pass is made, or dropped with the attempt.

private:
    bool CrossFromCorner();
    /// Drops the stored target with the attempt; false, for the behaviour run.
    bool GiveUp();
};

class InputShortPassBehaviour final : public AbstractInputPassBehaviour {
public:
    PassType passType() const override { return PassType::ShortPass; }
    std::string_view Name() const override { return "InputShortPassBehaviour"; }
};

class InputThroughtPassBehaviour final : public AbstractInputPassBehaviour {
public:
    PassType passType() const override { return PassType::ThroughtPass; }
    std::string_view Name() const override { return "InputThroughtPassBehaviour"; }
};

class InputCrossBehaviour final : public AbstractInputPassBehaviour {
public:
    PassType passType() const override { return PassType::LongPass; }
    std::string_view Name() const override { return "InputCrossBehaviour"; }
};

/// Takes every run of a human-controlled player, so the AI below it never steers him.
class InputBlockRestBehaviour final : public Behaviours::BaseBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "InputBlockRestBehaviour"; }
};

}  // namespace Morwick::MatchEngine::Players::InputBehaviours

namespace Morwick::MatchEngine::Players::Behaviours {

/// A shot at the freest aim point of the goal attacked.
class InputShootBehaviour final : public InputBehaviours::ArmedBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "InputShootBehaviour"; }
    /// The aim of the attempt under way, when one is stored.
    bool HasStoredAim() const { return shootingTarget.has_value(); }

private:
    std::optional<std::pair<Engine::Vector3, float>> shootingTarget;  ///< Aim point and its free angle.
    Engine::Vector3 shootingDir{0.0f};

    bool GiveUp();
};

/// A tackle while the button is held.
class InputTackleBehaviour final : public InputBehaviours::ArmedBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "InputTackleBehaviour"; }
    PlayerController::MovementType MovementType = PlayerController::MovementType::BestHeCanDo;
};

}  // namespace Morwick::MatchEngine::Players::Behaviours
