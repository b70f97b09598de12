// Without a GL context (a run that draws nothing) everything keeps its sizes and does nothing else.
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/InterfaceBatch.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Quality.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"

using namespace Engine;

namespace {

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so these expectations are not
        // tried against a real context.
        ASSERT_FALSE(Graphics::Available());
        World::Clear();
        Time::Reset();
    }
    void TearDown() override { World::Clear(); }
};

TEST_F(HeadlessTest, TexturesMeshesAndTargetsKeepTheirSizes) {
    const std::vector<uint8_t> pixels(16 * 8 * 4, 200);
    auto texture = Texture::FromPixels(16, 8, pixels);
    EXPECT_EQ(texture->Width(), 16);
    EXPECT_EQ(texture->Height(), 8);
    // Zero is the GL name for no object, so these ids show that nothing was created on the GL
    // side.
    EXPECT_EQ(texture->NativeId(), 0u);
    texture->Update(0, 0, 4, 4, pixels);  // No context: nothing to update, nothing to fail.
    auto target = RenderTexture::Create(256, 256);
    EXPECT_EQ(target->Width(), 256);
    EXPECT_EQ(target->NativeFramebuffer(), 0u);
    auto mesh = Mesh::Create(Meshes::Box({2, 4, 6}));
    // Six faces of two triangles make 12. The sizes given are full extents around the centre, so
    // {2, 4, 6} reaches (1, 2, 3). Both come from the mesh data and need no context.
    EXPECT_EQ(mesh->TriangleCount(), 12);
    EXPECT_EQ(mesh->LocalBounds().max, Vector3(1, 2, 3));
    EXPECT_EQ(mesh->NativeVertexArray(), 0u);
}

// Goes through the separate ways to draw: a camera directly, an interface batch into a texture, a
// rendered frame and a full run of the frame loop.
TEST_F(HeadlessTest, DrawingCallsDoNothing) {
    GameObject& object = GameObject::Create("Camera");
    object.SetTag("MainCamera");
    Camera& camera = object.AddComponent<Camera>();
    camera.targetTexture = RenderTexture::Create(64, 64);
    camera.Render();
    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}};
    line.SetPositions(points);
    bool submitted = false;
    // The callback that would submit quads is not called at all, so code must not count on its
    // side effects in such a run.
    InterfaceBatch::RenderInto(*camera.targetTexture, Color(0.0f), [&] { submitted = true; });
    EXPECT_FALSE(submitted);
    Graphics::RenderFrame();
    Runtime::RunFrame(true);
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 0);
    int w = 0, h = 0;
    // An empty result is how a missing picture is reported; callers have to test for it before
    // indexing.
    EXPECT_TRUE(Graphics::ReadPixels(w, h).empty());
}

TEST_F(HeadlessTest, RendererMaterialIsCopiedOnceAndSharedOnesStayShared) {
    auto shared = std::make_shared<Material>("footballer");
    shared->SetColor("_FirstColor", {1, 0, 0, 1});
    auto& a = GameObject::Create("A").AddComponent<MeshRenderer>();
    auto& b = GameObject::Create("B").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);

    // The first GetMaterial gives this renderer a copy of the shared material and later calls
    // return that same copy. That is why blue set here reaches neither `shared` nor `b`, which
    // stay red.
    Material& own = a.GetMaterial();
    own.SetColor("_FirstColor", {0, 0, 1, 1});
    EXPECT_EQ(&a.GetMaterial(), &own) << "the copy is made once";
    EXPECT_EQ(shared->GetColor("_FirstColor"), Color(1, 0, 0, 1));
    EXPECT_EQ(b.SharedMaterial(), shared);
    EXPECT_EQ(own.ShaderName(), "footballer");

    // A material given as the renderer's own is changed in place, not copied.
    auto kit = shared->Clone();
    // SetMaterial hands over a material as the renderer's own, unlike SetSharedMaterial, so
    // GetMaterial returns `kit` itself. It also replaces the earlier copy, so `own` should not be
    // used from here on.
    a.SetMaterial(kit);
    a.GetMaterial().SetColor("_BootColor", {0, 1, 0, 1});
    EXPECT_EQ(kit->GetColor("_BootColor"), Color(0, 1, 0, 1));
}

