#pragma once
// The tactic banner: per side, a marker that slides along a scale of the six presets, coloured from
// defensive to offensive, with the preset's name. A change opens the side's banner, or slides an open one,
// and keeps it 4 s of game time longer; the slide itself runs on unscaled time, one after the other.
//
// A preset outside 0 to 5 (the computer may store one) is shown clamped to the scale.
#include <array>
#include <optional>

#include "core/animation/AnimationQuery.hpp"
#include "core/animation/AnimationTargets.hpp"
#include "core/animation/BaseAction.hpp"
#include "engine/math/Curve.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "match/events/MatchEvents.hpp"
#include "match/events/TeamChangedTactic.hpp"
#include "widgets/panels/EventPanel.hpp"

namespace Morwick::UI::MatchScreens {

using MatchEngine::Tactics::TacticPresetTypes;

class TacticPresenter : public Panel, public Animation::IMovable, public Animation::IDynamicFloat {
public:
    static constexpr std::array<std::string_view, 6> PresetNames{"ParkTheBus", "Defensive",    "CounterAttack",
                                                                 "Balanced",   "HighPressure", "Offensive"};
    static constexpr float showSeconds = 4.0f;  ///< Game seconds the banner stays after the last change.

    Engine::Ref<Engine::Text> tacticText;
    Engine::Ref<Panel> tacticTextPanel;            ///< The name's own panel, shown once the banner is in.
    Engine::Ref<Engine::RectTransform> imageRect;  ///< The marker, moved along x.
    Engine::Ref<Engine::Image> image;              ///< Coloured by `colorGradient`.
    Animation::ProgressCurve movementCurve;        ///< Easing of the slide; unset is linear.
    float movementSpeed = 3.0f;                    ///< Slide progress per second.
    std::array<float, 6> xPoints{};                ///< Marker x per preset, in the scale's points.
    Engine::Gradient colorGradient;                ///< Marker colour over 0..1.
    Animation::ProgressCurve colorCurve;           ///< Easing of the colour change; unset is linear.
    float colorSpeed = 3.0f;                       ///< Colour progress per second.

    /// Shows the preset, clamped to 0..5.
    void Set(TacticPresetTypes tacticPreset);
    /// Keeps the banner 4 s longer and, once the slide before it has ended, slides to the preset shown.
    Engine::Task<> Slide();
    static int DisplayIndex(TacticPresetTypes preset);
    TacticPresetTypes Shown() const { return tacticPreset; }
    bool IsSliding() const { return currentAnimQuery.has_value(); }

    // The marker's anchored position; z is 0 and ignored. It can be moved but not turned.
    Engine::Vector3 GetPosition() const override;
    void SetPosition(Engine::Vector3 position) override;
    Engine::Quaternion GetRotation() const override;
    void SetRotation(Engine::Quaternion rotation) override;
    // The point on the colour gradient.
    float GetFloat() const override { return colorPoint; }
    void SetFloat(float value) override;

protected:
    void OnAppearing() override;
    void OnAppeared() override;

private:
    Engine::Task<> ShowUntilDue();

    std::optional<Animation::AnimationQuery> currentAnimQuery;
    TacticPresetTypes tacticPreset = TacticPresetTypes::Balanced;
    double closeIn = 0.0;  ///< Game time at which the banner closes.
    bool isAppearing = false;
    float colorPoint = 0.0f;
};

class TeamTacticsUI : public EventPanel<MatchEngine::Events::MatchInitializationCompletedEvent> {
public:
    Engine::Ref<TacticPresenter> homeTacticPresenter, awayTacticPresenter;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnEventCalled(std::shared_ptr<MatchEngine::Events::MatchInitializationCompletedEvent> record) override;

private:
    void TeamChangedTactics(const std::shared_ptr<MatchEngine::Events::TeamChangedTactic>& record);
    void FinalWhistle(const std::shared_ptr<MatchEngine::Events::FinalWhistleEvent>& record);
};

}  // namespace Morwick::UI::MatchScreens
