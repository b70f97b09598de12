#pragma once
// Flat, textured quads drawn over the scene: what the interface module draws, batched by texture and clip.
//
// The renderer draws every camera's scene, then calls the interface passes in order of `order`; a pass
// opens lists and adds quads to them. Lists are drawn in the order they are opened, and quads in the order
// added, with alpha blending and no depth test unless a list asks for it.
#include <array>
#include <functional>
#include <optional>
#include "engine/math/Math.hpp"

namespace Engine {

class Texture;
class RenderTexture;

struct InterfaceVertex {
    Vector3 position;  ///< In the list's space (pixels from the bottom left for the screen).
    Vector2 uv;        ///< (0, 0) is the texture's top left.
    Color color;       ///< Linear, straight alpha; multiplies the texture.
};

/// A scissor rectangle in target pixels from the bottom left.
struct ClipRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class InterfaceBatch {
public:
    /// Adds a pass run on every drawn frame; lower orders run first. Returns an id for `RemovePass`.
    static int AddPass(int order, std::function<void()> pass);
    static void RemovePass(int id);

    /// Starts a list whose positions `toClip` takes to clip space. The screen's is an orthographic matrix
    /// over the screen's pixels; a canvas in the world uses the camera's view-projection times its own matrix.
    static void BeginList(const Matrix4& toClip, bool depthTest = false);
    /// Corners in order: bottom left, bottom right, top right, top left. Null texture means plain colour.
    static void AddQuad(const std::array<InterfaceVertex, 4>& corners, const Texture* texture,
                        const std::optional<ClipRect>& clip = std::nullopt);

    /// Draws what `submit` adds straight into `target`, now, after clearing it to `clear`. Without a GL
    /// context it does nothing.
    static void RenderInto(RenderTexture& target, Color clear, const std::function<void()>& submit);

    /// Quads and draw calls of the last frame, for the bench.
    static int LastQuadCount();
};

}  // namespace Engine
