// Each time it is enabled, an interface canvas takes the interface camera of the scene as its own.
#include "core/CoreTestSupport.hpp"
#include "core/graphics/cameras/AbstractCamera.hpp"
#include "core/graphics/cameras/UICanvas.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

using Morwick::Graphics::Cameras::UICamera;
using Morwick::Graphics::Cameras::UICanvas;

namespace {

class UICanvasTest : public CoreTest::WorldTest {
protected:
    static Engine::Camera& InterfaceCamera(const char* name) {
        Engine::GameObject& object = Engine::GameObject::Create(name, nullptr, false);
        auto& camera = object.AddComponent<Engine::Camera>();
        object.AddComponent<UICamera>();
        object.SetActive(true);
        return camera;
    }
    static void Toggle(Engine::GameObject& object) {
        object.SetActive(false);
        object.SetActive(true);
    }
};

TEST_F(UICanvasTest, TakesTheInterfaceCameraWheneverItIsEnabled) {
    Engine::GameObject& menu = Engine::GameObject::Create("Menu", nullptr, false);
    auto& canvas = menu.AddComponent<Engine::Canvas>();
    menu.AddComponent<UICanvas>();
    menu.SetActive(true);
    EXPECT_EQ(canvas.WorldCamera(), nullptr) << "the scene has no interface camera yet";

    Engine::Camera& first = InterfaceCamera("UICamera");
    EXPECT_EQ(canvas.WorldCamera(), nullptr) << "only an enable looks";
    Toggle(menu);
    EXPECT_EQ(canvas.WorldCamera(), &first);

    // A scene change brings another interface camera: the next enable finds it.
    Engine::GameObject::Destroy(&first.Owner());
    Engine::Camera& second = InterfaceCamera("UICamera 2");
    Toggle(menu);
    EXPECT_EQ(canvas.WorldCamera(), &second);

    Engine::GameObject::Destroy(&second.Owner());
    canvas.SetWorldCamera(&InterfaceCamera("Stray"));  // An interface camera of its own is replaced too.
    Engine::GameObject::Destroy(&canvas.WorldCamera()->Owner());
    Toggle(menu);
    EXPECT_EQ(canvas.WorldCamera(), nullptr);
}

}  // namespace
