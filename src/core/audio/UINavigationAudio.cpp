/*
 * Turns two interface events into sounds: waking settles which collection to load, enabling starts
 * the load and then listens, and disabling undoes both.
 */
#include "core/audio/UINavigationAudio.hpp"

#include "core/events/EventManager.hpp"

namespace Morwick::Audio {

using Events::EventManager;
using UI::Events::UIClickEvent;
using UI::Events::UIPointerEnterEvent;

void UINavigationAudio::Awake() {
    // A collection given beforehand wins; without one the base's `OnEnable` logs an error and
    // loads nothing.
    if (!audioCollection)
        audioCollection = Engine::Assets::Load<AudioManager::Public::AudioCollection>(DefaultCollection);
}

void UINavigationAudio::OnEnable() {
    // The base goes first because it makes the new manager that the handlers below play through.
    AudioMaster::OnEnable();
    EventManager::Subscribe<UIPointerEnterEvent>(this, &UINavigationAudio::OnPointerEnter);
    EventManager::Subscribe<UIClickEvent>(this, &UINavigationAudio::OnClick);
}

void UINavigationAudio::OnDisable() {
    AudioMaster::OnDisable();
    EventManager::UnSubscribe<UIPointerEnterEvent>(this, &UINavigationAudio::OnPointerEnter);
    EventManager::UnSubscribe<UIClickEvent>(this, &UINavigationAudio::OnClick);
}

void UINavigationAudio::OnPointerEnter(const std::shared_ptr<UIPointerEnterEvent>&) {
    if (audioManager) audioManager->Play("POINTER_ENTER", 1.0f);
}

void UINavigationAudio::OnClick(const std::shared_ptr<UIClickEvent>&) {
    if (audioManager) audioManager->Play("POINTER_ENTER", 1.0f);
}

}  // namespace Morwick::Audio
