#pragma once
// The body's animator front: every parameter by `PlayerAnimatorVariable`, guarded while the body is
// inactive (setters do nothing, getters give 0 or false). Implemented with the body component.
#include <span>
#include <string_view>

#include "engine/math/Math.hpp"
#include "match/players/controller/PlayerAnimatorVariable.hpp"

namespace Morwick::MatchEngine::Graphics {
class IKController;
}

namespace Morwick::MatchEngine::Players::PlayerController {

class PlayerAnimator {
public:
    virtual ~PlayerAnimator() = default;
    virtual void SetTrigger(PlayerAnimatorVariable variable) = 0;
    virtual void SetFloat(PlayerAnimatorVariable variable, float value) = 0;
    virtual void SetBool(PlayerAnimatorVariable variable, bool value) = 0;
    virtual float GetFloat(PlayerAnimatorVariable variable) const = 0;
    virtual bool GetBool(PlayerAnimatorVariable variable) const = 0;
    virtual void SetLayerWeight(int layerIndex, float value) = 0;
    /// Cuts to the named state of the base layer ("Celebrate1".."Celebrate5", "NormalLocomotion"); an
    /// unknown name logs a warning and changes nothing.
    virtual void Play(std::string_view stateName) = 0;
    virtual void SetAnimatorSpeed(float speed) = 0;
    virtual void SetAnimator(bool enabled) = 0;
    virtual void SetLook(float deltaTime, Engine::Vector3 worldPosition, float weight) = 0;
    virtual bool IsCurrentClipBlocker(std::span<const PlayerAnimatorVariable> blockers) const = 0;
    /// The keeper's hands on a held ball; none on a body without them.
    virtual Graphics::IKController* GKIKController() const = 0;
};

}  // namespace Morwick::MatchEngine::Players::PlayerController
