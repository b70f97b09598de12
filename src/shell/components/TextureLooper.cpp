/*
 * Adds up frame time and hands the next texture to a callback.
 */
#include "shell/components/TextureLooper.hpp"

#include "engine/scene/Time.hpp"

namespace Morwick::Shell {

void TextureLooper::Update() {
    if (textures.empty() || !material) return;
    timer += Engine::Time::DeltaTime();
    if (timer < interval) return;
    timer = 0.0f;
    // With three textures the index runs 1, 2, 0, 1.
    currentIndex = (currentIndex + 1) % static_cast<int>(textures.size());
    material(textures[static_cast<size_t>(currentIndex)]);
}

}  // namespace Morwick::Shell
