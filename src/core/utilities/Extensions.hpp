#pragma once
// Small helpers over scene objects.
#include <span>

#include "engine/scene/GameObject.hpp"

namespace Morwick::Utilities::Extensions {

/// Sets every object active or inactive, in order; empty handles are skipped.
inline void SetActive(std::span<const Engine::Ref<Engine::GameObject>> objects, bool value) {
    for (const auto& object : objects) {
        if (object) object->SetActive(value);
    }
}

}  // namespace Morwick::Utilities::Extensions
