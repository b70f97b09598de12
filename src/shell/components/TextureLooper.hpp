#pragma once
// A slideshow on a material (the advertising boards): every `interval` seconds of game time the next
// picture. The material's own picture stands until the first interval has passed; paused time stops it.
#include <functional>
#include <memory>
#include <vector>
#include "engine/scene/Component.hpp"

namespace Engine {
class Texture;
}

namespace Morwick::Shell {

class TextureLooper : public Engine::Component {
public:
    /// Sets the main picture of the material that the boards share.
    std::function<void(const std::shared_ptr<Engine::Texture>&)> material;
    std::vector<std::shared_ptr<Engine::Texture>> textures;
    float interval = 1.0f;  ///< Seconds of game time.
    int currentIndex = 0;
    float timer = 0.0f;

    void Update() override;
};

}  // namespace Morwick::Shell
