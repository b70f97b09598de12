#pragma once
// The ground marker of a cross's landing point: a ring on the grass that pulses while the ball is in the
// air. The ball shows and places it (`Ball::crossIndicator`); the match scene makes one from the template.
#include "engine/scene/Component.hpp"

namespace Morwick::MatchEngine::MatchScenes {

class CrossMarker : public Engine::Component {
public:
    static constexpr const char* TemplateKey = "Match/CrossMarker";

    float radius = 1.1f;  ///< Metres at rest.
    float pulse = 0.25f;  ///< Share it grows by at the top of a pulse.
    float period = 0.7f;  ///< Seconds of one pulse, in unscaled time.

    /// The scale factor at `seconds` since it was shown: 1 at rest, 1 + pulse at the top.
    float PulseAt(float seconds) const;

    void OnEnable() override;
    void Update() override;

private:
    double shownAt_ = 0.0;
};

/// Registers "Match/CrossMarker": the ring, hidden, flat on the ground at its object's position.
void RegisterCrossMarkerTemplate();

}  // namespace Morwick::MatchEngine::MatchScenes
