#pragma once
// The tactic banner: per side, a marker that slides along a scale of the six presets, coloured from
// defensive to offensive, with the preset's name. A change opens the side's banner, or slides an open one,
// and keeps it 4 s of game time longer; the slide itself runs on unscaled time.
//
// A preset outside 0 to 5 (the computer may store one) is shown clamped to the scale.
#include <array>

#include "engine/math/Curve.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "match/events/MatchEvents.hpp"
#include "match/events/TeamChangedTactic.hpp"
#include "widgets/panels/EventPanel.hpp"

namespace Morwick::UI::MatchScreens {

using MatchEngine::Tactics::TacticPresetTypes;

class TacticPresenter : public Panel {
public:
    static constexpr std::array<std::string_view, 6> PresetNames{"ParkTheBus", "Defensive",    "CounterAttack",
                                                                 "Balanced",   "HighPressure", "Offensive"};
    Engine::Ref<Engine::Text> tacticText;
    Engine::Ref<Engine::RectTransform> imageRect;  ///< The marker, moved along x.
    Engine::Ref<Engine::Image> image;
    float movementSpeed = 3.0f;      ///< Slide progress per second.
    std::array<float, 6> xPoints{};  ///< Marker x per preset, in the scale's points.
    Engine::Gradient colorGradient;  ///< Marker colour over 0..1.
    float showSeconds = 4.0f;        ///< Game seconds the banner stays after the last change.

    /// Shows the preset, clamped to 0..5.
    void Set(TacticPresetTypes tacticPreset);
    static int DisplayIndex(TacticPresetTypes preset);
    int Shown() const { return shown_; }
    void Update() override;

protected:
    void OnAppeared() override;

private:
    int shown_ = 3;
    float fromX_ = 0.0f, fromColor_ = 0.0f, progress_ = 1.0f;
    float colorPoint_ = 0.0f;
    double closeIn_ = 0.0;
};

class TeamTacticsUI : public EventPanel<MatchEngine::Events::MatchInitializationCompletedEvent> {
public:
    Engine::Ref<TacticPresenter> homeTacticPresenter, awayTacticPresenter;
    /// Whether a changed side is the home side; unset, every change goes to the home banner.
    std::function<bool(const MatchEngine::GameTeam*)> isHome;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnEventCalled(std::shared_ptr<MatchEngine::Events::MatchInitializationCompletedEvent> record) override;

private:
    void TeamChangedTactics(const std::shared_ptr<MatchEngine::Events::TeamChangedTactic>& record);
    void FinalWhistle(const std::shared_ptr<MatchEngine::Events::FinalWhistleEvent>& record);
};

}  // namespace Morwick::UI::MatchScreens
