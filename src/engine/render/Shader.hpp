#pragma once
// Shaders are GLSL ES 3.00 pairs in assets/shaders/ (NAME.vert and NAME.frag, both after common.glsl),
// chosen by name from a material. Values a shader reads are found by uniform name: first the material's
// property of that name, then a global value, then a default (0, or a white picture; a picture whose
// name ends in "RenderTexture" defaults to clear).
#include <memory>
#include <string_view>
#include "engine/math/Math.hpp"

namespace Engine {

class Texture;

class Shader {
public:
    /// A small whole number for a property name, the same for the whole run; materials and globals use it.
    static int PropertyToId(std::string_view name);

    /// Values every shader sees unless its material sets the same name, such as "_BallPosition".
    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalVector(std::string_view name, Vector4 value);
    static void SetGlobalColor(std::string_view name, Color value) { SetGlobalVector(name, value); }
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture);
    static float GetGlobalFloat(std::string_view name, float fallback = 0.0f);
    static Vector4 GetGlobalVector(std::string_view name, Vector4 fallback = Vector4(0.0f));
    static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name);

    /// True when assets/shaders/ has both files of that shader.
    static bool Exists(std::string_view name);
};

}  // namespace Engine
