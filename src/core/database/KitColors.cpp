/*
 * Fills a list of named colours from JSON and finds a colour by exact, case-sensitive name.
 */
#include "core/database/KitColors.hpp"

namespace Morwick::Database {

std::optional<Engine::Color> KitColors::Find(std::string_view name) const {
    // A linear search in file order: the first match wins, and an unlisted name gives nothing.
    for (const auto& [key, colour] : colours) {
        if (key == name) return colour;
    }
    return std::nullopt;
}

void KitColors::Read(const Engine::JsonNode& root) {
    const Engine::JsonNode list = root["colours"];
    if (!list.IsObject()) {
        list.Fail("expected an object of named colours");
        return;
    }
    for (const std::string& name : list.Keys()) colours.emplace_back(name, list[name].Colour());
}

}  // namespace Morwick::Database
