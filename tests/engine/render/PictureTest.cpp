// Offscreen pictures of a small lit scene: a skinned figure on a ground with a crate, under the sun's
// shadow, with an interface panel over it. The pictures are written to pictures/ in the working directory
// to be looked at; the checks read pixels where the scene's geometry says they must differ.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/Assets.hpp"
#include "engine/assets/ModelInstance.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FigureModel.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/InterfaceBatch.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Quality.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/render/SpawnModel.hpp"
#include "engine/render/Texture.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"

using namespace Engine;

namespace {

constexpr int Width = 640, Height = 360;

struct Picture {
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    /// At screen point (x, y) from the bottom left.
    Vector3 At(Vector2 screen) const {
        const int x = std::clamp(static_cast<int>(screen.x), 0, width - 1);
        const int y = std::clamp(height - 1 - static_cast<int>(screen.y), 0, height - 1);
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        return Vector3(p[0], p[1], p[2]) / 255.0f;
    }
    float Luma(Vector2 screen) const { return glm::dot(At(screen), Vector3(0.299f, 0.587f, 0.114f)); }
};

class PictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Assets::SetRoot(MORWICK_ASSETS);
        std::filesystem::create_directories("pictures");
    }

    void SetUp() override {
        World::Clear();
        Time::Reset();
        window = Window::Open({.width = Width, .height = Height, .vsync = false});
        if (!window) GTEST_SKIP() << "no GL ES 3 context here: " << Window::LastError();
        Screen::Set(Width, Height);
        Quality::SetLevel(3);
        BuildScene();
    }

    void TearDown() override {
        World::Clear();
        window.reset();
    }

    void BuildScene() {
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<Camera>();
        camera->fieldOfView = 45.0f;
        cameraObject.GetTransform().SetPosition({1.2f, 1.7f, -4.6f});
        cameraObject.GetTransform().LookAt({0.0f, 0.9f, 0.0f});

        GameObject& sunObject = GameObject::Create("Sun");
        sun = &sunObject.AddComponent<Light>();
        sun->intensity = 1.25f;
        sun->color = {1.0f, 0.95f, 0.86f, 1.0f};
        sun->shadows = true;
        sun->shadowStrength = 0.85f;
        sunObject.GetTransform().SetRotation(Math::Euler(42.0f, 40.0f, 0.0f));

        ground = std::make_shared<Material>("standard");
        ground->SetColor({0.22f, 0.42f, 0.16f, 1.0f});
        AddMesh("Ground", Meshes::Plane(30, 30, 4), ground, {0, 0, 0});
        auto crateMaterial = std::make_shared<Material>("standard");
        crateMaterial->SetColor({0.65f, 0.45f, 0.25f, 1.0f});
        AddMesh("Crate", Meshes::Box({0.8f, 0.8f, 0.8f}), crateMaterial, crateCenter);
        auto marker = std::make_shared<Material>("unlit");
        marker->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
        AddMesh("Marker", Meshes::Sphere(0.15f), marker, markerPosition);

        figure = &SpawnModel(Engine::Test::FigureModel(), "Figure");
        auto* body = figure->GetTransform().FindDeep("Body")->Owner().GetComponent<SkinnedMeshRenderer>();
        kit = std::make_shared<Material>("footballer");
        kit->SetColor("_FirstColor", {0.05f, 0.18f, 0.75f, 1.0f});
        kit->SetColor("_SecondColor", {0.95f, 0.95f, 0.95f, 1.0f});
        body->SetSharedMaterial(kit);
        // Raise the right arm sideways: only skinning can put the hand up there.
        figure->GetComponent<ModelInstance>()->FindNode("RightArm")->SetLocalRotation(Math::Euler(0.0f, 0.0f, 100.0f));
    }

    MeshRenderer& AddMesh(const char* name, MeshPrimitiveData data, std::shared_ptr<Material> material,
                          Vector3 position, Quaternion rotation = Math::Identity) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPositionAndRotation(position, rotation);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = Mesh::Create(std::move(data));
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    Picture Draw(const std::string& file) {
        Runtime::RunFrame(false);
        Graphics::RenderFrame();
        Picture picture;
        picture.pixels = Graphics::ReadPixels(picture.width, picture.height);
        Graphics::SaveScreenshot("pictures/" + file);
        return picture;
    }

    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    /// Where the sun's ray through `point` meets the ground.
    Vector3 GroundShadowOf(Vector3 point) const {
        const Vector3 d = sun->GetTransform().Forward();
        return point + d * (-point.y / d.y);
    }

    std::unique_ptr<Window> window;
    Camera* camera = nullptr;
    Light* sun = nullptr;
    GameObject* figure = nullptr;
    std::shared_ptr<Material> ground, kit;
    const Vector3 crateCenter{-1.4f, 0.4f, 0.6f};
    const Vector3 markerPosition{1.6f, 0.6f, -0.4f};
};

