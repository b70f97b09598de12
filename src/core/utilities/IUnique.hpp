#pragma once
// Identity of a value shown by a pooled row: true when `other` stands for the same thing.

namespace Morwick::Utilities {

template <class T>
class IUnique {
public:
    virtual ~IUnique() = default;
    virtual bool IsSame(const T& other) const = 0;
};

}  // namespace Morwick::Utilities
