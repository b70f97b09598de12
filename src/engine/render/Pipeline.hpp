#pragma once
// Private to the render module: drawing cameras, the sun's shadow map and the frame's order.
#include <cstdint>
#include "engine/math/Math.hpp"
#include "engine/render/Graphics.hpp"

namespace Engine {
class Camera;
class Material;
class Renderer;
}  // namespace Engine

namespace Engine::Detail {

struct ShadowState {
    bool active = false;
    Matrix4 worldToShadow{1.0f};  ///< World to the shadow map's 0..1 texture and depth.
    Matrix4 lightViewProjection{1.0f};
    float strength = 1.0f;
    float texel = 1.0f / 1024.0f;
    uint32_t texture = 0;
};

/// Everything a pass shares between its draws.
struct PassState {
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Matrix4 viewProjection{1.0f};
    Vector3 cameraPosition{0.0f};
    bool flipY = false;  ///< Into a texture: rows from the top, as every texture is kept.
    bool outputSrgb = true;
    bool shadowPass = false;
    float lodDistance = 30.0f;
    uint64_t stamp = 0;
};

namespace Pipeline {
void RenderFrame();
void RenderCamera(Camera& camera);
FrameStats& Stats();
const FrameStats& LastStats();
const ShadowState& Shadow();
void ReleaseDeviceObjects();
/// Texture names for unset pictures.
uint32_t WhiteTexture();
uint32_t ClearTexture();
uint64_t NextStamp();
}  // namespace Pipeline

/// Draws one renderer with one material under `pass`. Used by the camera and shadow passes.
void DrawRenderer(const PassState& pass, Renderer& renderer, const Material& material, bool skipMaterial);
/// Sets the program's shared values for `pass` if they are not set yet.
void BindPassValues(struct Program& program, const PassState& pass);
void ResetDrawCache();

}  // namespace Engine::Detail
