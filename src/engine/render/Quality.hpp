#pragma once
// Five graphics quality levels, 0 (cheapest) to 4. On a software rasteriser at 1280x720 the sun's shadow
// map costs 20 to 30 ms a frame, 4x multisampling 45 and anisotropic filtering 80, so they come in late:
// anisotropy only at the top level, where it more than doubled the cost of drawing open play.
#include <span>
#include <string_view>

namespace Engine {

struct QualityLevel {
    std::string_view name;
    bool shadows = false;          ///< The sun's shadow map.
    int shadowMapSize = 1024;      ///< Pixels a side.
    float shadowDistance = 50.0f;  ///< Metres from the camera that the shadow map covers.
    int msaaSamples = 0;           ///< 0 draws straight to the screen.
    float anisotropy = 1.0f;       ///< 1 is plain trilinear filtering.
    int grassLayers = 2;           ///< Shells of the grass shader; also the global "_SHADER_LAYER_COUNT".
    float lodDistance = 30.0f;     ///< Metres: `Lod::Near` renderers show within it, `Lod::Far` beyond.
};

class Quality {
public:
    static std::span<const QualityLevel> Levels();
    static int Count() { return static_cast<int>(Levels().size()); }
    /// The level in force (3 until set).
    static int Level();
    static const QualityLevel& Current() { return Levels()[static_cast<size_t>(Level())]; }
    /// Takes effect from the next drawn frame; a level out of range is clamped to 0..4.
    static void SetLevel(int level);
    static std::string_view Name(int level);
};

}  // namespace Engine
