#include <gtest/gtest.h>

#include "engine/render/Renderer.hpp"
#include "engine/render/SpawnModel.hpp"
#include "engine/scene/World.hpp"

using namespace Engine;

namespace {

TEST(StaticCombineTest, MergesPerMaterialInTheRootsSpaceAndDisablesTheParts) {
    World::Clear();
    GameObject& root = GameObject::Create("Stadium");
    root.GetTransform().SetPosition({100, 0, 0});
    auto concrete = std::make_shared<Material>(), seats = std::make_shared<Material>();
    auto add = [&](Vector3 at, std::shared_ptr<Material> material) -> MeshRenderer& {
        GameObject& part = GameObject::Create("Part", &root.GetTransform());
        part.GetTransform().SetLocalPosition(at);
        auto& renderer = part.AddComponent<MeshRenderer>();
        renderer.mesh = Mesh::Create(Meshes::Box(Vector3(1.0f)));
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    };
    MeshRenderer& first = add({0, 0, 0}, concrete);
    add({10, 0, 0}, concrete);
    add({0, 5, 0}, seats);

    EXPECT_EQ(CombineStatic(root), 2);
    EXPECT_FALSE(first.Enabled());
    std::vector<MeshRenderer*> drawn;
    for (Renderer* renderer : Renderer::All()) {
        if (auto* mesh = dynamic_cast<MeshRenderer*>(renderer)) drawn.push_back(mesh);
    }
    ASSERT_EQ(drawn.size(), 2u);
    MeshRenderer* merged = drawn[0]->SharedMaterial() == concrete ? drawn[0] : drawn[1];
    EXPECT_EQ(merged->mesh->TriangleCount(), 24);
    // Both boxes, where they stood in the world.
    const Bounds bounds = merged->WorldBounds();
    EXPECT_NEAR(bounds.min.x, 99.5f, 1e-4f);
    EXPECT_NEAR(bounds.max.x, 110.5f, 1e-4f);
    World::Clear();
}

}  // namespace
