#include "screens/scenes/Screens.hpp"

#include "core/audio/UINavigationAudio.hpp"
#include "core/boot/Boot.hpp"
#include "core/graphics/cameras/AbstractCamera.hpp"
#include "core/input/ScenePlayerInput.hpp"
#include "core/loaders/UILoader.hpp"
#include "core/singletons/DontDestroy.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/World.hpp"
#include "screens/flow/MenuInput.hpp"

namespace Morwick::UI::Screens {

namespace {

// A bundle outlives the scene it was built in: boot swaps the entry scene for the default one under it. What
// the mode keeps carries `DontDestroy`, so that the main menu's cleaner removes it when the mode is left.
Engine::Templates::Builder Kept(Engine::GameObject& (*build)(Engine::Transform*)) {
    return [build](Engine::Transform* parent) -> Engine::GameObject& {
        Engine::GameObject& bundle = build(parent);
        if (!parent) bundle.AddComponent<Utilities::DontDestroy>();
        return bundle;
    };
}

/// The camera behind the interface's canvases: it draws no scene of its own.
void BuildInterfaceCamera() {
    Engine::GameObject& object = Engine::GameObject::Create("UICamera", nullptr, false);
    object.AddComponent<Utilities::DontDestroy>();
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.clearFlags = Engine::Camera::Clear::Nothing;
    camera.cullingMask = 0;
    camera.depth = 100.0f;
    object.AddComponent<Graphics::Cameras::UICamera>();
    object.SetActive(true);
}

void BuildEntryScene() {
    BuildInterfaceCamera();
    // The mode's one player input, joined before the bundles make their listeners, kept till the mode is left.
    Engine::GameObject& player = Engine::GameObject::Create("PlayerInput");
    player.AddComponent<Utilities::DontDestroy>();
    player.AddComponent<Input::ScenePlayerInput>();
    Engine::GameObject& loaders = Engine::GameObject::Create("UILoader");
    loaders.AddComponent<Utilities::DontDestroy>();  // The match loader swaps bundles long after this scene is gone.
    auto& holder = loaders.AddComponent<UILoader>();
    holder.GeneralUILoader.templateKey = std::string(GeneralBundleKey);
    holder.MatchUILoader.templateKey = std::string(MatchBundleKey);
    loaders.AddComponent<Audio::UINavigationAudio>();  // Every menu and screen of the mode sounds through it.
    loaders.AddComponent<Flow::MenuInput>();           // The snap cursor of the mode's menus and pages.
    Engine::GameObject::Create("Boot").AddComponent<Boot>();
}

}  // namespace

void Register() {
    Engine::Templates::Register(std::string(GeneralBundleKey), Kept(&BuildGeneralBundle));
    Engine::Templates::Register(std::string(MatchBundleKey), Kept(&BuildMatchBundle));
    Engine::World::RegisterScene(std::string(EntrySceneName), BuildEntryScene);
}

}  // namespace Morwick::UI::Screens