TEST_F(HeadlessTest, MaterialValuesAndGlobalsAreFoundByName) {
    Material material;
    // Nothing is stored under the name yet, so the caller's fallback comes back.
    EXPECT_FLOAT_EQ(material.GetFloat("_Power", 0.25f), 0.25f);
    material.SetFloat("_Power", 0.6f);
    // A float read from a vector property gives its x, hence 0.3 below.
    material.SetVector("_Power", {0.3f, 0, 0, 0});  // Same name: replaced, not added.
    EXPECT_FLOAT_EQ(material.GetFloat("_Power"), 0.3f);
    EXPECT_EQ(material.Properties().size(), 1u);
    auto texture = Texture::Solid(Color(1.0f));
    material.SetMainTexture(texture);
    EXPECT_EQ(material.MainTexture(), texture);
    // The name exists but holds a texture, so the fallback is returned just as for a missing name;
    // -1 makes that visible.
    EXPECT_FLOAT_EQ(material.GetFloat("_MainTexture", -1.0f), -1.0f) << "a picture is not a number";

    Shader::SetGlobalVector("_BallPosition", {1, 2, 3, 0});
    Shader::SetGlobalFloat("_NetsFactor", 0.5f);
    EXPECT_EQ(Shader::GetGlobalVector("_BallPosition"), Vector4(1, 2, 3, 0));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_NetsFactor"), 0.5f);
    // The same name must give the same id on repeated calls, and different names must not collide,
    // for ids to stand in for names.
    EXPECT_EQ(Shader::PropertyToId("_NetsFactor"), Shader::PropertyToId("_NetsFactor"));
    EXPECT_NE(Shader::PropertyToId("_NetsFactor"), Shader::PropertyToId("_BallPosition"));
}

TEST_F(HeadlessTest, QualityLevelsSetTheGrassLayersAndClamp) {
    ASSERT_EQ(Quality::Count(), 5);
    for (int level = 0; level < Quality::Count(); ++level) {
        Quality::SetLevel(level);
        EXPECT_EQ(Quality::Level(), level);
        // Four more layers per level on a base of two: 2, 6, 10, 14 and 18 for levels 0 to 4.
        EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_SHADER_LAYER_COUNT"), static_cast<float>(level * 4 + 2));
    }
    // Out-of-range levels go to the nearest end: 9 becomes 4 and -1 becomes 0.
    Quality::SetLevel(9);
    EXPECT_EQ(Quality::Level(), 4);
    Quality::SetLevel(-1);
    EXPECT_EQ(Quality::Level(), 0);
    // The level is global and not reset by the fixture, so the test puts it at a fixed value
    // instead of leaving the lowest one behind.
    Quality::SetLevel(3);
}

// The expected counts rest on a step of 1/60 second per frame: the trail holds 0.25 * 60 = 15
// points, and the emitter 60 * 0.5 = 30 particles.
TEST_F(HeadlessTest, TrailsAndParticlesAgeOnGameTime) {
    GameObject& object = GameObject::Create("Mover");
    auto& trail = object.AddComponent<TrailRenderer>();
    trail.time = 0.25f;
    auto& particles = object.AddComponent<ParticleSystem>();
    particles.settings.lifetime = 0.5f;
    particles.settings.rate = 60.0f;
    // A burst on top of the steady rate. If it outlived its half second the count would be near
    // 40, well outside the tolerance of 2.
    particles.Emit(10);
    for (int frame = 0; frame < 30; ++frame) {
        // Moved before the frame runs, so the trail has a new position to record in it.
        object.GetTransform().SetPosition({frame * 0.1f, 0, 0});
        Runtime::RunFrame(false);
    }
    // A quarter second of points at one per frame, give or take the frame the oldest leaves on.
    EXPECT_NEAR(trail.PointCount(), 15, 1);
    // The burst is gone after half a second; the rate keeps about 30 alive.
    EXPECT_NEAR(particles.ParticleCount(), 30, 2);
    Time::SetTimeScale(0.0f);
    const int alive = particles.ParticleCount();
    // With time stopped, particles neither expire nor are emitted, so the count must match
    // exactly, with no tolerance.
    for (int frame = 0; frame < 30; ++frame) Runtime::RunFrame(false);
    EXPECT_EQ(particles.ParticleCount(), alive) << "paused game time freezes them";
    // The time scale is global too, so it is restored for whatever runs next.
    Time::SetTimeScale(1.0f);
}

}  // namespace
