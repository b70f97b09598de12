#include "screens/scenes/Screens.hpp"

#include "core/boot/Boot.hpp"
#include "core/loaders/UILoader.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/scene/World.hpp"

namespace Morwick::UI::Screens {

namespace {

// A bundle outlives the scene it was built in: boot swaps the entry scene for the default one under it.
Engine::Templates::Builder Kept(Engine::GameObject& (*build)(Engine::Transform*)) {
    return [build](Engine::Transform* parent) -> Engine::GameObject& {
        Engine::GameObject& bundle = build(parent);
        if (!parent) bundle.DontDestroyOnLoad();
        return bundle;
    };
}

void BuildEntryScene() {
    Engine::GameObject& loaders = Engine::GameObject::Create("UILoader");
    loaders.DontDestroyOnLoad();  // The match loader swaps bundles long after this scene is gone.
    auto& holder = loaders.AddComponent<UILoader>();
    holder.GeneralUILoader.templateKey = std::string(GeneralBundleKey);
    holder.MatchUILoader.templateKey = std::string(MatchBundleKey);
    Engine::GameObject::Create("Boot").AddComponent<Boot>();
}

}  // namespace

void Register() {
    Engine::Templates::Register(std::string(GeneralBundleKey), Kept(&BuildGeneralBundle));
    Engine::Templates::Register(std::string(MatchBundleKey), Kept(&BuildMatchBundle));
    Engine::World::RegisterScene(std::string(EntrySceneName), BuildEntryScene);
}

}  // namespace Morwick::UI::Screens
