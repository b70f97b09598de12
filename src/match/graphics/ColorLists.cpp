/*
 * Fills colour tables from JSON and looks skin colours up on a gradient. SkinColors::Read replaces
 * the gradient that GetColor samples, but a read that finds no valid key leaves the previous one
 * in place.
 */
#include "match/graphics/ColorLists.hpp"

#include <algorithm>

#include "engine/assets/Json.hpp"

namespace Morwick::MatchEngine::Graphics {

namespace Detail {

void ReadColorList(const Engine::JsonNode& root, std::span<const std::string> names, std::span<Engine::Color> colors) {
    const Engine::JsonNode list = root["colors"];
    if (!list.IsObject()) {
        list.Fail("expected an object of a colour per name");
        return;
    }
    // Names and colours pair by index, and the shorter span ends the loop.
    for (size_t i = 0; i < names.size() && i < colors.size(); ++i) colors[i] = list[names[i]].Colour(colors[i]);
}

}  // namespace Detail

Engine::Color SkinColors::GetColor(Data::SkinColor skinColor) const {
    // Dividing by the count places value 3 of a count of 6 at 0.5.
    constexpr float last = static_cast<float>(Data::SkinColor::ParametersCount);
    return skinColorsGradient.Evaluate(static_cast<float>(skinColor) / last);
}

void SkinColors::Read(const Engine::JsonNode& root) {
    const Engine::JsonNode keys = root["skinColorsGradient"];
    std::vector<Engine::Gradient::ColorKey> colors;
    for (const Engine::JsonNode& key : keys.Items()) {
        // A malformed key is reported and skipped while the others still load.
        if (key.Size() != 2) {
            key.Fail("expected [time, colour]");
            continue;
        }
        colors.push_back({key[size_t{0}].Float(), key[size_t{1}].Colour()});
    }
    if (colors.empty()) {
        keys.Fail("expected one key at least");
        return;
    }
    // Keys may come in any order; the stable sort keeps file order for equal times.
    std::stable_sort(colors.begin(), colors.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    skinColorsGradient = Engine::Gradient(std::move(colors));
}

}  // namespace Morwick::MatchEngine::Graphics
