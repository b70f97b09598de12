/*
 * Routes each tactic change to the banner of the team that made it and runs that banner's life.
 * `Set` stores the preset and either opens the banner or slides an open one. Once the banner is
 * in, one routine slides the marker and another waits for the closing time, which each further
 * slide pushes back through `closeIn`. The animation moves and colours the marker through the
 * presenter's own position and float setters.
 */
#include "screens/panels/TacticBanner.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/animation/Actions.hpp"
#include "core/events/EventManager.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/task/Waits.hpp"
#include "match/manager/MatchManager.hpp"

namespace Morwick::UI::MatchScreens {
using Morwick::Events::EventManager;
namespace MatchEvents = MatchEngine::Events;

// -1 gives 0 and 7 gives 5. `tacticPreset` keeps the raw value, so it must pass through here
// before it indexes the names or `xPoints`.
int TacticPresenter::DisplayIndex(TacticPresetTypes preset) { return std::clamp(static_cast<int>(preset), 0, 5); }

void TacticPresenter::Set(TacticPresetTypes preset) {
    if (tacticText) tacticText->SetText(std::string(PresetNames[static_cast<size_t>(DisplayIndex(preset))]));
    tacticPreset = preset;
    // While the banner comes in, the slide it starts once in shows the latest preset.
    if (isAppearing) return;
    if (IsActive())
        StartRoutine(Slide());
    else
        Appear();
}

void TacticPresenter::OnAppearing() {
    Panel::OnAppearing();
    isAppearing = true;
}

void TacticPresenter::OnAppeared() {
    Panel::OnAppeared();
    isAppearing = false;
    if (tacticTextPanel) tacticTextPanel->Appear();
    // The slide is started first because it sets `closeIn`; with the value left from an earlier
    // showing, `ShowUntilDue` could close the banner at once.
    StartRoutine(Slide());
    StartRoutine(ShowUntilDue());
}

// The condition reads `closeIn` afresh at each check, so one routine covers later changes: opened
// at 10 s it is due at 14, and a change at 12 moves that to 16.
Engine::Task<> TacticPresenter::ShowUntilDue() {
    // Game time: a paused match keeps the banner up.
    co_await Engine::Until([this] { return Engine::Time::GameTime() >= closeIn; });
    if (tacticTextPanel) tacticTextPanel->Disappear();
    Disappear();
}

Engine::Task<> TacticPresenter::Slide() {
    // Set before the wait below, so the 4 s count from the change and not from the end of the
    // slide before it.
    closeIn = Engine::Time::GameTime() + showSeconds;
    co_await Engine::Until([this] { return !currentAnimQuery; });
    // Read after the wait, so a slide that had to queue goes to the newest preset.
    const int shown = DisplayIndex(tacticPreset);
    const Engine::Vector3 from = GetPosition();
    const Engine::Vector3 to(xPoints[static_cast<size_t>(shown)], from.y, 0.0f);
    // Presets 0 to 5 map to 1/6 up to 1; index 3 gives 4/6, about 0.67.
    const float colorTo = static_cast<float>(shown + 1) / 6.0f;
    const auto linear = Animation::Curves::Linear();
    Animation::AnimationQuery query;
    query.AddToQuery(
        std::make_shared<Animation::MovementAction>(*this, to, movementSpeed, movementCurve ? movementCurve : linear));
    query.AddToQuery(std::make_shared<Animation::DynamicFloatAction>(*this, colorPoint, colorTo, colorSpeed,
                                                                     colorCurve ? colorCurve : linear));
    // Filled before `Start`, because the end callback empties it; the other way round, a query
    // that finished at once would leave it set and block later slides.
    currentAnimQuery = query;
    query.Start(*this, [this] { currentAnimQuery.reset(); });
}

Engine::Vector3 TacticPresenter::GetPosition() const {
    const Engine::Vector2 at = imageRect ? imageRect->AnchoredPosition() : Engine::Vector2(0.0f);
    return {at.x, at.y, 0.0f};
}

void TacticPresenter::SetPosition(Engine::Vector3 position) {
    if (imageRect) imageRect->SetAnchoredPosition({position.x, position.y});
}

Engine::Quaternion TacticPresenter::GetRotation() const {
    return imageRect ? imageRect->Owner().GetTransform().LocalRotation() : Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

void TacticPresenter::SetRotation(Engine::Quaternion) {
    throw std::logic_error("[TacticPresenter] the marker slides and is never turned");
}

void TacticPresenter::SetFloat(float value) {
    // Kept because the next colour change starts from this point.
    colorPoint = value;
    if (image) image->SetColor(colorGradient.Evaluate(colorPoint));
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
    const MatchEngine::MatchManager* match = MatchEngine::MatchManager::Current();
    // Whatever is not `GameTeam1` goes to the away banner, also when there is no current match.
    const bool home = match && record->Team.Get() == match->GameTeam1.Get();
    if (TacticPresenter* presenter = (home ? homeTacticPresenter : awayTacticPresenter).Get())
        presenter->Set(record->TacticPreset);
}

}  // namespace Morwick::UI::MatchScreens
