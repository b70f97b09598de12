#pragma once
// Private to the render module: drawing cameras, the sun's shadow map and the frame's order.
#include <cstdint>
#include <span>
#include "engine/math/Math.hpp"
#include "engine/render/Graphics.hpp"

namespace Engine {
class Camera;
class Material;
class Mesh;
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

/// A mesh as one draw sees it: where it stands and, when skinned, its bones.
struct MeshDraw {
    const Mesh& mesh;
    Matrix4 model{1.0f};
    std::span<const Vector4> bones;  ///< Three rows a bone; empty for a rigid mesh.
    bool receiveShadows = true;
};

/// One renderer as a camera's pass draws it.
struct DrawItem {
    Renderer* renderer;
    const Material* material;
    const struct Program* program;
    float distance;
    uint32_t order;  ///< Place in the renderer list: the last key, so a plain sort is stable and allocates nothing.
};

/// Draws `items` in their order; runs of small rigid meshes that share a material go as one draw.
void DrawItems(const PassState& pass, std::span<const DrawItem> items);
/// Frees the merged meshes' GL objects, before the context goes.
void ReleaseMergedMeshes();

/// Draws one renderer with one material under `pass`. Used by the camera and shadow passes.
void DrawRenderer(const PassState& pass, Renderer& renderer, const Material& material, bool skipMaterial);
void DrawMesh(const PassState& pass, const MeshDraw& draw, const Material& material, bool skipMaterial);
/// Sets the program's shared values for `pass` if they are not set yet.
void BindPassValues(struct Program& program, const PassState& pass);
void ResetDrawCache();

}  // namespace Engine::Detail