TEST_F(PictureTest, LitShadowedSkinnedFigureUnderAPanel) {
    // A glyph-like coverage picture: its left half covered, its right half clear.
    std::vector<uint8_t> coverage(16 * 16, 0);
    for (int y = 0; y < 16; ++y) std::fill_n(coverage.begin() + y * 16, 8, uint8_t{255});
    auto glyph = Texture::FromPixels(
        16, 16, coverage, Texture::Format::Alpha8,
        {.srgb = false, .mipmaps = false, .filter = Texture::Filter::Linear, .wrap = Texture::Wrap::Clamp});
    int panelPass = InterfaceBatch::AddPass(0, [&] {
        const Color navy{0.02f, 0.04f, 0.12f, 0.9f}, white(1.0f);
        InterfaceBatch::AddQuad({{{{20, 20, 0}, {0, 0}, navy},
                                  {{260, 20, 0}, {1, 0}, navy},
                                  {{260, 80, 0}, {1, 1}, navy},
                                  {{20, 80, 0}, {0, 1}, navy}}},
                                nullptr);
        InterfaceBatch::AddQuad({{{{200, 30, 0}, {0, 1}, white},
                                  {{240, 30, 0}, {1, 1}, white},
                                  {{240, 70, 0}, {1, 0}, white},
                                  {{200, 70, 0}, {0, 0}, white}}},
                                glyph.get());
    });
    const Picture picture = Draw("scene.png");
    InterfaceBatch::RemovePass(panelPass);

    // The ground in the crate's shadow is darker than open ground the same distance away.
    const Vector3 shadowed = GroundShadowOf(crateCenter + Vector3(0, 0.2f, 0));
    const Vector3 open = shadowed + Vector3(0.0f, 0.0f, -1.6f);
    EXPECT_GT(picture.Luma(ScreenOf(open)), picture.Luma(ScreenOf(shadowed)) + 0.08f)
        << "open " << picture.Luma(ScreenOf(open)) << " shadowed " << picture.Luma(ScreenOf(shadowed));
    // The crate's side facing the sun is brighter than the ground in its shadow.
    const Vector3 litFace = crateCenter + Vector3(0.25f, 0.1f, -0.4f);
    EXPECT_GT(picture.Luma(ScreenOf(litFace)), picture.Luma(ScreenOf(shadowed)) + 0.1f);

    // +x is on the right: the red marker at +x shows right of the figure at x = 0.
    const Vector2 markerOnScreen = ScreenOf(markerPosition);
    EXPECT_GT(markerOnScreen.x, ScreenOf({0, 0.6f, 0}).x);
    const Vector3 marker = picture.At(markerOnScreen);
    EXPECT_GT(marker.r, 0.9f);
    EXPECT_LT(marker.g, 0.2f);

    // The raised hand is drawn where its bone put it, above the shoulder, and it shows the skin colour.
    const Vector3 hand = figure->GetComponent<ModelInstance>()->FindNode("RightHand")->Position();
    ASSERT_GT(hand.y, 1.5f);
    const Vector3 handColor = picture.At(ScreenOf(hand));
    EXPECT_GT(handColor.r, handColor.b) << "skin, not sky";
    // The shirt shows the kit's first colour.
    const Vector3 shirt = picture.At(ScreenOf({0.0f, 1.2f, -0.14f}));
    EXPECT_GT(shirt.b, shirt.r + 0.15f);

    // The panel covers the bottom left in navy, over the green ground.
    const Vector3 panel = picture.At({140, 50});
    EXPECT_LT(glm::dot(panel, Vector3(0.299f, 0.587f, 0.114f)), 0.3f);
    EXPECT_GT(panel.b, panel.g + 0.05f);
    // Coverage pictures draw in the vertex colour where covered and leave the panel where not.
    EXPECT_GT(picture.At({210, 50}).g, 0.95f);
    EXPECT_LT(glm::distance(picture.At({230, 50}), panel), 0.02f);
}

