#pragma once
// A vector with its room inside it: for the short lists that logic builds every frame, which must not
// touch the heap. Holds at most `Capacity` values; adding to a full one drops the value and returns false.
#include <array>
#include <cstddef>
#include <span>
#include <utility>

namespace Engine {

template <class T, std::size_t Capacity>
class FixedVector {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    /// False, and nothing added, when full.
    bool push_back(const T& value) {
        if (size_ == Capacity) return false;
        items_[size_++] = value;
        return true;
    }
    template <class... Args>
    bool emplace_back(Args&&... args) {
        if (size_ == Capacity) return false;
        items_[size_++] = T{std::forward<Args>(args)...};
        return true;
    }
    void pop_back() {
        if (size_ > 0) --size_;
    }
    void clear() { size_ = 0; }

    std::size_t size() const { return size_; }
    static constexpr std::size_t capacity() { return Capacity; }
    bool empty() const { return size_ == 0; }
    bool full() const { return size_ == Capacity; }

    T& operator[](std::size_t i) { return items_[i]; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    T& front() { return items_[0]; }
    const T& front() const { return items_[0]; }
    T& back() { return items_[size_ - 1]; }
    const T& back() const { return items_[size_ - 1]; }
    T* data() { return items_.data(); }
    const T* data() const { return items_.data(); }

    iterator begin() { return items_.data(); }
    iterator end() { return items_.data() + size_; }
    const_iterator begin() const { return items_.data(); }
    const_iterator end() const { return items_.data() + size_; }

    operator std::span<T>() { return {items_.data(), size_}; }
    operator std::span<const T>() const { return {items_.data(), size_}; }

private:
    std::array<T, Capacity> items_{};
    std::size_t size_ = 0;
};

}  // namespace Engine
