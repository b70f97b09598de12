/*
 * Builds a seven-bone figure in memory, with no model file behind it. A table of rest positions
 * yields the node tree and the matching skin, then primitive shapes are merged into a single mesh,
 * with each vertex following one bone. The bone numbers tie it together: they index the table, the
 * model's nodes and the skin's joints alike, so the bone nodes must be added first and in that
 * order.
 */
#include "engine/render/FigureModel.hpp"

#include "engine/render/Mesh.hpp"

namespace Engine::Test {

namespace {

// The order must match the rows of `bones`; BoneCount stays last because it sizes that table and
// ends the loop over it.
enum Bone { Hips, Spine, Head, LeftArm, RightArm, LeftHand, RightHand, BoneCount };

struct BoneSpec {
    const char* name;
    // Index of the parent's row, or -1 for the root.
    int parent;
    Vector3 at;  // Rest position in the figure's space.
};
const BoneSpec bones[BoneCount] = {
    {"Hips", -1, {0, 0.95f, 0}},
    {"Spine", Hips, {0, 1.15f, 0}},
    {"Head", Spine, {0, 1.55f, 0}},
    {"LeftArm", Spine, {-0.24f, 1.42f, 0}},
    {"RightArm", Spine, {0.24f, 1.42f, 0}},
    {"LeftHand", LeftArm, {-0.26f, 0.82f, 0}},
    {"RightHand", RightArm, {0.26f, 0.82f, 0}},
};

/// Adds `part` bound wholly to `bone`, painted `paint` (red kit, green skin, blue boots).
void AddPart(MeshPrimitiveData& mesh, MeshPrimitiveData part, Vector3 at, int bone, Color paint) {
    part.colors.assign(part.positions.size(), paint);
    // Taken before the append, so the loop below binds just the vertices this part adds and leaves
    // earlier parts on their own bones.
    const size_t first = mesh.positions.size();
    Meshes::Append(mesh, part, glm::translate(Matrix4(1.0f), at));
    mesh.joints.resize(mesh.positions.size(), {0, 0, 0, 0});
    mesh.weights.resize(mesh.positions.size(), Vector4(0.0f));
    for (size_t i = first; i < mesh.positions.size(); ++i) {
        mesh.joints[i] = {static_cast<uint16_t>(bone), 0, 0, 0};
        // The full weight sits on one joint, so a part moves rigidly and does not bend at its
        // ends.
        mesh.weights[i] = {1, 0, 0, 0};
    }
}

}  // namespace

std::shared_ptr<const ModelData> FigureModel() {
    auto model = std::make_shared<ModelData>();
    SkinData skin;
    for (int i = 0; i < BoneCount; ++i) {
        NodeData node;
        node.name = bones[i].name;
        node.parent = bones[i].parent;
        // The table holds figure-space positions but a node stores its offset from its parent:
        // Head is 1.55 - 1.15 = 0.40 above Spine.
        node.position = bones[i].at - (node.parent >= 0 ? bones[node.parent].at : Vector3(0.0f));
        model->nodes.push_back(node);
        skin.joints.push_back(i);
        // The rest pose has no rotation, so moving by the negated rest position is the whole
        // inverse. In that pose it cancels the bone's own placement and vertices stay where they
        // were modelled.
        skin.inverseBinds.push_back(glm::translate(Matrix4(1.0f), -bones[i].at));
    }
    model->roots = {Hips};
    NodeData body;
    body.name = "Body";
    body.mesh = 0;
    body.skin = 0;
    model->nodes.push_back(body);
    // Body follows the seven bones, so its index is 8 - 1 = 7. It is a second root, outside the
    // bone tree.
    model->roots.push_back(static_cast<int>(model->nodes.size()) - 1);
    model->skins.push_back(skin);

    const Color kit(1, 0, 0, 0), skinPaint(0, 1, 0, 0), boots(0, 0, 1, 0);
    MeshPrimitiveData mesh;
    mesh.material = "";  // The tests dress it in code.
    // Boxes are centred on their position: this one spans y 0.895 to 1.445 and the hip box reaches
    // 0.975, so the two overlap and leave no gap at the waist.
    AddPart(mesh, Meshes::Box({0.44f, 0.55f, 0.26f}), {0, 1.17f, 0}, Spine, kit);
    AddPart(mesh, Meshes::Box({0.38f, 0.25f, 0.24f}), {0, 0.85f, 0}, Hips, kit);
    AddPart(mesh, Meshes::Sphere(0.13f, 16), {0, 1.62f, 0}, Head, skinPaint);
    for (int side : {-1, 1}) {
        const float x = 0.1f * static_cast<float>(side);
        // There are no leg bones, so legs and boots follow the hips.
        AddPart(mesh, Meshes::Cylinder(0.07f, 0.72f, 10), {x, 0.02f, 0}, Hips, kit);
        AddPart(mesh, Meshes::Box({0.12f, 0.08f, 0.26f}), {x, 0.04f, 0.05f}, Hips, boots);
        const int arm = side < 0 ? LeftArm : RightArm, hand = side < 0 ? LeftHand : RightHand;
        AddPart(mesh, Meshes::Cylinder(0.05f, 0.55f, 10), {0.25f * static_cast<float>(side), 0.86f, 0}, arm, skinPaint);
        AddPart(mesh, Meshes::Sphere(0.07f, 10), {0.26f * static_cast<float>(side), 0.82f, 0}, hand, skinPaint);
    }
    // Needs the finished geometry, and must come before the mesh is moved into the model.
    Meshes::ComputeBounds(mesh);
    model->meshes.push_back({"Body", {std::move(mesh)}});
    return model;
}

}  // namespace Engine::Test
