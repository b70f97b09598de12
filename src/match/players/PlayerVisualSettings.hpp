#pragma once
// Tuning of the players' looks, read from "Singletons/PlayerVisualSettings.json": the build effect on the
// model's bones, the name tag's size on screen, the arrow over the controlled player and the pulse of the
// cross marker.
#include <string>
#include <vector>

#include "core/singletons/SerializedSingletonScriptable.hpp"
#include "engine/math/Curve.hpp"
#include "engine/math/Math.hpp"

namespace Morwick::MatchEngine::Players {

struct NameTagSizing {
    float height = 2.25f;          ///< Metres above the ground where the tag sits, before stacking.
    float worldHeight = 0.4f;      ///< The tag's height in metres when neither limit applies.
    float minScreenShare = 0.03f;  ///< Least height as a share of the screen's: far tags stay readable.
    float maxScreenShare = 0.05f;  ///< Most height: near tags do not fill the view.
    float gap = 0.1f;              ///< Space between stacked tags, as a share of a tag's height.
    float maxLift = 2.5f;          ///< Most a tag is lifted to clear nearer ones, in tag heights.
};

struct BoneBuild {
    std::string bone;            ///< A bone of the footballer's skeleton.
    Engine::Vector3 axes{0.0f};  ///< Local axes that grow with the build effect.
    float share = 1.0f;          ///< Share of the effect this bone takes.
};

class PlayerVisualSettings : public Scriptables::SerializedSingletonScriptable<PlayerVisualSettings> {
public:
    Engine::KeyframeCurve weightEffectCurve;  ///< Build value (height − 100 cm) to effect, −1 to 1.
    float weightEffect = 0.06f;               ///< Largest change of a bone's scale.
    std::vector<BoneBuild> bones;
    NameTagSizing nameTag;
    float arrowHeight = 2.45f;  ///< Metres above the ground of the arrow's tip.
    float arrowBob = 0.08f;     ///< Metres the arrow rises and falls.
    float arrowPeriod = 0.9f;   ///< Seconds of one bob.
    float crossRadius = 1.1f;   ///< Metres, of the landing marker at rest.
    float crossPulse = 0.25f;   ///< Share by which the marker grows at the top of a pulse.
    float crossPeriod = 0.7f;   ///< Seconds of one pulse.

    void Read(const Engine::JsonNode& root);
};

}  // namespace Morwick::MatchEngine::Players
