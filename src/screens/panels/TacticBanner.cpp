#include "screens/panels/TacticBanner.hpp"

#include <algorithm>

#include "core/events/EventManager.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"

namespace Morwick::UI::MatchScreens {
using Morwick::Events::EventManager;
namespace MatchEvents = MatchEngine::Events;

int TacticPresenter::DisplayIndex(TacticPresetTypes preset) { return std::clamp(static_cast<int>(preset), 0, 5); }

void TacticPresenter::Set(TacticPresetTypes tacticPreset) {
    shown_ = DisplayIndex(tacticPreset);
    if (tacticText) tacticText->SetText(std::string(PresetNames[static_cast<size_t>(shown_)]));
    closeIn_ = Engine::Time::GameTime() + showSeconds;
    // Slide from wherever the marker is now, so a second change continues the first.
    fromX_ = imageRect ? imageRect->AnchoredPosition().x : 0.0f;
    fromColor_ = colorPoint_;
    progress_ = 0.0f;
    if (!IsActive()) Appear();
}

void TacticPresenter::OnAppeared() { Panel::OnAppeared(); }

void TacticPresenter::Update() {
    Panel::Update();
    if (!IsActive()) return;
    if (progress_ < 1.0f) {
        progress_ = std::min(1.0f, progress_ + movementSpeed * Engine::Time::UnscaledDeltaTime());
        const float eased = progress_ * progress_ * (3.0f - 2.0f * progress_);
        const float targetX = xPoints[static_cast<size_t>(shown_)];
        if (imageRect) {
            Engine::Vector2 at = imageRect->AnchoredPosition();
            at.x = fromX_ + (targetX - fromX_) * eased;
            imageRect->SetAnchoredPosition(at);
        }
        colorPoint_ = fromColor_ + ((static_cast<float>(shown_) + 1.0f) / 6.0f - fromColor_) * eased;
        if (image) image->SetColor(colorGradient.Evaluate(colorPoint_));
    }
    if (Engine::Time::GameTime() >= closeIn_) Disappear();
}

void TeamTacticsUI::OnEnable() {
    EventPanel::OnEnable();
    EventManager::Subscribe<MatchEvents::TeamChangedTactic>(this, &TeamTacticsUI::TeamChangedTactics);
    EventManager::Subscribe<MatchEvents::FinalWhistleEvent>(this, &TeamTacticsUI::FinalWhistle);
}

void TeamTacticsUI::OnDisable() {
    EventPanel::OnDisable();
    EventManager::UnSubscribe<MatchEvents::TeamChangedTactic>(this, &TeamTacticsUI::TeamChangedTactics);
    EventManager::UnSubscribe<MatchEvents::FinalWhistleEvent>(this, &TeamTacticsUI::FinalWhistle);
}

void TeamTacticsUI::OnEventCalled(std::shared_ptr<MatchEvents::MatchInitializationCompletedEvent>) { Appear(); }

void TeamTacticsUI::FinalWhistle(const std::shared_ptr<MatchEvents::FinalWhistleEvent>&) { Disappear(); }

void TeamTacticsUI::TeamChangedTactics(const std::shared_ptr<MatchEvents::TeamChangedTactic>& record) {
    if (!record) return;
    const bool home = !isHome || isHome(record->Team.Get());
    if (TacticPresenter* presenter = (home ? homeTacticPresenter : awayTacticPresenter).Get())
        presenter->Set(record->TacticPreset);
}

}  // namespace Morwick::UI::MatchScreens
