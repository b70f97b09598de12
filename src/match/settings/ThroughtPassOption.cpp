/*
 * Reads a kind of through pass and turns it into a concrete point for one receiver. The point
 * copies the flags it needs and shares the pass-type list, so it stays usable without the option.
 */
#include "match/settings/ThroughtPassOption.hpp"

#include "match/settings/SettingsReader.hpp"

namespace Morwick::MatchEngine {

void ThroughtPassOption::Read(const Engine::JsonNode& node) {
    const Settings::SettingsReader in(node);
    Name = node["Name"].String();
    in.Get("DisableCrossing", DisableCrossing);
    in.Get("EnableUserInput", EnableUserInput);
    in.Get("TakerVelocityMultiplier", TakerVelocityMultiplier);
    in.Get("ToTargetGoalNetOnXAxis", ToTargetGoalNetOnXAxis);
    in.Get("ToTargetGoalNetOnZAxis", ToTargetGoalNetOnZAxis);
    in.Get("ToAttackMultiplier", ToAttackMultiplier);
    in.Get("Priority", Priority);
    in.Get("OnlyWhenRunningForward", OnlyWhenRunningForward);
    in.Get("IsEnabled", IsEnabled);
    const Engine::JsonNode types = node["PassTypes"];
    if (!types.IsArray()) {
        types.Fail("expected a list of pass types");
    } else {
        std::vector<Players::PassType> list;
        for (const Engine::JsonNode& type : types.Items()) {
            list.push_back(Settings::ReadEnum(type, Players::PassType::ShortPass));
        }
        // A fresh list replaces the pointer, so points built earlier keep the one they share.
        // Without a valid list the default of short and long passes stays.
        PassTypes = std::make_shared<const std::vector<Players::PassType>>(std::move(list));
    }
    DebugColor = node["DebugColor"].Colour();
}

// IsEnabled is not carried over, so it can only be checked on the option itself.
ThroughtPassPoint::ThroughtPassPoint(const ThroughtPassOption& option, Engine::Vector3 position,
                                     Engine::Vector3 toVelocity, Engine::Vector3 targetGoalNet)
    : Priority(option.Priority),
      EnableUserInput(option.EnableUserInput),
      OnlyWhenRunningForward(option.OnlyWhenRunningForward),
      DisableCrossing(option.DisableCrossing),
      OptionName(option.Name),
      DebugColor(option.DebugColor),
      PassTypes(option.PassTypes) {
    using Engine::Math::Clamp01;
    const float m = option.TakerVelocityMultiplier;
    const float fx = Clamp01(option.ToTargetGoalNetOnXAxis);
    const float fz = Clamp01(option.ToTargetGoalNetOnZAxis);
    // Height takes only the velocity part here. With x 60, goal x 100, fx 0.5, speed 4 and m 1, x
    // becomes 60 + 20 + 4 = 84.
    const Engine::Vector3 q{position.x + (targetGoalNet.x - position.x) * fx + toVelocity.x * m,
                            position.y + toVelocity.y * m,
                            position.z + (targetGoalNet.z - position.z) * fz + toVelocity.z * m};
    // This last pull acts on all three axes from the shifted point: 0.25 moves x from 84 to 88.
    Position = q + (targetGoalNet - q) * Clamp01(option.ToAttackMultiplier);
}

}  // namespace Morwick::MatchEngine
