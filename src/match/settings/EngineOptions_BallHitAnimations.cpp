/*
 * Loads the rules for ball-hit animations and answers whether a given animation is allowed. Read
 * turns names from JSON into animator parameters, filling the on/off pairs that IsAllowed searches
 * and, through ReadClips, the two blocker lists. The height, timing and blocking values are read
 * by key afterwards.
 */
#include "match/settings/EngineOptions_BallHitAnimations.hpp"

#include "match/settings/SettingsReader.hpp"

namespace Morwick::MatchEngine::EngineOptions {
namespace {

using Variable = EngineOptions_BallHitAnimations::Variable;

std::vector<Variable> ReadClips(const Engine::JsonNode& list) {
    std::vector<Variable> clips;
    if (!list.IsArray()) {
        list.Fail("expected a list of animator parameter names");
        return clips;
    }
    for (const Engine::JsonNode& name : list.Items()) {
        // ParameterCount doubles as the "no such name" result, so it is filtered out and never
        // enters a list.
        const Variable clip = Settings::ReadEnum(name, Variable::ParameterCount);
        if (clip != Variable::ParameterCount) clips.push_back(clip);
    }
    return clips;
}

}  // namespace

bool EngineOptions_BallHitAnimations::IsAllowed(Variable animation) const {
    // The first matching pair decides: with (X, false) before (X, true) the answer is false. An
    // animation that is not listed counts as not allowed.
    for (const auto& [variable, allowed] : AnimSettings) {
        if (variable == animation) return allowed;
    }
    return false;
}

void EngineOptions_BallHitAnimations::Read(const Engine::JsonNode& root) {
    const Settings::SettingsReader in(root);
    const Engine::JsonNode settings = root["AnimSettings"];
    if (!settings.IsObject()) {
        settings.Fail("expected an object of animation names to true or false");
    } else {
        for (const std::string& name : settings.Keys()) {
            const auto animation = Morwick::Utilities::Parse<Variable>(name);
            // ParameterCount can parse as a valid enum name, yet it is no real parameter, so it is
            // rejected like an unknown name.
            if (!animation || *animation == Variable::ParameterCount) {
                settings[name].Fail("not an animator parameter name");
                continue;
            }
            AnimSettings.emplace_back(*animation, settings[name].Bool());
        }
    }
    BlockBehavioursWhenThisClipsAreaPlaying = ReadClips(root["BlockBehavioursWhenThisClipsAreaPlaying"]);
    BallHitActionBlockers = ReadClips(root["BallHitActionBlockers"]);
    in.Get("BlockForVolley", BlockForVolley);
    in.Get("BlockForHeader", BlockForHeader);
    in.Get("BlockForGroundHeader", BlockForGroundHeader);
    in.Get("Header_VelMulti", Header_VelMulti);
    in.Get("BALL_HEIGHT_VOLLEY_END", BALL_HEIGHT_VOLLEY_END);
    in.Get("BALL_HEIGHT_VOLLEY_START", BALL_HEIGHT_VOLLEY_START);
    in.Get("BALL_HEIGHT_GROUND_HEADER_UNTIL", BALL_HEIGHT_GROUND_HEADER_UNTIL);
    in.Get("SPECIAL_BALL_HIT_TIME_OFFSET", SPECIAL_BALL_HIT_TIME_OFFSET);
}

}  // namespace Morwick::MatchEngine::EngineOptions
