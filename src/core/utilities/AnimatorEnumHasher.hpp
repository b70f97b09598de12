#pragma once
// Hashes of an animator's parameters, named by an enumeration whose members 0, 1, 2, ... name the
// parameters and whose last member is a count.
//
// Works with any animator that says how many parameters it has (`ParameterCount()`) and hashes a name the
// way it looks parameters up (`Animator::StringToHash(name)`).
#include <concepts>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/utilities/EnumNames.hpp"
#include "engine/log/Log.hpp"

namespace Morwick::Utilities {

template <class A>
concept HashingAnimator = requires(const A& animator, std::string_view name) {
    { animator.ParameterCount() } -> std::convertible_to<int>;
    { A::StringToHash(name) } -> std::convertible_to<int>;
};

class AnimatorEnumHasher {
public:
    /// (name, hash) for every member but the count, in value order. Warns when the enumeration does not
    /// have one member more than the animator has parameters, and goes on.
    template <NamedEnum T, HashingAnimator A>
    static std::vector<std::pair<std::string, int>> GetHashes(const A& animator) {
        const int members = static_cast<int>(std::size(EnumNames<T>::entries));
        const int parameters = static_cast<int>(animator.ParameterCount());
        if (members != parameters + 1) {
            Engine::Log::Warning(
                "[AnimatorEnumHasher] Animator Parameter Count {} doesnt match with the enum. You may need to fix it.",
                parameters);
        }
        std::vector<std::pair<std::string, int>> hashes;
        hashes.reserve(static_cast<size_t>(std::max(members - 1, 0)));
        for (int i = 0; i + 1 < members; ++i) {
            std::string name = ToString(static_cast<T>(i));
            const int hash = static_cast<int>(A::StringToHash(name));
            hashes.emplace_back(std::move(name), hash);
        }
        return hashes;
    }
};

}  // namespace Morwick::Utilities
