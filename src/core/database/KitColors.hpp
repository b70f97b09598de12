#pragma once
// The one list of named kit colours that club files choose from, read from "Singletons/KitColors.json":
//
//     {"colours": {"navy": "#1d2b53", "white": "#ffffff", ...}}
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/singletons/SerializedSingletonScriptable.hpp"
#include "engine/math/Math.hpp"

namespace Morwick::Database {

class KitColors : public Scriptables::SerializedSingletonScriptable<KitColors> {
public:
    std::vector<std::pair<std::string, Engine::Color>> colours;  ///< In the file's order; linear colours.

    std::optional<Engine::Color> Find(std::string_view name) const;
    void Read(const Engine::JsonNode& root);
};

}  // namespace Morwick::Database
