#pragma once
// Starts loading its scene when its object starts, without waiting for it.
#include <string>

#include "engine/scene/Component.hpp"

namespace Morwick::Loaders {

class DefaultSceneLoader : public Engine::Component {
public:
    std::string defaultSceneAsset;  ///< Name of the scene to load.

    void Start() override;
};

}  // namespace Morwick::Loaders
