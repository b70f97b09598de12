/*
 * Drives one flag through both directions: Appear and Disappear flip isActive_ first, stop the
 * opposite animations, run the starting hook and hand the ending hook to Animators::PlayAll as its
 * completion callback. The hooks are virtual, so a derived panel that overrides one has to call
 * the base version to keep input, sounds and signals working.
 */
#include "widgets/panels/Panel.hpp"

#include "core/events/EventManager.hpp"
#include "engine/scene/GameObject.hpp"
#include "widgets/theme/UiSounds.hpp"

namespace Morwick::UI {

using Morwick::Events::EventManager;

void Panel::OnEnable() { EventManager::Subscribe<Events::CloseAllPanelsEvent>(this, &Panel::CloseAll); }

void Panel::OnDisable() { EventManager::UnSubscribe<Events::CloseAllPanelsEvent>(this, &Panel::CloseAll); }

void Panel::CloseAll(const std::shared_ptr<Events::CloseAllPanelsEvent>&) { Disappear(); }

void Panel::Appear() {
    if (isActive_) return;
    isActive_ = true;
    Engine::CanvasGroup* group = canvasGroup.Get();
    // The canvas object goes on before the enabled check, so a disabled panel still gets its view
    // switched on but no animation, sound or event.
    if (group && !group->Owner().ActiveSelf()) group->Owner().SetActive(true);
    if (!IsActiveAndEnabled()) return;
    Animators::StopAll(disappearAnimation);
    OnAppearing();
    Animators::PlayAll(appearAnimation, *this, [this] { OnAppeared(); });
}

void Panel::Disappear() {
    if (!isActive_ || !IsActiveAndEnabled()) return;
    isActive_ = false;
    // Runs before the canvas check below, so input goes off even when there is no visible canvas
    // to animate.
    Deactivated();
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (!group || !group->Owner().ActiveInHierarchy()) return;
    Animators::StopAll(appearAnimation);
    OnDisappearing();
    Animators::PlayAll(disappearAnimation, *this, [this] { OnDisappeared(); });
}

void Panel::SetInput(bool on) {
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        group->blocksRaycasts = on;
        group->interactable = on;
    }
}

void Panel::OnAppearing() {
    SetInput(true);
    OnAppearingEvent();
    UiSounds::Play(appearSoundId);
}

void Panel::OnDisappearing() {
    OnDisappearingEvent();
    UiSounds::Play(disappearSoundId);
}

void Panel::OnAppeared() { AppearedEvent(); }

void Panel::Deactivated() { SetInput(false); }

void Panel::OnDisappeared() {
    Engine::CanvasGroup* group = canvasGroup.Get();
    // Switched off before the signal, so listeners of DisappearEvent already see the final state.
    if (group && !dontDisableWhenDisappear) group->Owner().SetActive(false);
    DisappearEvent();
}

void Panel::Update() {
    if (PreviewAppear) {
        PreviewAppear = false;
        AppearPreview();
    }
    if (PreviewDisappear) {
        PreviewDisappear = false;
        DisappearPreview();
    }
}

}  // namespace Morwick::UI
