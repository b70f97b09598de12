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
    auto glass = std::make_shared<Material>();
    glass->blend = Material::Blend::Transparent;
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
    add({0, 9, 0}, seats).castShadows = false;
    add({0, 0, 5}, glass);

    EXPECT_EQ(CombineStatic(root), 4) << "concrete, seats that cast, seats that do not, glass";
    EXPECT_FALSE(first.Enabled());
    std::vector<MeshRenderer*> seen;
    MeshRenderer* caster = nullptr;
    for (Renderer* renderer : Renderer::All()) {
        auto* mesh = dynamic_cast<MeshRenderer*>(renderer);
        if (!mesh) continue;
        if (mesh->onlyShadows) {
            EXPECT_EQ(caster, nullptr) << "one caster for the whole root";
            caster = mesh;
        } else {
            seen.push_back(mesh);
        }
    }
    ASSERT_EQ(seen.size(), 4u);
    for (MeshRenderer* merged : seen) {
        EXPECT_FALSE(merged->castShadows && !merged->SharedMaterial()->IsTransparent())
            << "an opaque piece casts through the caster, not again itself";
        if (merged->SharedMaterial() != concrete) continue;
        EXPECT_EQ(merged->mesh->TriangleCount(), 24);
        // Both boxes, where they stood in the world.
        const Bounds bounds = merged->WorldBounds();
        EXPECT_NEAR(bounds.min.x, 99.5f, 1e-4f);
        EXPECT_NEAR(bounds.max.x, 110.5f, 1e-4f);
    }
    // The caster holds the two concrete boxes and the seat that casts, and neither the glass nor the seat
    // that casts no shadow.
    ASSERT_NE(caster, nullptr);
    EXPECT_TRUE(caster->castShadows);
    EXPECT_EQ(caster->mesh->TriangleCount(), 36);
    const Bounds bounds = caster->WorldBounds();
    EXPECT_NEAR(bounds.max.y, 5.5f, 1e-4f);
    EXPECT_NEAR(bounds.max.z, 0.5f, 1e-4f);
    World::Clear();
}

}  // namespace
