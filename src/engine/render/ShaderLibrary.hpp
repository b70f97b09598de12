#pragma once
// Private to the render module: compiled programs by shader name and variant, and where their uniforms are.
#include <cstdint>
#include <string_view>
#include <vector>
#include "engine/math/Math.hpp"
#include "engine/render/Gl.hpp"

namespace Engine::Detail {

/// Uniforms the pipeline itself fills; every other uniform is a material property or a global value.
enum class Std : uint8_t {
    Model,
    NormalMatrix,
    ViewProj,
    CameraPos,
    Bones,
    SunDir,
    SunColor,
    Ambient,
    FogColor,
    FogParams,
    SpotPos,
    SpotDir,
    SpotColor,
    SpotParams,
    SpotCount,
    ShadowMatrix,
    ShadowMap,
    ShadowParams,
    OutputSrgb,
    InvViewProj,
    SkyTop,
    SkyHorizon,
    SkyGround,
    LayerCount,
    Count
};

enum Variant : uint32_t {
    Skinned = 1,
    FullScreen = 2,  ///< Sky drawn as the camera's background.
};

struct ProgramUniform {
    int property = 0;  ///< Shader::PropertyToId of its name.
    GLint location = -1;
    GLenum type = 0;
    bool texture = false;
    bool defaultClear = false;  ///< Unset, it reads as a clear picture rather than white.
    Vector4 fallback{0.0f};     ///< Unset value, from a "// default ..." note after its declaration.
};

struct Program {
    GLuint id = 0;
    GLint std[static_cast<int>(Std::Count)];
    std::vector<ProgramUniform> properties;
    uint64_t passStamp = 0;  ///< The pass whose shared values were last set on it.
    GLint Location(Std which) const { return std[static_cast<int>(which)]; }
};

inline constexpr int MaxBones = 64;
inline constexpr int MaxSpotLights = 4;
inline constexpr int ShadowUnit = 0;  ///< Texture unit of the sun's shadow map; materials use 1 up.

/// The program of `shader` with `variants`, built on first use; null (after one error) when it does not
/// compile. A missing shader falls back to "standard".
Program* GetProgram(std::string_view shader, uint32_t variants);
void ReleasePrograms();

}  // namespace Engine::Detail
