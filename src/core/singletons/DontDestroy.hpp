#pragma once
// Marks its own object to outlive the replacement of its scene.
#include "engine/scene/GameObject.hpp"

namespace Morwick::Utilities {

class DontDestroy : public Engine::Component {
public:
    void Awake() override { Owner().DontDestroyOnLoad(); }
};

}  // namespace Morwick::Utilities
