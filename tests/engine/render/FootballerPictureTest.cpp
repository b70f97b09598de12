// The footballer as the game draws him: skinned, animated by a clip of the game, lit by the sun with his
// shadow on the grass, under a panel of text. The picture goes to pictures/ to be looked at; the checks
// read pixels where the scene says they must differ.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Quality.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/render/SpawnModel.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/UiSystem.hpp"

using namespace Engine;

namespace {

constexpr int Width = 800, Height = 450;

// Brightness from 0 to 1 at a screen point. Screen y counts up from the bottom while pixel rows
// count down from the top, so y = 52 reads row 450 - 1 - 52 = 397. Points outside the picture are
// clamped to its edge, so a badly placed sample still returns a value instead of failing.
float Luma(const std::vector<uint8_t>& pixels, int width, Vector2 screen) {
    const int x = std::clamp(static_cast<int>(screen.x), 0, width - 1);
    const int y = std::clamp(Height - 1 - static_cast<int>(screen.y), 0, Height - 1);
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f;
}

// Sets up the whole scene, lets the animation run, then takes two pictures. The first serves the
// colour, shadow and text checks; the second is there just to show that the figure moved.
TEST(FootballerPictureTest, ALitShadowedRunningFigureUnderATextPanel) {
    // The final 0 keeps a driver already set in the environment. The variable must be in place
    // before the window opens, when SDL chooses its video driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Assets::SetRoot(MORWICK_ASSETS);
    // Checked before the world, platform and interface are set up, so skipping here leaves nothing
    // to undo.
    if (!Assets::Locate("models/footballer", std::array<std::string_view, 1>{".glb"}))
        GTEST_SKIP() << "no footballer model";
    World::Clear();
    Time::Reset();
    Platform::Install();
    UiSystem::Install();
    auto window = Window::Open({.width = Width, .height = Height, .vsync = false});
    if (!window) GTEST_SKIP() << Window::LastError();
    Screen::Set(Width, Height);
    // The shadow check below depends on a quality level that draws shadows.
    Quality::SetLevel(3);

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = 30.0f;
    cameraObject.GetTransform().SetPosition({2.2f, 1.6f, 4.4f});
    // LookAt works from the current position, so the camera is placed first. It stands on the +z
    // side looking back, which puts -x on the right of the picture.
    cameraObject.GetTransform().LookAt({0.0f, 0.95f, 0.0f});

    GameObject& sunObject = GameObject::Create("Sun");
    Light& sun = sunObject.AddComponent<Light>();
    sun.intensity = 1.3f;
    sun.shadows = true;
    sun.shadowStrength = 0.8f;
    // Pitch 50 tilts the light downwards. The shadow check divides by the vertical part of this
    // direction, so the sun must not lie level with the ground.
    sunObject.GetTransform().SetRotation(Math::Euler(50.0f, 150.0f, 0.0f));

    GameObject& ground = GameObject::Create("Ground");
    auto& groundRenderer = ground.AddComponent<MeshRenderer>();
    groundRenderer.mesh = Mesh::Create(Meshes::Plane(20, 20, 4));
    auto grass = std::make_shared<Material>("standard");
    grass->SetColor({0.16f, 0.42f, 0.14f, 1.0f});
    groundRenderer.SetSharedMaterial(grass);

    GameObject* figure = SpawnModel("models/footballer");
    ASSERT_NE(figure, nullptr);
    figure->GetTransform().SetRotation(Math::Euler(0.0f, 60.0f, 0.0f));
    // The model carries alternative hair and beards together; switching these off leaves one look.
    // Names the model lacks are passed over.
    for (const char* hidden : {"Hair2", "Hair3", "Hair4", "Hair5", "Hair6", "Beard1", "Beard2", "Beard3", "Flag"}) {
        if (Transform* node = figure->GetTransform().FindDeep(hidden)) node->Owner().SetActive(false);
    }
    auto* body = figure->GetTransform().FindDeep("Body")->Owner().GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    auto kit = std::make_shared<Material>("footballer");
    // The chest check relies on this red being far above its green, 0.75 against 0.05.
    kit->SetColor("_FirstColor", {0.75f, 0.05f, 0.08f, 1.0f});
    kit->SetColor("_SecondColor", {0.95f, 0.95f, 0.95f, 1.0f});
    body->SetSharedMaterial(kit);
    Animator& animator = figure->AddComponent<Animator>();
    // One layer with a single looping state, so the jog plays without parameters or transitions to
    // drive it.
    animator.SetController(AnimatorController::FromText(
        R"({"clips": "animations/player", "layers": [{"states": [{"name": "Jog", "clip": "Jog_Forward", "loop": true}]}]})",
        "picture graph"));

    Ui::Node canvas = Ui::Canvas("Overlay");
    Ui::Panel(canvas, "Caption")
        .Anchor(Align::BottomLeft, {24, 24})
        .Size(300, 56)
        .Add(Ui::Heading("MORWICK FOOTBALL").Anchor(Align::Center));

    std::filesystem::create_directories("pictures");
    auto draw = [&](const std::string& file) {
        // Asked for before the frame runs, because it applies to the next frame. The later
        // RenderFrame draws the scene again without running another frame, right before the pixels
        // are read back.
        Graphics::CaptureNextFrame("pictures/" + file);
        Runtime::RunFrame(true);
        int width = 0, height = 0;
        Graphics::RenderFrame();
        return Graphics::ReadPixels(width, height);
    };
    for (int i = 0; i < 10; ++i) Runtime::RunFrame(false);
    const auto first = draw("footballer_running_1.png");
    // `draw` runs a frame itself, so nine here and one there put the two pictures ten frames
    // apart.
    for (int i = 0; i < 9; ++i) Runtime::RunFrame(false);
    const auto second = draw("footballer_running_2.png");
    // The checks below index straight into the pixels, so an empty or wrongly sized picture has to
    // stop the test here.
    ASSERT_EQ(first.size(), static_cast<size_t>(Width * Height * 4));

    // Running: the pose a third of a second later is a different picture.
    size_t changed = 0;
    // Steps a whole pixel at a time and compares the red byte alone, so a pixel counts at most
    // once. The threshold of 500 is a small share of the 360,000 pixels.
    for (size_t i = 0; i < first.size(); i += 4) changed += first[i] != second[i];
    EXPECT_GT(changed, 500u);

    // The shirt shows the kit's red at the chest.
    const Vector3 chest = camera.WorldToScreenPoint(figure->GetTransform().Position() + Vector3(0, 1.3f, 0));
    // The same row flip as in Luma but without its clamp, so the chest must stay inside the
    // picture.
    const int x = static_cast<int>(chest.x), y = Height - 1 - static_cast<int>(chest.y);
    const uint8_t* shirt = &first[(static_cast<size_t>(y) * Width + x) * 4];
    // White or grey has nearly equal red and green, and grass has more green, so a margin of 40
    // out of 255 accepts neither.
    EXPECT_GT(shirt[0], shirt[1] + 40) << "chest colour " << int(shirt[0]) << "," << int(shirt[1]) << ","
                                       << int(shirt[2]);

    // His shadow falls on the grass away from the sun: darker than grass further off.
    const Vector3 away = -sunObject.GetTransform().Forward();
    // `away` is the reversed light direction, so it points up towards the sun. Subtracting it,
    // scaled to a height of 1, follows the light from a point 1 above the figure's feet down to
    // the ground, at about (0.42, 0, -0.73).
    Vector3 shadowAt = Vector3(0, 1.0f, 0) - away * (1.0f / away.y);
    shadowAt.y = 0.0f;
    const Vector3 shadowScreen = camera.WorldToScreenPoint(shadowAt);
    const Vector3 openScreen = camera.WorldToScreenPoint(shadowAt + Vector3(-1.5f, 0, -1.5f));
    EXPECT_GT(Luma(first, Width, {openScreen.x, openScreen.y}),
              Luma(first, Width, {shadowScreen.x, shadowScreen.y}) + 0.05f);

    // The panel's text is bright on the dark panel.
    float brightest = 0.0f;
    // The panel spans x 24 to 324 and y 24 to 80, so y = 52 runs through its middle, where the
    // heading is centred. The maximum is taken because the scan need not know where a letter
    // stroke falls.
    for (int px = 40; px < 320; ++px) brightest = std::max(brightest, Luma(first, Width, {float(px), 52.0f}));
    EXPECT_GT(brightest, 0.8f);

    // The world is emptied while the window is still open, so components go away before its GL
    // context does.
    World::Clear();
    window.reset();
    UiSystem::Uninstall();
    Platform::Shutdown();
}

}  // namespace
