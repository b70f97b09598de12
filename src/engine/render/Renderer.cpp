/*
 * Keeps the list of enabled renderers that the passes walk, and each renderer's choice between a
 * shared material and its own. Enabling appends and disabling erases in place, so the list stays
 * in enabling order and must not change while someone walks it.
 */
#include "engine/render/Renderer.hpp"

#include <algorithm>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine {

namespace {
std::vector<Renderer*>& EnabledList() {
    static std::vector<Renderer*> list;
    return list;
}
}  // namespace

const std::vector<Renderer*>& Renderer::All() { return EnabledList(); }

void Renderer::OnEnable() {
    EnabledList().push_back(this);
    OnRendererEnable();
}

void Renderer::OnDisable() {
    std::erase(EnabledList(), this);
    OnRendererDisable();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

// Copies at most once per shared material: `ownsMaterial_` stays set until `SetSharedMaterial`
// clears it. Without a material it starts from a default one.
Material& Renderer::GetMaterial() {
    if (!material_) material_ = std::make_shared<Material>();
    if (!ownsMaterial_) {
        material_ = material_->Clone();
        ownsMaterial_ = true;
    }
    return *material_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Null is not owned, so the next `GetMaterial` makes a default.
    ownsMaterial_ = material_ != nullptr;
}

Matrix4 Renderer::DrawMatrix() const { return GetTransform().LocalToWorld(); }

Bounds MeshRenderer::WorldBounds() const {
    // Without a mesh the box shrinks to the object's position.
    if (!mesh) return {GetTransform().Position(), GetTransform().Position()};
    return mesh->LocalBounds().Transformed(GetTransform().LocalToWorld());
}

}  // namespace Engine
