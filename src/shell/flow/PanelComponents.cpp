/*
 * Drives small panel effects from the enable, disable and start calls. The two timed components
 * start a routine in OnEnable, so each showing counts from the beginning; the others act at once.
 */
#include "shell/flow/PanelComponents.hpp"

#include <algorithm>
#include "core/singletons/DontDestroy.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "shell/seams/Joystick.hpp"

namespace Morwick::Shell {

void LoadingFiller::OnEnable() { StartRoutine(Fill()); }

Engine::Task<> LoadingFiller::Fill() {
    float elapsed = 0.0f;
    if (FillImage) FillImage->SetFillAmount(0.0f);
    // With FillTime at 0 or less the loop is skipped, so the division is not reached and the bar
    // goes straight to full.
    while (elapsed < FillTime) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::UnscaledDeltaTime();
        // The last frame may overshoot: 3.03 s of 3 s gives 1.01, held at 1.
        if (FillImage) FillImage->SetFillAmount(std::min(1.0f, elapsed / FillTime));
    }
    if (FillImage) FillImage->SetFillAmount(1.0f);
}

void DisablePanelTimer::OnEnable() {
    // A routine ends when this component is disabled, so a panel closed early is never hidden later.
    if (Owner().ActiveSelf()) StartRoutine(HideLater());
}

Engine::Task<> DisablePanelTimer::HideLater() {
    co_await Engine::RealTime(delay);
    Owner().SetActive(false);
}

void DontDestroyCleaner::Start() {
    for (auto* marker : Engine::World::FindObjectsOfType<Morwick::Utilities::DontDestroy>(true)) {
        Engine::GameObject::Destroy(&marker->Owner());
    }
    Joystick::Destroy();
}

void PausePanelEnabler::OnEnable() { Joystick::Hide(); }

void PausePanelEnabler::OnDisable() { Joystick::Show(); }

}  // namespace Morwick::Shell
