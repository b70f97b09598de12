#pragma once
// An interface element the gamepad snap cursor can land on.
#include "engine/math/Math.hpp"

namespace Engine {
class GameObject;
class ScrollView;
}  // namespace Engine

namespace Morwick::UI::GamepadInput {

class ISnappable {
public:
    virtual ~ISnappable() = default;
    /// Screen pixels from the bottom left: the centre of the element (z is 0).
    virtual Engine::Vector3 position() const = 0;
    /// While pointed, the horizontal part of the stick is not used to move the cursor.
    virtual bool blockHorizontalNavigation() const = 0;
    /// Can be chosen now.
    virtual bool isSnappable() const = 0;
    virtual Engine::GameObject& gObject() const = 0;
    /// The cursor lands on it; returns the scroll view that holds it, or null.
    virtual Engine::ScrollView* OnSnap() = 0;
    /// The cursor leaves it.
    virtual void OnSnapLeft() = 0;
    /// The submit button was pressed on it.
    virtual void OnClick() = 0;
};

}  // namespace Morwick::UI::GamepadInput
