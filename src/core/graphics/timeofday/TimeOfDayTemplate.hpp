#pragma once
// How the stadium is lit at one time of day: one entry per graphics quality level 0 to 4, and the sky.
//
// The file TimeOfDay/NAME.json holds {"sky": {...}, "entries": [five entries]}. An entry may leave keys
// out: they keep the previous entry's values, so a cheaper level lists only what it changes. Colours are
// linear [r, g, b(, a)] or "#rrggbb" sRGB; angles are degrees.
#include <array>
#include <memory>
#include <string>

#include "engine/assets/Assets.hpp"
#include "engine/math/Math.hpp"

namespace Engine {
class JsonNode;
}

namespace Morwick::Graphics::TimeOfDay {

class TimeOfDayTemplate {
public:
    static constexpr int ENTRY_COUNT = 5;  ///< One per quality level.

    struct TemplateEntry {
        Engine::Color AmbientColor{0.35f, 0.38f, 0.45f, 1.0f};  ///< Light that reaches everything.
        Engine::Color FogColor{0.6f, 0.7f, 0.8f, 1.0f};
        float FogStart = 60.0f;  ///< Metres from the camera.
        float FogEnd = 300.0f;   ///< Metres; at or below `FogStart` there is no fog.
        float LightIntensity = 1.0f;
        Engine::Color LightColor{1.0f};
        float ShadowStrength = 1.0f;      ///< 0 leaves shadowed places lit, 1 leaves them to the ambient light.
        float SpotLightIntensity = 0.0f;  ///< Every floodlight; 0 leaves them dark.
        Engine::Vector3 LightRotation{50.0f, 30.0f, 0.0f};  ///< The sun's Euler angles: pitch down, yaw, roll.
        float PlayerFakeShadowPower = 1.0f;                 ///< Strength of the players' drawn shadows.
    };

    /// The sky dome's look: which of the sky material's pictures shows, and the colours of the sky shader.
    struct Sky {
        std::string texture =
            "_Afternoon";  ///< A texture property of the sky material: `_Morning`, `_Afternoon`, `_Night`.
        Engine::Color top{0.16f, 0.32f, 0.62f, 1.0f};
        Engine::Color horizon{0.62f, 0.72f, 0.84f, 1.0f};
        Engine::Color ground{0.22f, 0.22f, 0.24f, 1.0f};
    };

    std::array<TemplateEntry, ENTRY_COUNT> entries{};
    Sky sky;

    /// Reads a template; a missing or malformed key is a data error naming the file and the key, and an
    /// entry count other than five gives one error and null.
    static std::shared_ptr<TimeOfDayTemplate> Read(const Engine::JsonNode& root);
};

}  // namespace Morwick::Graphics::TimeOfDay

template <>
struct Engine::AssetReader<Morwick::Graphics::TimeOfDay::TimeOfDayTemplate> {
    static constexpr std::string_view extensions[] = {".json"};
    static std::shared_ptr<Morwick::Graphics::TimeOfDay::TimeOfDayTemplate> Read(const AssetFile& file);
};