TEST_F(PictureTest, EveryQualityLevelDrawsAndOnlyShadowedOnesShadow) {
    const Vector3 shadowed = GroundShadowOf(crateCenter + Vector3(0, 0.2f, 0));
    const Vector3 open = shadowed + Vector3(0.0f, 0.0f, -1.6f);
    const uint64_t errors = Log::ErrorCount();
    for (int level = 0; level < Quality::Count(); ++level) {
        Quality::SetLevel(level);
        const Picture picture = Draw("quality" + std::to_string(level) + ".png");
        ASSERT_FALSE(picture.pixels.empty());
        const float contrast = picture.Luma(ScreenOf(open)) - picture.Luma(ScreenOf(shadowed));
        if (Quality::Current().shadows) {
            EXPECT_GT(contrast, 0.08f) << "level " << level;
        } else {
            EXPECT_LT(std::abs(contrast), 0.03f) << "level " << level;
        }
        EXPECT_GT(Graphics::LastFrame().drawCalls, 4) << "level " << level;
    }
    EXPECT_EQ(Log::ErrorCount(), errors) << "no GL error at any level";
    Quality::SetLevel(3);
}

TEST_F(PictureTest, TransparentSurfacesBlendBackToFront) {
    // Made nearest first, so only sorting puts the far one under the near one.
    const Vector3 toCamera = Math::Normalized(camera->GetTransform().Position() - markerPosition);
    const Quaternion facing = Math::LookRotation(-toCamera);
    const std::pair<Color, float> panes[] = {{Color(0, 0, 1, 0.6f), 1.2f}, {Color(1, 0, 0, 0.6f), 0.6f}};
    for (const auto& [color, distance] : panes) {
        auto glass = std::make_shared<Material>("unlit");
        glass->SetColor(color);
        glass->blend = Material::Blend::Transparent;
        AddMesh("Glass", Meshes::Quad(0.5f, 0.5f), glass, markerPosition + toCamera * distance, facing);
    }
    const Picture picture = Draw("transparent.png");
    const Vector3 overlap = picture.At(ScreenOf(markerPosition + toCamera * 1.2f));
    EXPECT_GT(overlap.b, overlap.r + 0.1f) << "the near blue pane is drawn last, over the red";
}

TEST_F(PictureTest, SmallMeshesSharingAMaterialDrawAsOneAndLookTheSame) {
    // Contact blobs over the ground, each turned its own way, in a shared see-through material.
    auto blob = std::make_shared<Material>("unlit");
    blob->SetColor(Color(0.1f, 0.0f, 0.4f, 0.7f));
    blob->blend = Material::Blend::Transparent;
    std::vector<MeshRenderer*> blobs;
    for (int i = 0; i < 6; ++i) {
        const Vector3 at(-1.6f + 0.55f * static_cast<float>(i), 0.01f, -1.2f + 0.2f * static_cast<float>(i % 2));
        blobs.push_back(&AddMesh("Blob", Meshes::Plane(0.45f, 0.3f), blob, at,
                                 Math::Euler(0.0f, 25.0f * static_cast<float>(i), 0.0f)));
    }
    const Picture merged = Draw("merged.png");
    const int mergedDraws = Graphics::LastFrame().drawCalls;
    // The same blobs, each with a material of its own, can only be drawn one by one.
    for (MeshRenderer* renderer : blobs) renderer->SetMaterial(blob->Clone());
    const Picture apart = Draw("apart.png");
    EXPECT_EQ(Graphics::LastFrame().drawCalls, mergedDraws + 5);
    int worst = 0;
    for (size_t i = 0; i < merged.pixels.size(); ++i)
        worst = std::max(worst, std::abs(merged.pixels[i] - apart.pixels[i]));
    EXPECT_LE(worst, 2) << "merging moved or changed what is drawn";
    const Vector3 first = merged.At(ScreenOf({-1.6f, 0.01f, -1.2f}));
    EXPECT_GT(first.b, first.g + 0.1f) << "the blobs are drawn where they stand";
}

