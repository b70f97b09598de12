/*
 * Puts loaded models into the scene with something to draw, and merges still pieces to save draw
 * calls. SpawnModel creates the node objects, then adds a renderer for each mesh primitive, plain
 * or skinned, and last pairs near and far versions by node name. GPU meshes are shared between
 * copies of a model through a table that owns nothing. CombineStatic works on any finished
 * hierarchy: it gathers the geometry of its mesh renderers by material and shadow flags, switches
 * the sources off and adds merged objects under the root.
 */
#include "engine/render/SpawnModel.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/ModelInstance.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/ShaderLibrary.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"

namespace Engine {

namespace {

/// A plain colour, no picture, on a shader that multiplies the vertex colour by "_Color" (so the colour can
/// move into the vertices).
bool PaintOnly(const Material& material) {
    if (material.ShaderName() != "standard" && material.ShaderName() != "unlit") return false;
    if (material.IsTransparent()) return false;
    // One texture property of any name rules the material out.
    return std::none_of(material.Properties().begin(), material.Properties().end(),
                        [](const Material::Property& p) { return p.kind == Material::Property::Kind::Texture; });
}

/// Two paint-only materials that would draw alike but for their "_Color".
bool SameButColour(const Material& a, const Material& b) {
    // Both sides must pass PaintOnly, which is why others below can compare plain values and
    // ignore textures.
    if (!PaintOnly(a) || !PaintOnly(b) || a.ShaderName() != b.ShaderName() || a.doubleSided != b.doubleSided ||
        a.castShadows != b.castShadows || a.renderQueue != b.renderQueue || a.depthOffset != b.depthOffset)
        return false;
    const int colour = Shader::PropertyToId("_Color");
    auto others = [&](const Material& m) {
        std::vector<std::pair<int, Vector4>> values;
        for (const Material::Property& p : m.Properties())
            if (p.id != colour) values.emplace_back(p.id, p.value);
        // Properties may have been set in a different order, so they are sorted by id first. One
        // that is set in only one material counts as a difference, even if it equals the shader's
        // default.
        std::sort(values.begin(), values.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        return values;
    };
    return others(a) == others(b);
}

// Weak on both sides: the table keeps neither model nor mesh alive, so a mesh goes when its last
// renderer lets go of it.
struct CachedMesh {
    std::weak_ptr<const ModelData> model;
    std::weak_ptr<Mesh> mesh;
};

using MeshCache = std::map<std::tuple<const ModelData*, int, int>, CachedMesh>;

MeshCache& Cache() {
    static MeshCache cache;
    return cache;
}

/// One GPU mesh per model primitive, however many times the model is placed.
std::shared_ptr<Mesh> MeshOf(const AssetPtr<ModelData>& model, int mesh, int primitive) {
    MeshCache& cache = Cache();
    const MeshCache::key_type key{model.get(), mesh, primitive};
    if (auto found = cache.find(key); found != cache.end()) {
        // An address alone does not identify a model, since a new one can land where a freed one
        // was. The old weak pointer then locks to null, does not equal the new model, and the mesh
        // is made again.
        if (auto alive = found->second.mesh.lock(); alive && found->second.model.lock() == model) return alive;
    }
    // Models go with their scenes and come back at other addresses: forget the gone ones here, or the
    // table (and the blocks its weak pointers keep) grows with every scene that places a model.
    std::erase_if(cache, [](const auto& entry) { return entry.second.model.expired() || entry.second.mesh.expired(); });
    auto made = Mesh::Create(model->meshes[static_cast<size_t>(mesh)].primitives[static_cast<size_t>(primitive)]);
    // Overwrites a stale entry under the same key. The returned pointer is the mesh's only owner
    // until a renderer stores it.
    cache[key] = {model, made};
    return made;
}

// The caller passes a node that has a mesh and a primitive index within it; neither is checked
// here.
void AddRenderer(GameObject& object, const AssetPtr<ModelData>& model, const ModelInstance& instance,
                 const NodeData& node, int primitive) {
    const MeshPrimitiveData& data =
        model->meshes[static_cast<size_t>(node.mesh)].primitives[static_cast<size_t>(primitive)];
    auto material = data.material.empty() ? std::make_shared<Material>() : Material::Load(data.material);
    // Both are needed: a skin on the node and joint indices in the vertices. Otherwise the
    // primitive is drawn as a rigid mesh.
    if (node.skin >= 0 && !data.joints.empty()) {
        const SkinData& skin = model->skins[static_cast<size_t>(node.skin)];
        if (skin.joints.size() > static_cast<size_t>(Detail::MaxBones))
            Log::Warning("{}: a skin of {} bones; only the first {} bend the mesh", node.name, skin.joints.size(),
                         Detail::MaxBones);
        auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
        renderer.mesh = MeshOf(model, node.mesh, primitive);
        // Joints are node indices, and the vertices refer to bones by position in this list, so
        // every joint is added in order, even beyond the limit. SkinnedMeshRenderer::PrepareDraw
        // does the cutting.
        for (int joint : skin.joints) renderer.bones.push_back(instance.nodes[static_cast<size_t>(joint)]);
        // Runs parallel to bones: entry i here belongs to bone i.
        renderer.inverseBinds = skin.inverseBinds;
        renderer.SetSharedMaterial(std::move(material));
        return;
    }
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = MeshOf(model, node.mesh, primitive);
    renderer.SetSharedMaterial(std::move(material));
}

// Pairs nodes by name: "BodyLod" is the far version of "Body". Has to run after the renderers
// exist, since it only marks what it finds.
void AssignLods(const ModelData& model, const ModelInstance& instance) {
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const std::string& name = model.nodes[i].name;
        if (!name.ends_with("Lod") || model.nodes[i].mesh < 0) continue;
        const int near = model.FindNode(std::string_view(name).substr(0, name.size() - 3));
        // A far mesh with no partner stays unmarked and keeps its renderer's initial lod.
        if (near < 0) continue;
        std::vector<Renderer*> renderers;
        instance.nodes[i]->Owner().GetComponentsInChildren(renderers, true);
        // The shadow pass skips renderers marked Near and relies on the Far ones to cast for both,
        // so the two marks belong together.
        for (Renderer* renderer : renderers) renderer->lod = Renderer::Lod::Far;
        renderers.clear();
        instance.nodes[static_cast<size_t>(near)]->Owner().GetComponents(renderers);
        for (Renderer* renderer : renderers) renderer->lod = Renderer::Lod::Near;
    }
}

}  // namespace

// May include meshes already gone: dead entries are dropped only when MeshOf has to make a new
// mesh.
size_t SpawnedMeshCount() { return Cache().size(); }

GameObject& SpawnModel(AssetPtr<ModelData> model, std::string name, Transform* parent) {
    // Makes all node objects before any renderer is added, because a skin may name joints that
    // come later in the node list.
    GameObject& root = InstantiateModel(model, std::move(name), parent);
    const auto& instance = *root.GetComponent<ModelInstance>();
    // The instance's nodes are in the same order as the model's, so one index serves both.
    for (size_t i = 0; i < model->nodes.size(); ++i) {
        const NodeData& node = model->nodes[i];
        if (node.mesh < 0) continue;
        GameObject& object = instance.nodes[i]->Owner();
        const auto& primitives = model->meshes[static_cast<size_t>(node.mesh)].primitives;
        for (size_t p = 0; p < primitives.size(); ++p) {
            // A node draws its first primitive itself; further ones sit on children of their own.
            GameObject& holder =
                p == 0 ? object : GameObject::Create(node.name + "_" + std::to_string(p), &object.GetTransform());
            AddRenderer(holder, model, instance, node, static_cast<int>(p));
        }
    }
    AssignLods(*model, instance);
    return root;
}

// Bakes each piece's place relative to the root, so the root may still move but the pieces may
// not. Returns the number of visible merged meshes, without the shadow one; 0 when nothing
// qualified.
int CombineStatic(GameObject& root) {
    std::vector<MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers);
    // Merged vertices are stored in the root's space because the merged objects become its
    // children.
    const Matrix4 toRoot = root.GetTransform().WorldToLocal();
    // One mesh per material and shadow setting, so a piece that casts no shadow keeps casting none.
    // Plain colours that differ in nothing else share one material too, their colours in the vertices.
    struct Group {
        std::shared_ptr<Material> material;
        bool castShadows = true;
        bool receiveShadows = true;
        MeshPrimitiveData data;
        bool painted = false;  ///< The material's colour is in the vertices, and the material is a white copy.
    };
    std::vector<Group> groups;
    for (MeshRenderer* renderer : renderers) {
        if (!renderer->Enabled() || !renderer->mesh || !renderer->SharedMaterial() || renderer->mesh->Skinned())
            continue;
        const Material& material = *renderer->SharedMaterial();
        // A painted group holds a white copy that no renderer uses, so it is matched by its
        // properties. Other groups match only on the very same material object: two textured
        // materials with equal values stay apart.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& entry) {
            const bool alike =
                entry.painted ? SameButColour(*entry.material, material) : entry.material == renderer->SharedMaterial();
            return alike && entry.castShadows == renderer->castShadows &&
                   entry.receiveShadows == renderer->receiveShadows;
        });
        if (group == groups.end()) {
            const bool painted = PaintOnly(material);
            std::shared_ptr<Material> shared = renderer->SharedMaterial();
            if (painted) {
                // The original may be in use elsewhere, so a copy is turned white. White leaves
                // the vertex colours as they are when the shader multiplies by "_Color".
                shared = material.Clone();
                shared->SetColor(Color(1.0f));
            }
            groups.push_back({std::move(shared), renderer->castShadows, renderer->receiveShadows, {}, painted});
            // Adding to the vector may move its elements, so the iterator is taken afresh.
            group = groups.end() - 1;
        }
        // Marks where this piece's vertices begin, so that pieces added earlier are not tinted a
        // second time.
        const size_t first = group->data.positions.size();
        Meshes::Append(group->data, renderer->mesh->Data(), toRoot * renderer->GetTransform().LocalToWorld());
        if (group->painted) {
            const Color colour = material.GetColor();
            // Multiplies, so colours already in the mesh survive: a vertex grey of 0.5 under pure
            // red becomes (0.5, 0, 0).
            for (size_t i = first; i < group->data.colors.size(); ++i) group->data.colors[i] *= colour;
        }
        // The sources are only switched off; their objects and other components remain.
        renderer->SetEnabled(false);
    }
    // The shadow map reads depth alone, so every opaque caster can be one mesh.
    MeshPrimitiveData casters;
    std::shared_ptr<Material> casterMaterial;
    for (Group& group : groups) {
        // Runs before the loop that makes the merged objects, because that loop moves the group
        // data away and reads the flag changed here.
        if (!group.castShadows || !group.material->castShadows || group.material->IsTransparent()) continue;
        // The group's data is already in the root's space, hence the identity matrix.
        Meshes::Append(casters, group.data, Matrix4(1.0f));
        // The shared caster mesh now casts for this group; with the flag left on, its geometry
        // would be drawn into the shadow map twice.
        group.castShadows = false;
        // Any group that got this far has an opaque material with casting on, which ShadowMap's
        // DrawCasters requires, so the first one serves.
        if (!casterMaterial) casterMaterial = group.material;
    }
    int made = 0;
    for (Group& group : groups) {
        group.data.material = group.material->Name();
        GameObject& merged = GameObject::Create("Combined " + std::to_string(made++), &root.GetTransform());
        // The camera's culling mask is tested against the owner's layer, so merged pieces follow
        // the root's layer, whatever their own was.
        merged.SetLayer(root.Layer());
        auto& renderer = merged.AddComponent<MeshRenderer>();
        renderer.mesh = Mesh::Create(std::move(group.data));
        renderer.SetSharedMaterial(group.material);
        renderer.castShadows = group.castShadows;
        renderer.receiveShadows = group.receiveShadows;
    }
    if (casterMaterial) {
        GameObject& shadows = GameObject::Create("Combined shadows", &root.GetTransform());
        shadows.SetLayer(root.Layer());
        auto& renderer = shadows.AddComponent<MeshRenderer>();
        renderer.mesh = Mesh::Create(std::move(casters));
        renderer.SetSharedMaterial(std::move(casterMaterial));
        renderer.onlyShadows = true;
    }
    return made;
}

}  // namespace Engine
