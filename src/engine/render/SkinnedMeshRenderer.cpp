#include "engine/render/SkinnedMeshRenderer.hpp"

#include <algorithm>

#include "engine/render/ShaderLibrary.hpp"

namespace Engine {

namespace {
// Bones sit inside the flesh: pad their box by about a limb's thickness.
constexpr float BoundsPadding = 0.3f;
}  // namespace

void SkinnedMeshRenderer::PrepareDraw(Vector3) {
    const size_t count = std::min({bones.size(), inverseBinds.size(), static_cast<size_t>(Detail::MaxBones)});
    rows_.resize(count * 3);
    for (size_t i = 0; i < count; ++i) {
        const Transform* bone = bones[i].Get();
        const Matrix4 skin = bone ? bone->LocalToWorld() * inverseBinds[i] : Matrix4(1.0f);
        // Rows of the 3x4 affine part: three vec4 per bone keeps the uniform count within phones' limits.
        const Matrix4 rows = glm::transpose(skin);
        rows_[i * 3 + 0] = rows[0];
        rows_[i * 3 + 1] = rows[1];
        rows_[i * 3 + 2] = rows[2];
    }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds bounds;
    bool any = false;
    for (const auto& ref : bones) {
        const Transform* bone = ref.Get();
        if (!bone) continue;
        const Vector3 p = bone->Position();
        if (!any) bounds = {p, p};
        bounds.Encapsulate(p);
        any = true;
    }
    if (!any) {
        const Vector3 p = GetTransform().Position();
        return mesh ? mesh->LocalBounds().Transformed(GetTransform().LocalToWorld()) : Bounds{p, p};
    }
    bounds.min -= Vector3(BoundsPadding);
    bounds.max += Vector3(BoundsPadding);
    return bounds;
}

}  // namespace Engine
