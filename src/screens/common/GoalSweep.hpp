#pragma once
// The goal effect of a scoreboard line: bands of light in the scoring side's kit colour sweep across the line
// while the object is active. It runs on game time, so a paused match holds it where it is.
//
// The object is a masked box stretched over the line; `Build` gives it its bands.
#include <array>

#include "engine/scene/Component.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Morwick::UI::ScreenKit {

class GoalSweep : public Engine::Component {
public:
    static constexpr size_t BandCount = 2;
    static constexpr size_t SliceCount = 5;  ///< Each band is soft-edged: brightest in its middle slice.
    float period = 0.8f;                     ///< Game seconds for a band to cross the line. Lower sweeps faster.
    float width = 0.45f;                     ///< Of the line's width, per band.
    float opacity = 0.7f;                    ///< At the band's brightest.

    /// A masked box named `name` that sweeps over whatever it is stretched across; inactive until a goal.
    static Engine::Ui::Node Build(std::string name);
    /// The kit colour the bands take, lightened so it reads as light; a dark kit sweeps in white.
    void SetColor(Engine::Color kitColor);

    void OnEnable() override;
    void Update() override;

private:
    void Place();

    std::array<Engine::Ref<Engine::RectTransform>, BandCount> bands_;
    std::array<std::array<Engine::Ref<Engine::Image>, SliceCount>, BandCount> slices_;
    Engine::Color color_{1.0f};
    float elapsed_ = 0.0f;
};

}  // namespace Morwick::UI::ScreenKit
