#pragma once
// A bar over a player's head that fills from empty to full while it is shown, on game time, along an
// ease-in-out curve, and keeps its face toward the main camera. Showing its object starts the fill again.
#include "engine/math/Curve.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Slider.hpp"

class PlayerHitSlider : public Engine::Component {
public:
    Engine::Ref<Engine::Slider> slider;
    float fillDuration = 10.0f;  ///< Game seconds from empty to full.
    Engine::KeyframeCurve fillCurve{{{0.0f, 0.0f}, {1.0f, 1.0f}}};

    bool IsFilling() const { return isFilling; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool isFilling = false;
    float elapsed_ = 0.0f;
};
