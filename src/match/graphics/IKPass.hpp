#pragma once
// Several components of one model set look-at and hand goals in its animator's IK pass: each adds its
// own step after those already there. A step runs once a frame (on the first layer's pass) and ends with
// the component that added it.
#include <functional>

#include "engine/animation/Animator.hpp"
#include "engine/scene/Component.hpp"

namespace Morwick::MatchEngine::Graphics {

inline void AddIKPass(Engine::Animator& animator, Engine::Component& owner,
                      std::function<void(Engine::Animator&)> step) {
    Engine::Ref<Engine::Component> alive(&owner);
    animator.onIKPass = [before = std::move(animator.onIKPass), alive, step = std::move(step)](Engine::Animator& model,
                                                                                               int layer) {
        if (before) before(model, layer);
        if (layer == 0 && alive && alive->IsActiveAndEnabled()) step(model);
    };
}

}  // namespace Morwick::MatchEngine::Graphics
