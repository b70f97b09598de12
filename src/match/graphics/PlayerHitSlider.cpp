/*
 * Fills a slider over a set time and turns it to the main camera. Enabling resets the value and
 * the clock, Update advances them until the time is up, and LateUpdate turns the bar whether or
 * not it is still filling.
 */
#include "match/graphics/PlayerHitSlider.hpp"

#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"

void PlayerHitSlider::OnEnable() {
    if (!slider) {
        Engine::Log::Warning("Slider not assigned.");
        return;
    }
    slider->Owner().SetActive(true);
    slider->SetValue(0.0f, false);
    elapsed_ = 0.0f;  // A fill already running starts over.
    isFilling = true;
}

void PlayerHitSlider::OnDisable() {
    isFilling = false;
    if (slider) slider->SetValue(0.0f, false);
}

void PlayerHitSlider::Update() {
    if (!isFilling || !slider) return;
    elapsed_ += Engine::Time::DeltaTime();
    const bool shown = slider->Owner().ActiveInHierarchy();
    // A bar hidden midway ends its fill without being set to full. A duration of 0 also ends here,
    // before the division below.
    if (elapsed_ >= fillDuration || !shown) {
        if (shown) slider->SetValue(1.0f, false);
        isFilling = false;
        return;
    }
    // After 2.5 s of a 10 s fill the curve is read at 0.25.
    slider->SetValue(fillCurve.Evaluate(elapsed_ / fillDuration), false);
}

void PlayerHitSlider::LateUpdate() {
    if (!slider || !slider->Owner().ActiveInHierarchy()) return;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    Engine::Transform& face = slider->GetTransform();
    face.LookAt(camera->GetTransform().Position());
    // Looking at the camera shows it the bar's back; half a turn about the vertical shows its face.
    face.SetRotation(face.Rotation() * Engine::Math::AngleAxis(180.0f, Engine::Math::Up));
}
