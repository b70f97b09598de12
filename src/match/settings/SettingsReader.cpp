/*
 * Checks the shape of curve data before building curves from it, singly or as a list.
 */
#include "match/settings/SettingsReader.hpp"

namespace Morwick::MatchEngine::Settings {

Engine::KeyframeCurve ReadCurve(const Engine::JsonNode& node) {
    constexpr std::string_view expected = "expected a curve [[time, value], ...] with one key at least";
    if (!node.IsArray() || node.Size() == 0) {
        node.Fail(expected);
        return {};
    }
    std::vector<Engine::KeyframeCurve::Key> keys;
    keys.reserve(node.Size());
    for (const Engine::JsonNode& key : node.Items()) {
        if (!key.IsArray() || key.Size() != 2 || !key[0].IsNumber() || !key[1].IsNumber()) {
            key.Fail(expected);
            // One bad key rejects the whole curve, so a partly read one is never returned.
            return {};
        }
        keys.push_back({key[0].Float(), key[1].Float()});
    }
    return Engine::KeyframeCurve(std::move(keys));
}

void SettingsReader::Get(std::string_view key, std::vector<Engine::KeyframeCurve>& into) const {
    const Engine::JsonNode list = node_[key];
    if (!list.IsArray()) {
        list.Fail("expected a list of curves");
        return;
    }
    into.clear();
    // A rejected curve still takes its slot as an empty one, which keeps the indices of the later
    // curves right.
    for (const Engine::JsonNode& curve : list.Items()) into.push_back(ReadCurve(curve));
}

}  // namespace Morwick::MatchEngine::Settings
