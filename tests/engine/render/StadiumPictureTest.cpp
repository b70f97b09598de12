// A broadcast view of a small stadium: striped grass with shells, lines, a goal with its net, stands of
// spectators, players with printed backs, the ball with its blob shadow and trail, sparks. Written to
// pictures/stadium.png to be looked at; the checks catch the faults a viewer would see first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/Assets.hpp"
#include "engine/assets/ModelInstance.hpp"
#include "engine/math/Random.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/AllocationCounter.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FigureModel.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/InterfaceBatch.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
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

constexpr int Width = 960, Height = 540;
// The pitch has a corner at the origin, its length along x and its width along z, so the middle of
// the goal at x = 0 is z = 34.
constexpr float Length = 105.0f, PitchWidth = 68.0f;

// Each call makes a new material, so a later change to one leaves the others alone; objects given
// the same pointer share every change.
std::shared_ptr<Material> Make(const char* shader, Color color) {
    auto material = std::make_shared<Material>(shader);
    material->SetColor(color);
    return material;
}

// Takes the mesh data by value and moves it into a mesh of its own. The object belongs to the
// world, so the returned reference is good only until the world is cleared.
MeshRenderer& Place(const char* name, MeshPrimitiveData data, std::shared_ptr<Material> material, Vector3 position,
                    Quaternion rotation = Math::Identity) {
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetPositionAndRotation(position, rotation);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = Mesh::Create(std::move(data));
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

/// Cards of spectators: a head and a shirt on clear, four shirt colours across the picture.
std::shared_ptr<Texture> CrowdPicture() {
    // The picture holds four columns and two rows of cells, each 32 wide and 64 high; Stand picks
    // one of these eight for a card.
    constexpr int size = 128, cell = 32;
    std::vector<uint8_t> pixels(size * size * 4, 0);
    const uint8_t shirts[4][3] = {{200, 30, 40}, {240, 240, 240}, {30, 60, 170}, {250, 200, 40}};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int cx = x % cell, cy = y % (cell * 2);
            // The second row of cells starts one shirt further on: column 3 of row 1 gives (3 + 1)
            // % 4 = 0, the first colour again.
            const auto* shirt = shirts[(x / cell + y / (cell * 2)) % 4];
            const float hx = static_cast<float>(cx - 16), hy = static_cast<float>(cy - 14);
            uint8_t* p = &pixels[(static_cast<size_t>(y) * size + x) * 4];
            // The head is a disc of radius 8 around (16, 14), covering rows 7 to 21 of the cell.
            // The shirt starts at row 23, which leaves one clear row between them; pixels in
            // neither keep their alpha of 0.
            if (hx * hx + hy * hy < 64.0f) {
                p[0] = 210, p[1] = 160, p[2] = 120, p[3] = 255;
            } else if (cy > 22 && cx > 5 && cx < 27) {
                p[0] = shirt[0], p[1] = shirt[1], p[2] = shirt[2], p[3] = 255;
            }
        }
    }
    return Texture::FromPixels(size, size, pixels);
}

/// Rows of cards on a sloped stand along x, facing -z, starting at `front`.
MeshPrimitiveData Stand(Vector3 front, float length, int rows) {
    // All cards are appended to one mesh, so the whole crowd is one renderer.
    MeshPrimitiveData stand;
    // The fixed seed gives the same crowd on each run.
    Random random(7);
    int seat = 1;
    for (int row = 0; row < rows; ++row) {
        for (float x = 0.0f; x < length; x += 0.7f) {
            MeshPrimitiveData card = Meshes::Quad(0.6f, 1.1f);
            const int cellX = random.Range(0, 4), cellY = random.Range(0, 2);
            // Shrinks the card's 0..1 coordinates into the chosen cell: for cell (3, 1), the
            // corner (0, 0) becomes (0.75, 0.5) and (1, 1) stays (1, 1). The factors must match
            // the 4 by 2 layout of CrowdPicture.
            for (auto& uv : card.uv0) uv = (Vector2(cellX, cellY) + uv) * Vector2(0.25f, 0.5f);
            // Every vertex of a card carries the same seat number, counted on from 1 through all
            // rows, so a shader can tell one card from the next inside the merged mesh.
            card.uv1.assign(card.positions.size(), Vector2(static_cast<float>(seat++), 0.0f));
            const Vector3 at = front + Vector3(x, 0.55f + row * 0.45f, row * 0.8f);
            // Half turns about x and z together equal one about y: the card turns round but stays
            // upright. It turns about its own centre before it moves to `at`, whose 0.55 is half
            // the card's height and puts the first row's feet on the ground.
            Meshes::Append(stand, card, glm::translate(Matrix4(1.0f), at) * glm::mat4_cast(Math::Euler(180, 0, 180)));
        }
    }
    return stand;
}

class StadiumPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Assets::SetRoot(MORWICK_ASSETS);
        // The screenshot goes to a path relative to the working directory; an existing folder is
        // left as it is.
        std::filesystem::create_directories("pictures");
        World::Clear();
        Time::Reset();
        window = Window::Open({.width = Width, .height = Height, .vsync = false});
        if (!window) GTEST_SKIP() << Window::LastError();
        Screen::Set(Width, Height);
        Quality::SetLevel(3);
    }
    void TearDown() override {
        World::Clear();
        window.reset();
    }
    std::unique_ptr<Window> window;
};

TEST_F(StadiumPictureTest, BroadcastView) {
    RenderSettings::ambientLight = {0.42f, 0.46f, 0.55f, 1.0f};
    RenderSettings::fog = true;
    RenderSettings::fogStart = 60.0f;
    RenderSettings::fogEnd = 400.0f;
    GameObject& sunObject = GameObject::Create("Sun");
    Light& sun = sunObject.AddComponent<Light>();
    sun.intensity = 1.3f;
    sun.color = {1.0f, 0.96f, 0.88f, 1.0f};
    sun.shadows = true;
    sunObject.GetTransform().SetRotation(Math::Euler(52.0f, 25.0f, 0.0f));

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = 38.0f;
    cameraObject.GetTransform().SetPosition({14.0f, 9.0f, 14.0f});
    cameraObject.GetTransform().LookAt({4.0f, 0.5f, 33.0f});

    auto grass = Make("grass", {0.09f, 0.33f, 0.06f, 1.0f});
    grass->SetColor("_SecondColor", {0.13f, 0.43f, 0.08f, 1.0f});
    // The grass is 16 larger than the pitch each way and centred on it, so 8 of it shows beyond
    // every boundary line.
    Place("Pitch", Meshes::Plane(Length + 16, PitchWidth + 16, 8), grass, {Length / 2, 0, PitchWidth / 2}).castShadows =
        false;
    auto lines = Make("unlit", {0.9f, 0.9f, 0.9f, 1.0f});
    lines->depthOffset = 2.0f;
    // Works only for lines along x or z, since a slanted pair would fill its whole bounding
    // rectangle. The 0.12 is the width across the line and also lengthens it by 0.06 at each end,
    // which closes the corners: the first line is 105.12 by 0.12, centred at x = 52.5.
    auto line = [&](Vector3 from, Vector3 to) {
        const Vector3 mid = (from + to) * 0.5f;
        const Vector3 d = to - from;
        Place("Line", Meshes::Plane(std::abs(d.x) + 0.12f, std::abs(d.z) + 0.12f), lines, mid + Vector3(0, 0.03f, 0))
            .castShadows = false;
    };
    line({0, 0, 0}, {Length, 0, 0});
    line({0, 0, PitchWidth}, {Length, 0, PitchWidth});
    line({0, 0, 0}, {0, 0, PitchWidth});
    line({Length / 2, 0, 0}, {Length / 2, 0, PitchWidth});
    line({16.5f, 0, 13.84f}, {16.5f, 0, 54.16f});
    line({0, 0, 13.84f}, {16.5f, 0, 13.84f});
    line({0, 0, 54.16f}, {16.5f, 0, 54.16f});
    line({5.5f, 0, 24.84f}, {5.5f, 0, 43.16f});

    // The goal at x = 0: posts, bar, and a net behind.
    auto white = Make("standard", {0.95f, 0.95f, 0.95f, 1.0f});
    // Gives 30.34 and 37.66, which are 7.32 apart: the length of the bar and the width of the net
    // have to change with them.
    const float goalZ0 = PitchWidth / 2 - 3.66f, goalZ1 = PitchWidth / 2 + 3.66f;
    Place("Post", Meshes::Cylinder(0.06f, 2.44f), white, {0, 0, goalZ0});
    Place("Post", Meshes::Cylinder(0.06f, 2.44f), white, {0, 0, goalZ1});
    // The quarter turn about x lays the cylinder along z, so it starts at one post and its length
    // of 7.32 ends at the other.
    Place("Bar", Meshes::Cylinder(0.06f, 7.32f), white, {0, 2.44f, goalZ0}, Math::Euler(90, 0, 0));
    auto net = Make("net", {0.95f, 0.95f, 0.95f, 1.0f});
    net->blend = Material::Blend::Transparent;
    net->doubleSided = true;
    net->castShadows = false;
    // The back stands 2 behind the goal line, turned to face along x; the sides already lie in the
    // x-y plane and need no turn. Quads are placed by their centres, hence half the height, 1.22.
    Place("Net back", Meshes::Quad(7.32f, 2.44f), net, {-2.0f, 1.22f, PitchWidth / 2}, Math::Euler(0, 90, 0));
    Place("Net roof", Meshes::Plane(2.0f, 7.32f), net, {-1.0f, 2.44f, PitchWidth / 2});
    Place("Net side", Meshes::Quad(2.0f, 2.44f), net, {-1.0f, 1.22f, goalZ0});
    Place("Net side", Meshes::Quad(2.0f, 2.44f), net, {-1.0f, 1.22f, goalZ1});

    auto crowd = Make("crowd", {1, 1, 1, 1});
    crowd->SetMainTexture(CrowdPicture());
    crowd->doubleSided = true;
    crowd->castShadows = false;
    Place("Stand", Stand({-5.0f, 0.0f, PitchWidth + 4.0f}, Length + 10, 14), crowd, {0, 0, 0});
    auto concrete = Make("standard", {0.35f, 0.36f, 0.4f, 1.0f});
    // Each step's front face lies at the depth of its row of cards. Row 1's cards begin at height
    // 0.45, just above the top of step 0 at 0.445, so the crowd seems to stand on the concrete.
    for (int row = 0; row < 14; ++row)
        Place("Step", Meshes::Box({Length + 12, 0.45f, 0.8f}), concrete,
              {Length / 2, 0.22f + row * 0.45f, PitchWidth + 4.4f + row * 0.8f});

    // Players in two kits; one stands with his back to the camera showing his number.
    auto number = RenderTexture::Create(256, 256);
    // Clearing to zero leaves everything but the two strokes transparent. The projection runs from
    // 0 to 256 upwards, so y = 236 is near the top of the number.
    InterfaceBatch::RenderInto(*number, Color(0.0f), [] {
        InterfaceBatch::BeginList(glm::ortho(0.0f, 256.0f, 0.0f, 256.0f, -1.0f, 1.0f));
        const Color w(1.0f);
        auto rect = [&](float x0, float y0, float x1, float y1) {
            InterfaceBatch::AddQuad({{{{x0, y0, 0}, {0, 0}, w},
                                      {{x1, y0, 0}, {1, 0}, w},
                                      {{x1, y1, 0}, {1, 1}, w},
                                      {{x0, y1, 0}, {0, 1}, w}}},
                                    nullptr);
        };
        rect(60, 200, 196, 236);  // The top stroke of a 7 ...
        rect(140, 20, 180, 236);  // ... and its stem.
    });
    auto home = Make("footballer", {1, 1, 1, 1});
    home->SetColor("_FirstColor", {0.70f, 0.05f, 0.06f, 1.0f});
    home->SetColor("_SecondColor", {0.95f, 0.95f, 0.95f, 1.0f});
    home->SetTexture("_PlayerNumberRenderTexture", number);
    // Cloned after the number and both colours are set, so only the first colour has to change for
    // the other kit.
    auto away = home->Clone();
    away->SetColor("_FirstColor", {0.04f, 0.12f, 0.55f, 1.0f});
    const struct {
        Vector3 at;
        float yaw;
        bool homeKit;
    } players[] = {{{9, 0, 31}, 0, true},
                   {{7, 0, 36}, 100, false},
                   {{12, 0, 38}, -60, true},
                   {{2.2f, 0, 34}, 90, false},
                   {{18, 0, 30}, 200, false}};
    GameObject* backToCamera = nullptr;
    for (const auto& player : players) {
        GameObject& figure = SpawnModel(Engine::Test::FigureModel(), "Player");
        figure.GetTransform().SetPositionAndRotation(player.at, Math::Euler(0, player.yaw, 0));
        // The figure needs nodes called Body, LeftArm and RightArm, as the lookups are used
        // without a check. Only the material is swapped, and players of one kit share it.
        figure.GetTransform().FindDeep("Body")->Owner().GetComponent<SkinnedMeshRenderer>()->SetSharedMaterial(
            player.homeKit ? home : away);
        auto* instance = figure.GetComponent<ModelInstance>();
        instance->FindNode("LeftArm")->SetLocalRotation(Math::Euler(0, 0, -25));
        instance->FindNode("RightArm")->SetLocalRotation(Math::Euler(-30, 0, 20));
        if (!backToCamera) backToCamera = &figure;
    }

    // The ball in flight toward the goal, its shadow on the grass, a trail and a burst of sparks.
    auto ballMaterial = Make("standard", {0.95f, 0.95f, 0.95f, 1.0f});
    ballMaterial->SetFloat("_Glossiness", 0.6f);
    MeshRenderer& ball = Place("Ball", Meshes::Sphere(0.11f, 20), ballMaterial, {7.5f, 0.5f, 33.5f});
    // The trail sits on the ball's own object and so follows it. The loop sets the ball's position
    // before the first frame runs, so the place given above never becomes part of the path.
    auto& trail = ball.Owner().AddComponent<TrailRenderer>();
    trail.startWidth = 0.16f;
    trail.startColor = {1.0f, 1.0f, 1.0f, 0.55f};
    trail.time = 0.4f;
    auto shadow = Make("shadow", {0, 0, 0, 0.6f});
    shadow->blend = Material::Blend::Transparent;
    shadow->depthOffset = 4.0f;
    shadow->castShadows = false;
    MeshRenderer& blob = Place("Ball shadow", Meshes::Plane(0.5f, 0.5f), shadow, {7.5f, 0.02f, 33.5f});
    auto& sparks = GameObject::Create("Sparks").AddComponent<ParticleSystem>();
    sparks.GetTransform().SetPositionAndRotation({0.3f, 1.0f, 34.0f}, Math::Euler(-60, -90, 0));
    sparks.settings.startColor = {1.0f, 0.9f, 0.4f, 1.0f};
    sparks.settings.startSize = 0.12f;
    auto glow = Make("line", {1, 1, 1, 1});
    glow->blend = Material::Blend::Additive;
    glow->doubleSided = true;
    sparks.SetSharedMaterial(glow);
    sparks.Emit(40);

    // The ball flies from (9.5, 0.4, 33) to about (1.07, 1.24, 33.77) at frame 23, just short of
    // the goal line. Frames are run, not only the end position set, so that trail and sparks have
    // a past to show.
    for (int frame = 0; frame < 24; ++frame) {
        const float t = frame / 60.0f;
        const Vector3 at{9.5f - t * 22.0f, 0.4f + t * 2.2f, 33.0f + t * 2.0f};
        ball.GetTransform().SetPosition(at);
        blob.GetTransform().SetPosition({at.x, 0.02f, at.z});
        // The blob fades as the ball climbs: 0.5 at height 0.4, then a floor of 0.3 once the ball
        // is at 0.6 or above, from frame 6 on.
        shadow->SetFloat("_Power", std::max(0.0f, 0.6f - at.y) + 0.3f);
        Shader::SetGlobalVector("_BallPosition", {at.x, at.y, at.z, 0});
        Runtime::RunFrame(false);
    }
    Shader::SetGlobalFloat("_NetsFactor", 0.0f);
    Graphics::RenderFrame();
    // Saved before the checks, so a failing run still leaves its picture to look at.
    Graphics::SaveScreenshot("pictures/stadium.png");
    int w = 0, h = 0;
    const auto pixels = Graphics::ReadPixels(w, h);
    ASSERT_EQ(w, Width);
    auto luma = [&](Vector3 world) {
        const Vector3 s = camera.WorldToScreenPoint(world);
        // Clamping keeps the read inside the pixels even for a point off screen; the expectation
        // below then reports that point. It also asks for s.z > 0, since a point behind the camera
        // can project into the picture.
        const int x = std::clamp(static_cast<int>(s.x), 0, w - 1),
                  y = std::clamp(h - 1 - static_cast<int>(s.y), 0, h - 1);
        EXPECT_TRUE(s.x >= 0 && s.x < w && s.y >= 0 && s.y < h && s.z > 0)
            << "off screen: " << world.x << ", " << world.z;
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
        return (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f;
    };
    // Mown stripes: two points a stripe apart differ, two points in one stripe match.
    EXPECT_GT(std::abs(luma({6.0f, 0, 44.0f}) - luma({11.5f, 0, 44.0f})), 0.03f);
    // All these points lie beyond z = 43.16, where the line at x = 5.5 ends, so no white paint
    // disturbs the comparison.
    EXPECT_LT(std::abs(luma({6.0f, 0, 44.0f}) - luma({7.0f, 0, 45.0f})), 0.05f);
    // The 7 on the back of the player facing away from the camera shows white on his red shirt, the
    // right way round: its stem on his right (+x), bare shirt left of it.
    const Transform& player = backToCamera->GetTransform();
    // The points are in the player's own space and follow him if he is moved or turned. They must
    // stay below the top stroke of the 7, which would whiten both; a mirrored number would make
    // the left point the brighter one.
    const float stem = luma(player.TransformPoint({0.045f, 1.15f, -0.14f}));
    const float leftOfStem = luma(player.TransformPoint({-0.06f, 1.15f, -0.14f}));
    EXPECT_GT(stem, leftOfStem + 0.25f) << "stem " << stem << " left of it " << leftOfStem;
    EXPECT_GT(Graphics::LastFrame().triangles, 10000);

    // Once warm, a drawn frame of all this (skinning, trails, particles, shadows, the interface) allocates
    // nothing of ours.
    const int pass = InterfaceBatch::AddPass(0, [] {
        const Color c(0.0f, 0.0f, 0.2f, 0.8f);
        InterfaceBatch::AddQuad({{{{10, 10, 0}, {0, 0}, c},
                                  {{200, 10, 0}, {1, 0}, c},
                                  {{200, 60, 0}, {1, 1}, c},
                                  {{10, 60, 0}, {0, 1}, c}}},
                                nullptr);
    });
    // These frames let buffers grow to the size they need, the new pass included. The counter is
    // created only afterwards, so that growth is not counted.
    for (int frame = 0; frame < 3; ++frame) Runtime::RunFrame(true);
    Engine::Test::AllocationCounter counter;
    Runtime::RunFrame(true);
    if (Engine::Test::AllocationCounter::Available()) EXPECT_EQ(counter.Count(), 0u);
    InterfaceBatch::RemovePass(pass);
}

}  // namespace
