/*
 * Turns one build value into bone scales, each computed from the stored default scale rather than
 * the current one, so repeated calls do not add up.
 */
#include "match/players/controller/PlayerWeight.hpp"

#include "engine/log/Log.hpp"

namespace Morwick::MatchEngine::Players::PlayerController {

void PlayerWeight::SetWeight(float weight) {
    const float effect = Effect(weight);
    target = weight;
    Engine::Log::Debug("[PlayerWeight] effect {0}", effect);
    for (const BoneWeight& entry : boneWeights) {
        if (entry.bone)
            entry.bone->SetLocalScale(entry.defaultScale + entry.scaleAxisByWeight * entry.scaleMod * effect);
    }
}

void PlayerWeight::Update() {
    if (!updateIt) return;
    // Cleared before the work, so one request gives one pass.
    updateIt = false;
    SetWeight(target);
}

}  // namespace Morwick::MatchEngine::Players::PlayerController
