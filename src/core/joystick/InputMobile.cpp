#include "core/joystick/InputMobile.hpp"

#include "engine/assets/Templates.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/OnScreenControls.hpp"

namespace Morwick::Input {

namespace {
/// Lays the controls out for thumbs on a phone held sideways: the stick's area is the lower left, where
/// the stick's base jumps under the thumb; the four actions sit in a diamond on the lower right.
Engine::GameObject& BuildControls(Engine::Transform* parent) {
    namespace Ui = Engine::Ui;
    using Engine::Align;
    using Engine::Vector2;
    Engine::Canvas::Settings settings;
    settings.sortOrder = 50;
    Ui::Node root = Ui::Canvas(InputMobile::TemplateKey, settings);
    if (parent) root.Object().GetTransform().SetParent(parent, false);
    root.Object().SetActive(false);  // Wakes at the end, with its fields set, so it hides itself.
    // See-through: play stays readable under the thumbs.
    Ui::Node controls = Ui::Box("Controls").Stretch().Group(0.7f);
    root.Add(controls);

    Ui::Node stick = Ui::Stick("Stick", 150.0f, 48.0f);
    stick.Anchor(Vector2(0.0f, 0.0f), Vector2(0.42f, 0.78f));
    stick.Rect().SetSizeDelta(Vector2(0.0f));  // Exactly that part of the screen.
    stick.Get<Engine::OnScreenStick>().base.Get()->Place(Vector2(0.0f), Vector2(130.0f, 110.0f), Vector2(150.0f));
    controls.Add(stick);

    struct Action {
        const char* control;
        const char* label;
        Vector2 offset;  ///< From the lower right corner, points.
        float size;
    };
    constexpr Action actions[] = {{"Shoot", "SHOOT", {-70, 112}, 84},
                                  {"Pass", "PASS", {-162, 62}, 76},
                                  {"ThroughtPass", "THROUGH", {-70, 214}, 64},
                                  {"Tackle", "TACKLE", {-252, 46}, 64},
                                  {"ChangePlayer", "SWITCH", {-168, 160}, 58}};
    for (const Action& action : actions) {
        controls.Add(
            Ui::PadButton(action.control, action.label, action.size).Anchor(Align::BottomRight, action.offset));
    }
    Ui::Node pause = Ui::PadButton("Pause", "II", 48.0f).Name("Pause").Anchor(Align::TopRight, Vector2(-40, -78));
    root.Add(pause);

    auto& mobile = root.Object().AddComponent<InputMobile>();
    mobile.canvas = Engine::Ref<Engine::GameObject>(&controls.Object());
    mobile.cancelButton = Engine::Ref<Engine::GameObject>(&pause.Object());
    root.Object().SetActive(true);
    return root.Object();
}
}  // namespace

void InputMobile::RegisterTemplate() { Engine::Templates::Register(TemplateKey, BuildControls); }

InputMobile* InputMobile::Load() {
    Engine::GameObject* object = Engine::Templates::Instantiate(TemplateKey);
    if (!object) return nullptr;
    object->DontDestroyOnLoad();
    return object->GetComponent<InputMobile>();
}

void InputMobile::Awake() {
    instance_ = Engine::Ref<InputMobile>(this);
    HideCanvas();
}

void InputMobile::ShowCanvas() {
    if (Engine::GameObject* c = canvas.Get()) c->SetActive(true);
    if (Engine::GameObject* b = cancelButton.Get()) b->SetActive(true);
}

void InputMobile::HideCanvas() {
    if (Engine::GameObject* c = canvas.Get()) c->SetActive(false);
    if (Engine::GameObject* b = cancelButton.Get()) b->SetActive(false);
}

void InputMobile::ResetJoystickPosition() {
    Engine::RectTransform* rect = joystick_.Get();
    if (!rect) return;
    rect->SetAnchoredPosition(Engine::Vector2(0.0f));
    // The stick's value and base follow its handle back to rest.
    if (auto* stick = rect->Owner().GetComponentInParent<Engine::OnScreenStick>()) stick->Recenter();
}

void InputMobile::Update() {
    if (joystick_) return;
    // Hidden controls are not found: the search runs again each frame until the stick shows.
    for (Engine::OnScreenStick* stick : Engine::World::FindObjectsOfType<Engine::OnScreenStick>()) {
        if (!stick->IsActiveAndEnabled()) continue;
        if (Engine::RectTransform* handle = stick->handle.Get()) {
            joystick_ = Engine::Ref<Engine::RectTransform>(handle);
            return;
        }
    }
}

}  // namespace Morwick::Input
