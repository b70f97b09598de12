/*
 * Checks the mapping between world space and screen pixels in both directions, what sets the pixel
 * space, and which camera counts as the main one. The fixture gives each test an emptied world, an
 * 800 by 600 screen and one untagged camera, so expected pixels can be worked out by hand, with
 * the centre at (400, 300). Tests pose that camera or change its fields, then compare projected
 * points with those numbers.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"

using namespace Engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Clear();
        Screen::Set(800, 600);
        GameObject& object = GameObject::Create("Camera");
        camera = &object.AddComponent<Camera>();
    }
    void TearDown() override { World::Clear(); }
    // Borrowed from the world, which holds the component; it must not be used after World::Clear.
    Camera* camera = nullptr;
};

TEST_F(CameraTest, WorldToScreenIsLeftHandedFromTheBottomLeft) {
    struct Case {
        const char* what;
        Vector3 cameraEuler;  // pitch, yaw, roll
        Vector3 point;
        int side;    // -1 left of centre, 1 right, 0 on the vertical middle
        int height;  // -1 below, 1 above, 0 on the horizontal middle
    };
    // Each pose changes at most one angle, so a failure points at one axis. With yaw 90 the camera
    // faces +x and its right is -z, so (10, 0, -2) lands right of x = 400.
    const Case cases[] = {
        {"ahead", {0, 0, 0}, {0, 0, 10}, 0, 0},
        {"+x ahead is right", {0, 0, 0}, {2, 0, 10}, 1, 0},
        {"-x ahead is left", {0, 0, 0}, {-2, 0, 10}, -1, 0},
        {"+y ahead is up", {0, 0, 0}, {0, 2, 10}, 0, 1},
        {"yawed 90 looks along +x; -z is then right", {0, 90, 0}, {10, 0, -2}, 1, 0},
        {"pitched down 30, a point straight ahead shows above the middle", {30, 0, 0}, {0, 0, 10}, 0, 1},
    };
    for (const Case& c : cases) {
        camera->GetTransform().SetPositionAndRotation(Vector3(0.0f), Math::Euler(c.cameraEuler));
        const Vector3 screen = camera->WorldToScreenPoint(c.point);
        const float dx = screen.x - 400.0f, dy = screen.y - 300.0f;
        // Half a pixel of slack counts as the middle, which absorbs rounding: x = 400.3 gives 0,
        // while 401 gives 1.
        EXPECT_EQ(c.side, std::abs(dx) < 0.5f ? 0 : (dx > 0 ? 1 : -1)) << c.what << " x=" << screen.x;
        EXPECT_EQ(c.height, std::abs(dy) < 0.5f ? 0 : (dy > 0 ? 1 : -1)) << c.what << " y=" << screen.y;
        EXPECT_GT(screen.z, 0.0f) << c.what;
    }
}

TEST_F(CameraTest, ScreenToWorldRoundTripsAndRaysPassThroughThePixel) {
    camera->fieldOfView = 40.0f;
    camera->GetTransform().SetPositionAndRotation({3, 4, -12}, Math::Euler(15.0f, -35.0f, 5.0f));
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        for (const Vector3 world : {Vector3(0, 0, 0), Vector3(-4, 1, 6), Vector3(2.5f, 0.2f, -3)}) {
            const Vector3 screen = camera->WorldToScreenPoint(world);
            // The z of the screen point carries the depth, so the same vector can be turned back
            // into one world point.
            const Vector3 back = camera->ScreenToWorldPoint(screen);
            EXPECT_NEAR(glm::length(back - world), 0.0f, 1e-3f) << "orthographic " << orthographic;
            const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
            const Vector3 toPoint = world - ray.origin;
            // For a unit direction this quotient is the sine of the angle between ray and point.
            // It is also near zero for a ray pointing the opposite way, which the dot product
            // below rules out.
            EXPECT_NEAR(glm::length(glm::cross(ray.direction, toPoint)) / glm::length(toPoint), 0.0f, 1e-3f);
            EXPECT_GT(glm::dot(ray.direction, toPoint), 0.0f);
        }
    }
}

TEST_F(CameraTest, ViewportAndTargetTextureSetThePixelSpace) {
    camera->viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    EXPECT_EQ(camera->PixelWidth(), 400);
    // The middle of the view is the middle of the right half of the screen.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 5}).x, 600.0f, 1e-3f);
    // The half-width viewport has to go first, or it would halve the texture's 256 pixels too.
    camera->viewport = {};
    camera->targetTexture = RenderTexture::Create(256, 128);
    EXPECT_EQ(camera->PixelWidth(), 256);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 5}).y, 64.0f, 1e-3f);
}

TEST_F(CameraTest, MainIsTheCameraTaggedMainCamera) {
    // The fixture's camera is enabled but carries no tag, so it does not count.
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject& other = GameObject::Create("Main");
    other.SetTag("MainCamera");
    Camera& main = other.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &main);
    other.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
