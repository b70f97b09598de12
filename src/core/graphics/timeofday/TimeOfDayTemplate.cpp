/*
 * Turns a template's JSON into a sky and one complete lighting entry per quality level. The asset
 * reader parses the file and passes the root on to the template's own reader, which carries one
 * running entry through the list and stores a copy after each item. Code that uses an entry
 * therefore never has to look back at earlier ones.
 */
#include "core/graphics/timeofday/TimeOfDayTemplate.hpp"

#include "engine/assets/Json.hpp"

namespace Morwick::Graphics::TimeOfDay {

namespace {

// An absent key is never looked up, so leaving one out reports nothing and keeps the value held so
// far.
void Colour(const Engine::JsonNode& node, std::string_view key, Engine::Color& value) {
    if (node.Has(key)) value = node[key].Colour(value);
}
void Number(const Engine::JsonNode& node, std::string_view key, float& value) {
    if (node.Has(key)) value = node[key].Float(value);
}

/// Keys the entry leaves out keep what `entry` holds already (the previous entry's values).
void ReadEntry(const Engine::JsonNode& node, TimeOfDayTemplate::TemplateEntry& entry) {
    // An item of the wrong type is reported but does not stop the load: the running entry stays as
    // it was, so this level gets the previous level's values, or the defaults if it is the first.
    if (!node.IsObject()) {
        node.Fail("expected an object");
        return;
    }
    Colour(node, "AmbientColor", entry.AmbientColor);
    Colour(node, "FogColor", entry.FogColor);
    Number(node, "FogStart", entry.FogStart);
    Number(node, "FogEnd", entry.FogEnd);
    Number(node, "LightIntensity", entry.LightIntensity);
    Colour(node, "LightColor", entry.LightColor);
    Number(node, "ShadowStrength", entry.ShadowStrength);
    Number(node, "SpotLightIntensity", entry.SpotLightIntensity);
    if (node.Has("LightRotation")) entry.LightRotation = node["LightRotation"].Vec3(entry.LightRotation);
    Number(node, "PlayerFakeShadowPower", entry.PlayerFakeShadowPower);
}

void ReadSky(const Engine::JsonNode& node, TimeOfDayTemplate::Sky& sky) {
    // Without a sky block the struct's default picture and colours stand.
    if (!node.Exists()) return;
    sky.texture = node.String("texture", sky.texture);
    Colour(node, "top", sky.top);
    Colour(node, "horizon", sky.horizon);
    Colour(node, "ground", sky.ground);
}

}  // namespace

std::shared_ptr<TimeOfDayTemplate> TimeOfDayTemplate::Read(const Engine::JsonNode& root) {
    const Engine::JsonNode list = root["entries"];
    const std::vector<Engine::JsonNode> items = list.Items();
    // Checked before anything is stored, because the loop below indexes a fixed array by item
    // position.
    if (items.size() != ENTRY_COUNT) {
        list.Fail("expected " + std::to_string(ENTRY_COUNT) + " entries, one per quality level, not " +
                  std::to_string(items.size()));
        return nullptr;
    }
    auto result = std::make_shared<TimeOfDayTemplate>();
    // Lives outside the loop so that values carry over. With FogEnd 200 in item 0 and 120 in item
    // 2 only, the five entries get 200, 200, 120, 120, 120.
    TemplateEntry running;
    for (size_t i = 0; i < items.size(); ++i) {
        ReadEntry(items[i], running);
        result->entries[i] = running;
    }
    ReadSky(root["sky"], result->sky);
    return result;
}

}  // namespace Morwick::Graphics::TimeOfDay

std::shared_ptr<Morwick::Graphics::TimeOfDay::TimeOfDayTemplate>
Engine::AssetReader<Morwick::Graphics::TimeOfDay::TimeOfDayTemplate>::Read(const AssetFile& file) {
    auto document = JsonDocument::Parse(file);
    return document ? Morwick::Graphics::TimeOfDay::TimeOfDayTemplate::Read(document->Root()) : nullptr;
}
