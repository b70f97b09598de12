#pragma once
// Thickens or thins a few bones of the player model by the player's build, on top of the body's overall
// scale. The bones, their scale axes and the effect curve come from the body template.
#include <vector>

#include "engine/math/Curve.hpp"
#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Transform.hpp"

namespace Morwick::MatchEngine::Players::PlayerController {

class PlayerWeight : public Engine::Component {
public:
    struct BoneWeight {
        Engine::Ref<Engine::Transform> bone;
        Engine::Vector3 defaultScale{1.0f};       ///< The bone's local scale at no effect.
        Engine::Vector3 scaleAxisByWeight{0.0f};  ///< Which axes grow with the effect.
        float scaleMod = 1.0f;                    ///< Share of the effect this bone takes.
    };

    Engine::KeyframeCurve weightEffectCurve;  ///< Build value to effect, about -1 (slight) to 1 (heavy).
    float weightEffect = 1.0f;                ///< Scales the whole effect.
    std::vector<BoneWeight> boneWeights;
    bool updateIt = false;  ///< Set to apply `target` again on the next frame (after tuning by hand).
    float target = 0.0f;    ///< The last build value given.

    /// Every bone gets defaultScale + scaleAxisByWeight × scaleMod × curve(weight) × weightEffect.
    void SetWeight(float weight);
    /// The effect `SetWeight` applies for `weight`.
    float Effect(float weight) const { return weightEffectCurve.Evaluate(weight) * weightEffect; }

    void Update() override;
};

}  // namespace Morwick::MatchEngine::Players::PlayerController
