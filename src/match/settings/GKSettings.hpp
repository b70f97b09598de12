#pragma once
// Where a keeper guards his goal, read from "Singletons/GKSettings.json".
#include <utility>

#include "core/singletons/SerializedSingletonScriptable.hpp"
#include "engine/math/Curve.hpp"
#include "engine/math/Math.hpp"

namespace Morwick::MatchEngine {

class GKSettings : public Scriptables::SerializedSingletonScriptable<GKSettings> {
public:
    Engine::KeyframeCurve shieldSideLengthCurve;     ///< Sideways offset (m) by ball z / pitch width.
    Engine::KeyframeCurve shieldForwardRadiusCurve;  ///< Metres off the goal line by the side's ball progress.
    Engine::KeyframeCurve shieldSideByForwardCurve;  ///< Share of the sideways offset by ball progress.

    /// The guard point as (metres forward of the goal line, z across the pitch); `fieldYSize` is the width.
    /// The keeper stands at goal x + forward × the goal's direction, at that z.
    std::pair<float, float> GKPosition(Engine::Vector3 ballPosition, float teamBallProgress, float fieldYSize) const;

    void Read(const Engine::JsonNode& root);
};

}  // namespace Morwick::MatchEngine
