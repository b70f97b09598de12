/*
 * Loads the look settings from a JSON tree into the fields that the rest of the match reads. Plain
 * values go through a settings reader by key, while the bone list is walked by hand so that each
 * entry can be checked.
 */
#include "match/players/PlayerVisualSettings.hpp"

#include "match/settings/SettingsReader.hpp"

namespace Morwick::MatchEngine::Players {

void PlayerVisualSettings::Read(const Engine::JsonNode& root) {
    const Settings::SettingsReader in(root);
    in.Get("weightEffectCurve", weightEffectCurve);
    in.Get("weightEffect", weightEffect);
    // Emptied first, so reading the settings a second time replaces the bones instead of appending
    // them again.
    bones.clear();
    const Engine::JsonNode list = root["bones"];
    if (!list.IsArray()) list.Fail("expected a list of {\"bone\", \"axes\", \"share\"}");
    for (const Engine::JsonNode& item : list.Items()) {
        BoneBuild bone;
        bone.bone = item["bone"].String();
        if (bone.bone.empty()) item["bone"].Fail("expected a bone name");
        bone.axes = item["axes"].Vec3();
        // An entry without a share takes the whole effect, 1.0.
        bone.share = item["share"].Float(1.0f);
        bones.push_back(std::move(bone));
    }
    const Settings::SettingsReader tag(root["nameTag"]);
    tag.Get("height", nameTag.height);
    tag.Get("worldHeight", nameTag.worldHeight);
    tag.Get("minScreenShare", nameTag.minScreenShare);
    tag.Get("maxScreenShare", nameTag.maxScreenShare);
    tag.Get("maxLift", nameTag.maxLift);
    tag.Get("gap", nameTag.gap);
    // Written as a negated condition so that a NaN is refused too. Shares of 0.03 and 0.05 pass;
    // 0.06 with 0.05 does not.
    if (!(nameTag.minScreenShare > 0.0f && nameTag.minScreenShare <= nameTag.maxScreenShare))
        root["nameTag"]["minScreenShare"].Fail("expected above 0 and at most maxScreenShare");
    in.Get("arrowHeight", arrowHeight);
    in.Get("arrowBob", arrowBob);
    in.Get("arrowPeriod", arrowPeriod);
    in.Get("crossRadius", crossRadius);
    in.Get("crossPulse", crossPulse);
    in.Get("crossPeriod", crossPeriod);
}

}  // namespace Morwick::MatchEngine::Players
