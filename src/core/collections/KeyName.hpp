#pragma once
// A table key as text for log lines: an enumeration by its member name, anything else as fmt prints it.
#include <string>
#include <type_traits>

#include "core/utilities/EnumNames.hpp"
#include "engine/log/Log.hpp"  // fmt

namespace Morwick::Utilities {

template <class Key>
std::string KeyName(const Key& key) {
    if constexpr (NamedEnum<Key>) {
        return ToString(key);
    } else if constexpr (std::is_enum_v<Key>) {
        return std::to_string(static_cast<std::underlying_type_t<Key>>(key));
    } else {
        return fmt::format("{}", key);
    }
}

}  // namespace Morwick::Utilities
