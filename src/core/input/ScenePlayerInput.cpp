/*
 * Awake claims the single player input and OnDestroy gives it up, with LetGo as the shared release
 * path.
 */
#include "core/input/ScenePlayerInput.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/World.hpp"

namespace Morwick::Input {

void ScenePlayerInput::Awake() {
    for (ScenePlayerInput* other : Engine::World::FindObjectsOfType<ScenePlayerInput>(true)) {
        if (other != this) other->LetGo();
    }
    // The others have already let go here, so a failed load leaves player_ empty.
    auto set = Engine::Assets::Load<Engine::InputActionAsset>(actions);
    if (!set) {
        Engine::Log::Error("[ScenePlayerInput] No action set at {0}", actions);
        return;
    }
    player_ = Engine::Ref<Engine::PlayerInput>(&Engine::PlayerInput::Join(set, map));
}

void ScenePlayerInput::OnDestroy() { LetGo(); }

// May run twice: once displaced, the handle is empty and later destruction leaves nobody.
void ScenePlayerInput::LetGo() {
    if (Engine::PlayerInput* player = player_.Get()) Engine::PlayerInput::Leave(*player);
    player_.Reset();
}

}  // namespace Morwick::Input
