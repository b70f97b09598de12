#pragma once
// Private to the render module: the GL names of trilinear textures, so a quality change can reset their
// anisotropic filtering.
#include <cstdint>

namespace Engine::Detail::TextureRegistry {

void Add(uint32_t id);
void Remove(uint32_t id);
/// Applies `level` (1 is off) to every registered texture and to those made later.
void SetAnisotropy(float level);
/// Forgets every name, when the context that made them goes.
void Clear();

}  // namespace Engine::Detail::TextureRegistry
