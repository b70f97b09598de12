/*
 * Keeps a list of texture names and one shared anisotropy level: Add gives a newcomer the current
 * level, and SetAnisotropy passes a changed one to the whole list.
 */
#include "engine/render/TextureRegistry.hpp"

#include <algorithm>
#include <vector>

#include "engine/render/Gl.hpp"

namespace Engine::Detail::TextureRegistry {

namespace {
std::vector<uint32_t>& Ids() {
    static std::vector<uint32_t> ids;
    return ids;
}
float anisotropy = 1.0f;

void Apply(uint32_t id) {
    if (Gl::MaxAnisotropy() <= 1.0f) return;
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::min(anisotropy, Gl::MaxAnisotropy()));
}
}  // namespace

void Add(uint32_t id) {
    Ids().push_back(id);
    if (anisotropy > 1.0f) Apply(id);
}

void Remove(uint32_t id) { std::erase(Ids(), id); }

void Clear() { Ids().clear(); }

void SetAnisotropy(float level) {
    level = std::max(level, 1.0f);
    if (level == anisotropy) return;
    anisotropy = level;
    // The level is stored before this test, so one set without a context still reaches textures
    // added later.
    if (!Gl::HasContext()) return;
    for (uint32_t id : Ids()) Apply(id);
}

}  // namespace Engine::Detail::TextureRegistry