TEST_F(PictureTest, SpotLightsLightTheirConeAndFogTakesTheDistance) {
    sun->intensity = 0.0f;  // Night: only the floodlight and a little ambient.
    const Color ambient = RenderSettings::ambientLight;
    RenderSettings::ambientLight = {0.03f, 0.03f, 0.04f, 1.0f};
    GameObject& flood = GameObject::Create("Floodlight");
    Light& spot = flood.AddComponent<Light>();
    spot.type = Light::Type::Spot;
    spot.intensity = 3.0f;
    spot.range = 12.0f;
    spot.spotAngle = 40.0f;
    const Vector3 lit{-2.5f, 0.0f, -1.0f};
    flood.GetTransform().SetPosition(lit + Vector3(0, 5, 0));
    flood.GetTransform().SetForward(Math::Down);
    const Picture night = Draw("spot.png");
    EXPECT_GT(night.Luma(ScreenOf(lit)), night.Luma(ScreenOf(lit + Vector3(3.0f, 0, 0))) + 0.15f);

    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.8f, 0.1f, 0.8f, 1.0f};
    RenderSettings::fogStart = 0.0f;
    RenderSettings::fogEnd = 6.0f;
    const Picture foggy = Draw("fog.png");
    const Vector3 far = foggy.At(ScreenOf({0, 0, 10}));
    EXPECT_GT(far.r, 0.8f);
    EXPECT_LT(far.g, 0.5f) << "the far ground is the fog's colour";
    RenderSettings::fog = false;
    RenderSettings::ambientLight = ambient;
}

TEST_F(PictureTest, RenderTexturesKeepRowsFromTheTop) {
    // A camera looking at the red marker from above draws it into a texture; the texture's top row
    // must hold what the camera saw at its top.
    GameObject& object = GameObject::Create("Texture Camera");
    Camera& texCamera = object.AddComponent<Camera>();
    texCamera.clearFlags = Camera::Clear::Color;
    texCamera.background = {0, 0, 0, 0};
    texCamera.orthographic = true;
    texCamera.orthographicSize = 1.0f;
    texCamera.targetTexture = RenderTexture::Create(64, 64, true);
    object.GetTransform().SetPosition(markerPosition + Vector3(0, 0.5f, -5));
    texCamera.SetEnabled(false);
    texCamera.Render();
    // Draw the texture on the screen's top half through the interface, uv (0, 0) at the top left.
    auto target = texCamera.targetTexture;
    int pass = InterfaceBatch::AddPass(0, [&] {
        const Color white(1.0f);
        InterfaceBatch::AddQuad({{{{0, 180, 0}, {0, 1}, white},
                                  {{180, 180, 0}, {1, 1}, white},
                                  {{180, 360, 0}, {1, 0}, white},
                                  {{0, 360, 0}, {0, 0}, white}}},
                                target.get());
    });
    const Picture picture = Draw("render_texture.png");
    InterfaceBatch::RemovePass(pass);
    // The marker sat below the texture camera's centre, so it shows in the lower half of the quad.
    const Vector3 lower = picture.At({90, 180 + 45}), upper = picture.At({90, 180 + 135});
    EXPECT_GT(lower.r - lower.g, 0.7f) << "the marker";
    EXPECT_LT(upper.r - upper.g, 0.2f) << "sky seen through the clear texture";
}

