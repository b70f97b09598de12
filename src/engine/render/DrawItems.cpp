// Small rigid meshes that share a material and follow one another in a pass (contact shadows, marks on
// the grass) are drawn as one: their vertices are moved into the world on the processor, which costs far
// less than a draw each on a software rasteriser. The order of the triangles stays as it was.
#include <glm/gtc/matrix_inverse.hpp>
#include <memory>
#include <vector>

#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Pipeline.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/ShaderLibrary.hpp"

namespace Engine::Detail {

namespace {

constexpr size_t MostVertices = 16;  ///< A mesh this small is merged; a quad has four.

/// Merged meshes of the current pass, kept with their storage so a frame allocates nothing once warm.
std::vector<std::shared_ptr<Mesh>> pool;
size_t used = 0;
uint64_t poolPass = 0;

bool Batchable(const DrawItem& item) {
    const Mesh* mesh = item.renderer->DrawMesh();
    if (!mesh || mesh->Skinned() || mesh->IndexCount() == 0 || mesh->Data().positions.size() > MostVertices)
        return false;
    // Layered shaders draw instances of the renderer's own mesh; a mirrored one would turn its faces.
    return item.program && item.program->Location(Std::LayerCount) < 0 &&
           glm::determinant(glm::mat3(item.renderer->DrawMatrix())) > 0.0f;
}

bool SameBatch(const DrawItem& a, const DrawItem& b) {
    return a.material == b.material && a.program == b.program &&
           a.renderer->receiveShadows == b.renderer->receiveShadows;
}

// Room a merged mesh starts with: every run of a frame fits, so refilling it allocates nothing.
constexpr size_t ReservedVertices = 1024;
constexpr size_t ReservedIndices = 1536;

Mesh& NextMesh() {
    if (used == pool.size()) {
        MeshPrimitiveData room;
        room.positions.reserve(ReservedVertices);
        room.normals.reserve(ReservedVertices);
        room.uv0.reserve(ReservedVertices);
        room.uv1.reserve(ReservedVertices);
        room.colors.reserve(ReservedVertices);
        room.indices.reserve(ReservedIndices);
        pool.push_back(Mesh::Create(std::move(room)));
    }
    return *pool[used++];
}

bool Tinted(const DrawItem& item) { return item.renderer->vertexTint != Color(1.0f); }

void Append(MeshPrimitiveData& into, const Renderer& renderer) {
    const MeshPrimitiveData& from = renderer.DrawMesh()->Data();
    const Color tint = renderer.vertexTint;
    const Matrix4 model = renderer.DrawMatrix();
    const glm::mat3 normals = glm::inverseTranspose(glm::mat3(model));
    const auto base = static_cast<uint32_t>(into.positions.size());
    const size_t count = from.positions.size();
    for (size_t i = 0; i < count; ++i) {
        into.positions.push_back(Vector3(model * Vector4(from.positions[i], 1.0f)));
        into.normals.push_back(glm::normalize(normals * from.normals[i]));
        into.uv0.push_back(from.uv0.size() == count ? from.uv0[i] : Vector2(0.0f));
        into.uv1.push_back(from.uv1.size() == count ? from.uv1[i] : Vector2(0.0f));
        into.colors.push_back((from.colors.size() == count ? from.colors[i] : Color(1.0f)) * tint);
    }
    for (const uint32_t index : from.indices) into.indices.push_back(base + index);
}

void DrawMerged(const PassState& pass, std::span<const DrawItem> run) {
    Mesh& merged = NextMesh();
    MeshPrimitiveData& data = merged.EditData();
    data.positions.clear();
    data.normals.clear();
    data.uv0.clear();
    data.uv1.clear();
    data.colors.clear();
    data.indices.clear();
    for (const DrawItem& item : run) Append(data, *item.renderer);
    merged.Apply();
    DrawMesh(pass, {merged, Matrix4(1.0f), {}, run.front().renderer->receiveShadows}, *run.front().material, false);
}

}  // namespace

void ReleaseMergedMeshes() {
    pool.clear();
    used = 0;
}

void DrawItems(const PassState& pass, std::span<const DrawItem> items) {
    if (pass.stamp != poolPass) {
        poolPass = pass.stamp;
        used = 0;
    }
    for (size_t i = 0; i < items.size();) {
        size_t end = i + 1;
        if (Batchable(items[i])) {
            while (end < items.size() && SameBatch(items[i], items[end]) && Batchable(items[end])) ++end;
        }
        // A tinted mesh carries its tint in the merged vertices, even alone.
        if (end - i > 1 || (Batchable(items[i]) && Tinted(items[i]))) {
            DrawMerged(pass, items.subspan(i, end - i));
        } else {
            DrawRenderer(pass, *items[i].renderer, *items[i].material, false);
        }
        i = end;
    }
}

}  // namespace Engine::Detail
