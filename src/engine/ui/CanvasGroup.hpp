#pragma once
// Fades and switches off the input of everything below an object at once.
#include "engine/scene/Component.hpp"

namespace Engine {

class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;               ///< 0..1; multiplies the alpha of every graphic below.
    bool interactable = true;         ///< Off: controls below ignore the user (they still show).
    bool blocksRaycasts = true;       ///< Off: pointers pass through everything below to what lies behind.
    bool ignoreParentGroups = false;  ///< On: groups above this one have no say below it.
};

/// Clips everything below an object to its rectangle (a scroll view's viewport).
class RectMask final : public Component {};

}  // namespace Engine
