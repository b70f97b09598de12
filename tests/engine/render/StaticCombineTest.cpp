/*
 * Builds a small root of seven boxes, merges it with CombineStatic and then inspects the renderers
 * that remain. Parts merge when their materials can share a draw and they agree on casting
 * shadows, which leaves five visible pieces. One further renderer, which draws only shadows,
 * stands in for all opaque casting parts. The pieces are recognised by material or triangle count,
 * so the number of boxes in each group matters to the checks.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.hpp"
#include "engine/render/SpawnModel.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/World.hpp"

using namespace Engine;

namespace {

TEST(StaticCombineTest, MergesPerMaterialInTheRootsSpaceAndDisablesTheParts) {
    World::Clear();
    GameObject& root = GameObject::Create("Stadium");
    // The offset shows up in the world bounds checked later, so a merge that lost or doubled the
    // root's position would fail.
    root.GetTransform().SetPosition({100, 0, 0});
    auto concrete = std::make_shared<Material>();
    // The texture keeps concrete apart from the plain colours, which may merge with each other.
    concrete->SetMainTexture(Texture::Solid(Color(0.5f)));
    // Plain colours that differ in nothing else: one material, the colours in the vertices.
    auto red = std::make_shared<Material>(), blue = std::make_shared<Material>();
    red->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    blue->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    auto glossy = std::make_shared<Material>();
    glossy->SetFloat("_Glossiness", 0.8f);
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
    add({0, 5, 0}, red);
    add({0, 7, 0}, blue);
    add({0, 3, 0}, glossy);
    // Same material as the red box above; only the shadow flag keeps it out of that group.
    add({0, 9, 0}, red).castShadows = false;
    add({0, 0, 5}, glass);

    // The shadow caster is a sixth renderer and is not part of this count.
    EXPECT_EQ(CombineStatic(root), 5) << "concrete, red and blue, glossy, red that casts nothing, glass";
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
    // Holds only if Renderer::All leaves out the seven disabled parts.
    ASSERT_EQ(seen.size(), 5u);
    int painted = 0;
    for (MeshRenderer* merged : seen) {
        EXPECT_FALSE(merged->castShadows && !merged->SharedMaterial()->IsTransparent())
            << "an opaque piece casts through the caster, not again itself";
        const MeshPrimitiveData& data = merged->mesh->Data();
        if (merged->SharedMaterial() == concrete) {
            EXPECT_EQ(merged->mesh->TriangleCount(), 24);
            // Both boxes, where they stood in the world.
            const Bounds bounds = merged->WorldBounds();
            // Unit boxes centred at world x = 100 and 110 reach from 99.5 to 110.5.
            EXPECT_NEAR(bounds.min.x, 99.5f, 1e-4f);
            EXPECT_NEAR(bounds.max.x, 110.5f, 1e-4f);
        } else if (merged->mesh->TriangleCount() == 24) {
            // Only red with blue reaches 24 triangles here; glossy, the red that casts nothing and
            // glass have 12 each.
            ++painted;
            EXPECT_EQ(merged->SharedMaterial()->GetColor(), Color(1.0f)) << "the colours moved into the vertices";
            EXPECT_EQ(red->GetColor(), Color(1.0f, 0.0f, 0.0f, 1.0f)) << "the pieces' own material is untouched";
            // The red box is the lower one.
            for (size_t i = 0; i < data.positions.size(); ++i) {
                // Red spans y from 4.5 to 5.5 and blue from 6.5 to 7.5, so 6 parts them.
                const Color expected = data.positions[i].y < 6.0f ? red->GetColor() : blue->GetColor();
                ASSERT_EQ(data.colors[i], expected) << "vertex " << i;
            }
        }
    }
    EXPECT_EQ(painted, 1) << "red and blue share one draw; glossy keeps its own";
    // The caster holds every opaque piece that casts: neither the glass nor the red box that casts nothing.
    ASSERT_NE(caster, nullptr);
    EXPECT_TRUE(caster->castShadows);
    // Two concrete boxes, red, blue and glossy, with 12 triangles each.
    EXPECT_EQ(caster->mesh->TriangleCount(), 5 * 12);
    const Bounds bounds = caster->WorldBounds();
    // The blue box tops out at 7.5. The red box that casts nothing would raise this to 9.5, and
    // the glass would push z to 5.5.
    EXPECT_NEAR(bounds.max.y, 7.5f, 1e-4f);
    EXPECT_NEAR(bounds.max.z, 0.5f, 1e-4f);
    World::Clear();
}

}  // namespace
