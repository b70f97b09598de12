#pragma once
// Reading the match's tuning files. Every field is required: a missing or mistyped key is one data error
// that names the file and the key, and the field keeps its default.
//
//     SettingsReader in(root);
//     in.Get("Ball_MinHitVelocity", Ball_MinHitVelocity);      // a number
//     in.Get("passHeightDistanceCurve", passHeightDistanceCurve);  // [[time, value], ...], one key at least
#include <string_view>
#include <vector>

#include "core/utilities/EnumNames.hpp"
#include "engine/assets/Json.hpp"
#include "engine/math/Curve.hpp"

namespace Morwick::MatchEngine::Settings {

/// A curve read from [[time, value], ...]; fails on anything else and on an empty list.
Engine::KeyframeCurve ReadCurve(const Engine::JsonNode& node);

/// The named member of `E`, or a data error that lists the names and `fallback`.
template <Morwick::Utilities::NamedEnum E>
E ReadEnum(const Engine::JsonNode& node, E fallback) {
    if (!node.IsString()) {
        node.Fail("expected one of " + Morwick::Utilities::NameList<E>());
        return fallback;
    }
    if (auto value = Morwick::Utilities::Parse<E>(node.String())) return *value;
    node.Fail("\"" + node.String() + "\" is not one of " + Morwick::Utilities::NameList<E>());
    return fallback;
}

class SettingsReader {
public:
    explicit SettingsReader(Engine::JsonNode node) : node_(node) {}

    void Get(std::string_view key, float& into) const { into = node_[key].Float(into); }
    void Get(std::string_view key, int& into) const { into = node_[key].Int(into); }
    void Get(std::string_view key, bool& into) const { into = node_[key].Bool(into); }
    void Get(std::string_view key, Engine::KeyframeCurve& into) const { into = ReadCurve(node_[key]); }
    void Get(std::string_view key, std::vector<Engine::KeyframeCurve>& into) const;
    template <Morwick::Utilities::NamedEnum E>
    void Get(std::string_view key, E& into) const {
        into = ReadEnum(node_[key], into);
    }

    const Engine::JsonNode& Node() const { return node_; }

private:
    Engine::JsonNode node_;
};

}  // namespace Morwick::MatchEngine::Settings
