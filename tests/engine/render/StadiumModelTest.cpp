// The stadium model as the game draws it: from any place a camera goes, nothing shows the clear colour
// (the sky dome and the stands close every gap), and the painted lines read on the grass.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/Assets.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Quality.hpp"
#include "engine/render/SpawnModel.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"

using namespace Engine;

namespace {

constexpr int Width = 320, Height = 180;

// Each test gets an emptied world holding the stadium, one sun and one camera, which Draw puts in
// place. When no window opens, the skip ends SetUp early and the test body does not run; TearDown
// still does, with window null.
class StadiumModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Assets::SetRoot(MORWICK_ASSETS);
        World::Clear();
        Time::Reset();
        window = Window::Open({.width = Width, .height = Height, .vsync = false});
        if (!window) GTEST_SKIP() << Window::LastError();
        Screen::Set(Width, Height);
        Quality::SetLevel(0);
        ASSERT_NE(SpawnModel("models/stadium"), nullptr);
        GameObject& sun = GameObject::Create("Sun");
        sun.AddComponent<Light>();
        sun.GetTransform().SetRotation(Math::Euler(48.0f, 20.0f, 0.0f));
        GameObject& object = GameObject::Create("Camera");
        camera = &object.AddComponent<Camera>();
        camera->clearFlags = Camera::Clear::Color;
        // Pure magenta marks a gap: a pixel that nothing covered keeps it, and NoCameraSeesAVoid
        // counts such pixels. Nothing in the stadium may be painted this colour, or it would count
        // as a void.
        camera->background = {1.0f, 0.0f, 1.0f, 1.0f};
        camera->farClip = 1500.0f;
    }
    void TearDown() override {
        // The world goes first, so its objects end while the window they were drawn in is still
        // open.
        World::Clear();
        window.reset();
    }
    std::vector<uint8_t> Draw(Vector3 eye, Vector3 target, float fieldOfView) {
        camera->GetTransform().SetPosition(eye);
        // LookAt needs an up direction that is not along the view. When the height difference
        // exceeds 0.99 of the distance, about 8 degrees from vertical, z takes over: "straight up"
        // has 48.3 of 48.3 and uses z, "under the roof" has 25 of about 36 and keeps Math::Up.
        camera->GetTransform().LookAt(
            target, std::abs(target.y - eye.y) > 0.99f * glm::length(target - eye) ? Vector3(0, 0, 1) : Math::Up);
        camera->fieldOfView = fieldOfView;
        Graphics::RenderFrame();
        int w = 0, h = 0;
        return Graphics::ReadPixels(w, h);
    }
    std::unique_ptr<Window> window;
    Camera* camera = nullptr;
};

TEST_F(StadiumModelTest, NoCameraSeesAVoid) {
    const struct {
        const char* name;
        Vector3 eye, target;
    } views[] = {
        {"broadcast", {42.5f, 13, -17}, {55, 0, 30}},        {"behind a goal", {-19, 11, 30}, {24, 0, 30}},
        {"corner", {-3, 1.5f, -2.5f}, {30, 1, 36}},          {"penalty spot", {71.5f, 1.6f, 30}, {85, 1.1f, 30}},
        {"straight up", {42.5f, 1.7f, 30}, {42.5f, 50, 30}}, {"under the roof", {42.5f, 5, -14}, {42.5f, 30, -40}},
        {"over the stand", {100, 25, 30}, {200, 40, 30}},
    };
    for (const auto& view : views) {
        const auto pixels = Draw(view.eye, view.target, 70.0f);
        ASSERT_EQ(pixels.size(), static_cast<size_t>(Width * Height * 4));
        int voids = 0;
        for (size_t i = 0; i < pixels.size(); i += 4)
            voids += pixels[i] > 250 && pixels[i + 1] < 5 && pixels[i + 2] > 250;
        EXPECT_EQ(voids, 0) << view.name;
    }
}

TEST_F(StadiumModelTest, LinesReadOnTheGrass) {
    // Straight down over the halfway line: white across the middle column, green a few metres aside.
    const auto pixels = Draw({42.5f, 12, 30.0f}, {42.5f, 0, 30.001f}, 40.0f);
    auto at = [&](Vector3 world) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        // Screen y counts up from the bottom while rows run down from the top, so y = 0 lands in
        // row 179. Nothing clamps the index: a point passed here must fall inside the picture.
        const size_t x = static_cast<size_t>(s.x), y = static_cast<size_t>(Height - 1 - static_cast<int>(s.y));
        const uint8_t* p = &pixels[(y * Width + x) * 4];
        return Vector3(p[0], p[1], p[2]) / 255.0f;
    };
    for (float z : {27.0f, 33.0f}) {
        const Vector3 line = at({42.5f, 0, z}), grass = at({45.5f, 0, z});
        EXPECT_GT(line.r, 0.7f) << z;
        EXPECT_LT(grass.r, 0.5f) << z;
        // Green must lead red, so a dark grey surface does not pass for grass.
        EXPECT_GT(grass.g, grass.r + 0.15f) << z;
    }
}

}  // namespace
