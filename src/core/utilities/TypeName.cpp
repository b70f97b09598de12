/*
 * Turns a type's mangled name into its spelled form through the C++ ABI, keeping the raw name if
 * that fails, and cuts the short form from the result.
 */
#include "core/utilities/TypeName.hpp"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace Morwick::Utilities {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The returned buffer comes from malloc, so it is released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    // Arguments go first, since they may hold a later "::": "A::Box<B::C>" becomes "A::Box", then
    // "Box".
    if (auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

}  // namespace Morwick::Utilities
