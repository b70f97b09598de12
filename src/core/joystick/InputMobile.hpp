#pragma once
// The on-screen controls of a match on a phone: a stick under the left thumb and the action buttons on the
// right, on a canvas of their own that survives scene loads. Made from the template "InputMobile".
//
// Shown when a match is ready and hidden while the pause panel is open. `Joystick` is the stick's rectangle,
// found on the first frame the stick is visible; at anchored position (0, 0) it is at rest, which the human
// side reads as "stop". A destroyed canvas leaves `instance` and `Joystick` reading empty.
#include "engine/scene/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Morwick::Input {

class InputMobile : public Engine::Component {
public:
    static constexpr const char* TemplateKey = "InputMobile";

    Engine::Ref<Engine::GameObject> canvas;        ///< Holds the controls.
    Engine::Ref<Engine::GameObject> cancelButton;  ///< Shown and hidden with the canvas.

    /// The newest canvas, or null once it is destroyed.
    static InputMobile* instance() { return instance_.Get(); }
    /// The stick's rectangle, or null while none has been found.
    static Engine::RectTransform* Joystick() { return joystick_.Get(); }

    /// Makes a canvas from the template and keeps it across scene loads; null when the template is missing.
    static InputMobile* Load();
    /// Puts the stick back to rest, when one has been found.
    static void ResetJoystickPosition();
    /// Registers the template. Called once by the app, and by tests.
    static void RegisterTemplate();

    void ShowCanvas();
    void HideCanvas();

    void Awake() override;
    void Update() override;

private:
    inline static Engine::Ref<InputMobile> instance_;
    inline static Engine::Ref<Engine::RectTransform> joystick_;
};

/// Shows a control held and hovered: its disc takes the accent colour while a finger or the mouse holds it,
/// and lightens while the mouse is over it.
class PressLook : public Engine::Component {
public:
    Engine::Ref<Engine::Image> target;  ///< The disc to tint.
    void Update() override;

private:
    enum class Look : uint8_t { Rest, Hovered, Held };
    Engine::Color rest_{1.0f};
    bool seen_ = false;
    Look shown_ = Look::Rest;
};

/// Loads the on-screen controls when its scene starts.
class MobileInputLoader : public Engine::Component {
public:
    void Start() override { InputMobile::Load(); }
};

}  // namespace Morwick::Input
