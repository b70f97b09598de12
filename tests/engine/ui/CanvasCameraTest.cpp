// A world canvas is drawn through its own camera while that is on, else through the main camera.
#include "UiFixture.hpp"
#include "engine/render/Camera.hpp"

namespace Engine::Testing {
namespace {

// Adds nothing to UiTest but a suite name of its own.
class CanvasCameraTest : public UiTest {};

TEST_F(CanvasCameraTest, AWorldCanvasLooksThroughItsOwnCameraThenTheMainOne) {
    Ui::Node board = Ui::WorldCanvas("Board", Vector2(100.0f), 0.01f);
    Canvas& canvas = *board.Object().GetComponent<Canvas>();
    EXPECT_EQ(canvas.ViewCamera(), nullptr) << "no camera at all";

    GameObject& mainObject = GameObject::Create("Main");
    // Only this object gets the tag, so the untagged camera below must not become the fallback.
    mainObject.SetTag("MainCamera");
    Camera& main = mainObject.AddComponent<Camera>();
    GameObject& ownObject = GameObject::Create("Own");
    Camera& own = ownObject.AddComponent<Camera>();
    EXPECT_EQ(canvas.ViewCamera(), &main);

    canvas.SetWorldCamera(&own);
    EXPECT_EQ(canvas.WorldCamera(), &own);
    EXPECT_EQ(canvas.ViewCamera(), &own);
    own.SetEnabled(false);
    EXPECT_EQ(canvas.ViewCamera(), &main) << "its own camera is off";
    // Back on before the destroy, so the fallback below is due to destruction, not to a disabled
    // camera.
    own.SetEnabled(true);
    GameObject::Destroy(&ownObject);
    // No frame runs after Destroy, so the pointer must read null at once.
    EXPECT_EQ(canvas.WorldCamera(), nullptr) << "a destroyed camera reads as none";
    EXPECT_EQ(canvas.ViewCamera(), &main);
}

}  // namespace
}  // namespace Engine::Testing
