#include <gtest/gtest.h>

#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpawnModel.hpp"
#include "engine/scene/World.hpp"

using namespace Engine;

namespace {

/// A model of one node with one box primitive, as a freshly loaded file gives.
std::shared_ptr<const ModelData> BoxModel() {
    auto model = std::make_shared<ModelData>();
    model->meshes.push_back({"Box", {Meshes::Box(Vector3(1.0f))}});
    NodeData node;
    node.name = "Box";
    node.mesh = 0;
    model->nodes.push_back(node);
    model->roots.push_back(0);
    return model;
}

TEST(SpawnModelTest, PlacementsShareMeshesAndModelsThatWentLeaveNothingBehind) {
    World::Clear();
    const size_t before = SpawnedMeshCount();
    {
        auto model = BoxModel();
        GameObject& first = SpawnModel(model, "First");
        GameObject& second = SpawnModel(model, "Second");
        const auto* a = first.GetComponentInChildren<MeshRenderer>();
        const auto* b = second.GetComponentInChildren<MeshRenderer>();
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->mesh, b->mesh) << "one mesh per primitive, however often the model is placed";
        EXPECT_EQ(SpawnedMeshCount(), before + 1);
        World::Clear();
    }
    // Scene after scene loads its models again, at new addresses while the table still points at the old
    // blocks: the table stays the size of what is placed now.
    for (int scene = 0; scene < 10; ++scene) {
        SpawnModel(BoxModel(), "Scenery");
        World::Clear();
    }
    EXPECT_LE(SpawnedMeshCount(), before + 1);
}

}  // namespace
