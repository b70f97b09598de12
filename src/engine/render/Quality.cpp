/*
 * Keeps a fixed table of quality levels and the index of the one in force. `SetLevel` pushes two
 * values out, the grass layers to a global shader value and the anisotropy to the texture
 * registry; the other settings are read from the table through `Current` when needed. The first
 * call to `Level` or `Current` applies the default.
 */
#include "engine/render/Quality.hpp"

#include <algorithm>
#include <array>

#include "engine/render/Shader.hpp"
#include "engine/render/TextureRegistry.hpp"

namespace Engine {

namespace {
constexpr std::array<QualityLevel, 5> levels{{
    {.name = "Very Low",
     .shadows = false,
     .shadowMapSize = 512,
     .shadowDistance = 30.0f,
     .msaaSamples = 0,
     .anisotropy = 1.0f,
     .grassLayers = 2,
     .lodDistance = 12.0f},
    {.name = "Low",
     .shadows = false,
     .shadowMapSize = 1024,
     .shadowDistance = 40.0f,
     .msaaSamples = 0,
     .anisotropy = 1.0f,
     .grassLayers = 6,
     .lodDistance = 20.0f},
    {.name = "Medium",
     .shadows = true,
     .shadowMapSize = 1024,
     .shadowDistance = 45.0f,
     .msaaSamples = 0,
     .anisotropy = 1.0f,
     .grassLayers = 10,
     .lodDistance = 30.0f},
    {.name = "High",
     .shadows = true,
     .shadowMapSize = 2048,
     .shadowDistance = 60.0f,
     .msaaSamples = 0,
     .anisotropy = 1.0f,  // Even 2x made every read of the frame, the grass's explicit levels too, twice as dear.
     .grassLayers = 14,
     .lodDistance = 45.0f},
    {.name = "Ultra",
     .shadows = true,
     .shadowMapSize = 2048,
     .shadowDistance = 80.0f,
     .msaaSamples = 4,
     .anisotropy = 8.0f,
     .grassLayers = 18,
     .lodDistance = 70.0f},
}};
// Negative until a level is first set or asked for.
int current = -1;
}  // namespace

std::span<const QualityLevel> Quality::Levels() { return levels; }

int Quality::Level() {
    // Goes through `SetLevel` rather than assigning 3, so the shaders and textures get the
    // default's values too.
    if (current < 0) SetLevel(3);
    return current;
}

void Quality::SetLevel(int level) {
    // Level 9 becomes 4 and -2 becomes 0, which keeps every later table lookup in range.
    current = std::clamp(level, 0, Count() - 1);
    const QualityLevel& settings = levels[static_cast<size_t>(current)];
    Shader::SetGlobalFloat("_SHADER_LAYER_COUNT", static_cast<float>(settings.grassLayers));
    Detail::TextureRegistry::SetAnisotropy(settings.anisotropy);
}

std::string_view Quality::Name(int level) {
    return levels[static_cast<size_t>(std::clamp(level, 0, Count() - 1))].name;
}

}  // namespace Engine
