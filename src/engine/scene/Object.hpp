#pragma once
// Objects that can die while others point at them, and the checked handle that points at them.
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Engine {

/// Base of anything that others hold through `Ref`: scene objects, components, players.
/// Its slot is emptied the moment it is destroyed (or marked dead), so every `Ref` to it reads as empty
/// at once; the memory itself may live on until the end of the frame.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// False once destruction has begun.
    bool IsAlive() const { return alive_; }

    uint32_t Slot() const { return slot_; }
    uint32_t Generation() const { return generation_; }
    /// Live objects of every kind; tools watch it for leaks.
    static uint32_t LiveCount();
    /// Counts every death so far: what sweeps up the dead can tell that nobody died since it last looked.
    static uint64_t DeathCount();

protected:
    /// Empties every `Ref` to this object; the destructor calls it too.
    void MarkDead();

private:
    std::string name_;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool alive_ = true;

    template <class T>
    friend class Ref;
    /// Inline: every `Ref` read asks it. A slot's generation moves on when its object dies, so a handle
    /// matches only while its own object lives.
    static bool Check(uint32_t slot, uint32_t generation) {
        return slot < slotCount_ && generations_[slot] == generation;
    }
    static inline const uint32_t* generations_ = nullptr;
    static inline uint32_t slotCount_ = 0;
    friend struct SlotTable;
};

/// A checked handle: it reads as empty once its target is gone, in release builds too.
/// It may point at an interface that a live `Object` implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Bind(target); }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : pointer_(other.pointer_), slot_(other.slot_), generation_(other.generation_) {}

    /// The target, or null when it is gone.
    T* Get() const { return pointer_ && Object::Check(slot_, generation_) ? pointer_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// Using an empty handle is a fault in the caller; it stops the program with a clear line.
    T* operator->() const { return Require(); }
    T& operator*() const { return *Require(); }

    /// A handle of another type to the same target, empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    /// Same target, whether or not it still lives.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return slot_ == other.slot_ && generation_ == other.generation_ && (slot_ != 0 || pointer_ == other.pointer_);
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() { *this = Ref(); }

private:
    template <class U>
    friend class Ref;

    void Bind(T* target) {
        if (!target) return;
        const Object* object;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        if (!object || !object->IsAlive()) return;
        pointer_ = target;
        slot_ = object->Slot();
        generation_ = object->Generation();
    }

    T* Require() const {
        T* target = Get();
        if (!target) FailEmpty();
        return target;
    }
    [[noreturn]] static void FailEmpty();

    T* pointer_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

namespace Detail {
[[noreturn]] void FailEmptyRef(const char* type);
}

template <class T>
void Ref<T>::FailEmpty() {
    Detail::FailEmptyRef(typeid(T).name());
}

}  // namespace Engine
