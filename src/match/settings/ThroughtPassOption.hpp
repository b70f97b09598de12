#pragma once
// A kind of through-pass point, and the point built from it for one receiver.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Json.hpp"
#include "engine/math/Math.hpp"
#include "match/players/PlayerEnums.hpp"

namespace Morwick::MatchEngine {

struct ThroughtPassOption {
    std::string Name;                      ///< Carried into its points as `OptionName`.
    bool DisableCrossing = false;          ///< Carried into its points.
    bool EnableUserInput = false;          ///< The user's pass input may choose the point.
    float TakerVelocityMultiplier = 0.0f;  ///< Seconds of the receiver's velocity added to the point.
    float ToTargetGoalNetOnXAxis = 0.0f;   ///< 0..1 (clamped) of the way from the receiver to the goal along x.
    float ToTargetGoalNetOnZAxis = 0.0f;   ///< 0..1 (clamped) of the way along z.
    float ToAttackMultiplier = 0.0f;       ///< 0..1 (clamped) of the way from the point to the goal.
    int Priority = 0;
    bool OnlyWhenRunningForward = false;  ///< Counts only for a receiver who runs forward.
    bool IsEnabled = false;
    /// Pass kinds allowed to the point; shared with the points, not copied.
    std::shared_ptr<const std::vector<Players::PassType>> PassTypes =
        std::make_shared<const std::vector<Players::PassType>>(
            std::vector<Players::PassType>{Players::PassType::ShortPass, Players::PassType::LongPass});
    Engine::Color DebugColor{1.0f};

    void Read(const Engine::JsonNode& node);
};

struct ThroughtPassPoint {
    ThroughtPassPoint() = default;
    /// Receiver at `position` moving with `toVelocity`; `targetGoalNet` is the middle of the goal attacked.
    ThroughtPassPoint(const ThroughtPassOption& option, Engine::Vector3 position, Engine::Vector3 toVelocity,
                      Engine::Vector3 targetGoalNet);

    Engine::Vector3 Position{0.0f};
    int Priority = 0;
    bool EnableUserInput = false;
    bool OnlyWhenRunningForward = false;
    bool DisableCrossing = false;
    std::string OptionName;
    Engine::Color DebugColor{1.0f};
    std::shared_ptr<const std::vector<Players::PassType>> PassTypes;
};

}  // namespace Morwick::MatchEngine
