#include "core/boot/Boot.hpp"

#include <memory>
#include <stdexcept>

#include "core/events/EventManager.hpp"
#include "core/events/UIEvents.hpp"
#include "core/loaders/SceneLoader.hpp"
#include "core/loaders/UILoader.hpp"
#include "engine/scene/Time.hpp"

namespace Morwick {

void Boot::Start() {
    // No owner: the scene load below destroys this component, and the flow must go on without it.
    Engine::Tasks::Start(Run());
}

Engine::Task<> Boot::Run() {
    UI::UILoader* holder = UI::UILoader::Current();
    if (!holder) throw std::runtime_error("[Boot] no UILoader in the scene");
    co_await holder->GeneralUILoader.Load();
    co_await Loaders::SceneLoader::LoadDefaultScene();
    Events::EventManager::Trigger<UI::Events::MainMenuEvent>(std::make_shared<UI::Events::MainMenuEvent>());
    Engine::Time::SetTimeScale(MODE_TIME_SCALE);
}

}  // namespace Morwick
