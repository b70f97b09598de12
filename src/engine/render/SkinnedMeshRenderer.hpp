#pragma once
// Draws a mesh bent by bones on the GPU. Each bone is an ordinary transform (a model's node objects), so
// whatever moves them (animators, IK, code) shows in the next drawn frame.
#include <vector>
#include "engine/render/Renderer.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine {

class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    /// By skin joint index, as the mesh's joint indices count them. At most 64.
    std::vector<Ref<Transform>> bones;
    /// One per bone: from the mesh's bind space into the bone's.
    std::vector<Matrix4> inverseBinds;

    Bounds WorldBounds() const override;
    const Mesh* DrawMesh() const override { return mesh.get(); }
    /// The skin matrices already carry each vertex into the world.
    Matrix4 DrawMatrix() const override { return Matrix4(1.0f); }
    std::span<const Vector4> BoneRows() const override { return rows_; }
    void PrepareDraw(Vector3 viewer) override;

private:
    std::vector<Vector4> rows_;
};

}  // namespace Engine
