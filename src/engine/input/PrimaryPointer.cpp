#include "engine/input/PrimaryPointer.hpp"

#include "engine/input/RawInput.hpp"

namespace Engine {
namespace {

const Pointer* FirstFinger() {
    for (const Pointer& pointer : RawInput::Pointers()) {
        if (pointer.id != Pointer::MouseId) return &pointer;
    }
    return nullptr;
}

}  // namespace

bool PrimaryPointer::Down() {
    const Pointer* finger = FirstFinger();
    return finger ? finger->phase == PointerPhase::Began : RawInput::MouseButtonDown(0);
}

bool PrimaryPointer::Held() {
    const Pointer* finger = FirstFinger();
    return finger ? finger->IsDown() : RawInput::MouseButton(0);
}

bool PrimaryPointer::Up() {
    const Pointer* finger = FirstFinger();
    if (!finger) return RawInput::MouseButtonUp(0);
    return finger->phase == PointerPhase::Ended || finger->phase == PointerPhase::Canceled;
}

Vector2 PrimaryPointer::Position() {
    const Pointer* finger = FirstFinger();
    return finger ? finger->position : RawInput::MousePosition();
}

}  // namespace Engine
