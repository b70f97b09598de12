#pragma once
// Readable names of C++ types, for log lines and resource paths.
#include <string>
#include <typeinfo>

namespace Morwick::Utilities {

/// "Morwick::UI::Events::MainMenuEvent": namespaces and class, the way code spells it.
std::string FullTypeName(const std::type_info& type);
/// "MainMenuEvent": the class name alone, without namespaces or template arguments.
std::string ShortTypeName(const std::type_info& type);

template <class T>
const std::string& FullTypeName() {
    static const std::string name = FullTypeName(typeid(T));
    return name;
}
template <class T>
const std::string& ShortTypeName() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

}  // namespace Morwick::Utilities
