#pragma once
// Member names of the game's enumerations, for data files and log lines.
//
// An enumeration opts in by specialising `EnumNames` with a table of its members, in value order:
//
//     template <> struct EnumNames<DayTimes> {
//         static constexpr EnumName<DayTimes> entries[] = {{DayTimes::Morning, "Morning"}, ...};
//     };
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Morwick::Utilities {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::entries; };

/// The member's name, or its number when no member has that value.
template <NamedEnum E>
std::string ToString(E value) {
    for (const auto& entry : EnumNames<E>::entries) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

/// The member of that exact name (case counts), or none.
template <NamedEnum E>
std::optional<E> Parse(std::string_view name) {
    for (const auto& entry : EnumNames<E>::entries) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

/// Names of every listed member, joined by ", ": for "expected one of" messages.
template <NamedEnum E>
std::string NameList() {
    std::string list;
    for (const auto& entry : EnumNames<E>::entries) {
        if (!list.empty()) list += ", ";
        list += entry.name;
    }
    return list;
}

}  // namespace Morwick::Utilities
