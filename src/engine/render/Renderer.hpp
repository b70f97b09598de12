#pragma once
// What draws something: the base of mesh, skinned, line, trail and particle renderers. A renderer draws
// while it is enabled and its object active, on cameras whose culling mask has its object's layer.
#include <memory>
#include <span>
#include <vector>
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {

class Renderer : public Component {
public:
    /// Which distance a renderer shows at: `Near` ones within the quality level's LOD distance of the
    /// camera, `Far` ones beyond it.
    enum class Lod : uint8_t { Always, Near, Far };

    /// The material as given; changing it changes every renderer that shares it.
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own material: the shared one is copied the first time, and the copy kept after.
    Material& GetMaterial();
    /// Makes `material` this renderer's own: later `GetMaterial` calls change it rather than a copy.
    void SetMaterial(std::shared_ptr<Material> material);
    bool HasOwnMaterial() const { return ownsMaterial_; }

    bool castShadows = true;
    bool receiveShadows = true;
    /// Drawn into the sun's shadow map alone and never seen: the one caster that stands in for merged
    /// scenery, whose pieces then cast nothing themselves.
    bool onlyShadows = false;
    /// Multiplies the vertex colours of a small rigid mesh (up to 16 vertices: contact shadows, marks),
    /// which is always drawn merged with its neighbours. Unlike a material value it keeps a shared
    /// material shared, so a few dozen such renderers still make one draw. Other meshes ignore it.
    Color vertexTint{1.0f};
    Lod lod = Lod::Always;

    /// World-space box for culling.
    virtual Bounds WorldBounds() const = 0;

    // For the render module.
    virtual const Mesh* DrawMesh() const = 0;
    virtual Matrix4 DrawMatrix() const;
    /// Three rows of each bone's skin matrix, for skinned meshes; empty for rigid ones.
    virtual std::span<const Vector4> BoneRows() const { return {}; }
    /// Called once per drawn frame before any camera draws; dynamic renderers rebuild their mesh here,
    /// facing `viewer` (the main camera's position).
    virtual void PrepareDraw(Vector3 viewer) { (void)viewer; }
    static const std::vector<Renderer*>& All();

    void OnEnable() final;
    void OnDisable() final;

protected:
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

/// Draws a rigid mesh at its object's transform.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    Bounds WorldBounds() const override;
    const Mesh* DrawMesh() const override { return mesh.get(); }
};

}  // namespace Engine