TEST_F(PictureTest, GrayAndAlphaMaskKeepsTwoChannelsAndReadsAsRedAndGreen) {
    // A 4 x 4 picture of gray 200 and alpha 60.
    const std::vector<unsigned char> grayAlpha = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x08, 0x04, 0x00, 0x00, 0x00, 0x03,
        0xf8, 0x56, 0xf5, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0x5e, 0x63, 0x3c,
        0x61, 0xc3, 0x00, 0x06, 0x4c, 0x0c, 0x0c, 0xb8, 0x18, 0x00, 0x24, 0x04, 0x01, 0x0c, 0x29,
        0xc4, 0xc6, 0xd3, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    auto mask = AssetReader<Texture>::Read({"textures/pitch_mask", "pitch_mask.png", grayAlpha});
    auto colour = AssetReader<Texture>::Read({"textures/pitch", "pitch.png", grayAlpha});
    ASSERT_TRUE(mask && colour);
    EXPECT_EQ(mask->PixelFormat(), Texture::Format::Rg8);
    EXPECT_EQ(colour->PixelFormat(), Texture::Format::Rgba8) << "a colour picture keeps its gray and alpha";
    // The same numbers given as red and green must draw the same.
    std::vector<uint8_t> rg(4 * 4 * 4);
    for (size_t i = 0; i < rg.size(); i += 4) {
        rg[i] = 200;
        rg[i + 1] = 60;
        rg[i + 3] = 255;
    }
    auto reference = Texture::FromPixels(4, 4, rg, Texture::Format::Rgba8, {.srgb = false});
    int pass = InterfaceBatch::AddPass(0, [&] {
        const Color white(1.0f);
        auto quad = [&](float x, const Texture* texture) {
            InterfaceBatch::AddQuad({{{{x, 20, 0}, {0, 0}, white},
                                      {{x + 40, 20, 0}, {1, 0}, white},
                                      {{x + 40, 60, 0}, {1, 1}, white},
                                      {{x, 60, 0}, {0, 1}, white}}},
                                    texture);
        };
        quad(300, mask.get());
        quad(360, reference.get());
    });
    const Picture picture = Draw("mask.png");
    InterfaceBatch::RemovePass(pass);
    const Vector3 drawn = picture.At({320, 40}), expected = picture.At({380, 40});
    EXPECT_LT(glm::distance(drawn, expected), 0.01f);
    EXPECT_GT(drawn.r, drawn.g + 0.2f);
    EXPECT_GT(drawn.g, drawn.b + 0.1f);
}

}  // namespace

TEST_F(PictureTest, InterfaceQuadsJoinEarlierDrawsOnlyWhereNothingBetweenCoversThem) {
    // Red-textured and plain blue quads alternate along a row: apart they take two draws, each canvas in a
    // list of its own; overlapping, the last red one must still land over the blue one.
    const std::vector<uint8_t> red = {255, 0, 0, 255};
    auto redTexture = Texture::FromPixels(1, 1, red, Texture::Format::Rgba8, {.srgb = false});
    const Matrix4 screen = glm::ortho(0.0f, float(Width), 0.0f, float(Height), -1.0f, 1.0f);
    auto quad = [&](float x0, float x1, const Texture* texture, Color color) {
        InterfaceBatch::BeginList(screen);
        InterfaceBatch::AddQuad({{{{x0, 200, 0}, {0, 0}, color},
                                  {{x1, 200, 0}, {1, 0}, color},
                                  {{x1, 260, 0}, {1, 1}, color},
                                  {{x0, 260, 0}, {0, 1}, color}}},
                                texture);
    };
    const Color white(1.0f), blue(0.0f, 0.0f, 1.0f, 1.0f);
    Draw("interface_none.png");
    const int sceneDraws = Graphics::LastFrame().drawCalls;
    struct Case {
        const char* name;
        float blue0, blue1, red0, red1;  ///< The red quads are at 20-60 and red0-red1.
        int draws;
        float redAt, blueAt;
    };
    for (const Case& c :
         {Case{"apart", 100, 140, 180, 220, 2, 200, 120}, Case{"overlapping", 40, 100, 80, 120, 3, 90, 70}}) {
        int pass = InterfaceBatch::AddPass(0, [&] {
            quad(20, 60, redTexture.get(), white);
            quad(c.blue0, c.blue1, nullptr, blue);
            quad(c.red0, c.red1, redTexture.get(), white);
        });
        const Picture picture = Draw(std::string("interface_") + c.name + ".png");
        InterfaceBatch::RemovePass(pass);
        EXPECT_EQ(Graphics::LastFrame().drawCalls - sceneDraws, c.draws) << c.name;
        for (float x : {30.0f, c.redAt}) {
            const Vector3 at = picture.At({x, 230});
            EXPECT_TRUE(at.r > 0.9f && at.b < 0.1f) << c.name << " red at " << x;
        }
        const Vector3 at = picture.At({c.blueAt, 230});
        EXPECT_TRUE(at.b > 0.9f && at.r < 0.1f) << c.name << " blue at " << c.blueAt;
    }
}
