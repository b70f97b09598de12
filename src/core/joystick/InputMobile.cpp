#include "core/joystick/InputMobile.hpp"

#include <algorithm>
#include <string_view>

#include "engine/assets/Templates.hpp"
#include "engine/input/RawInput.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/OnScreenControls.hpp"

namespace Morwick::Input {

namespace {

namespace Ui = Engine::Ui;
using Engine::Align;
using Engine::Vector2;

/// One on-screen button: what it does, the key and pad button that do the same, where its centre sits.
struct ActionButton {
    const char* control;
    const char* label;
    const char* hint;  ///< Key, then pad button.
    Vector2 centre;    ///< Points from the screen corner it is anchored to.
    Vector2 size;      ///< Points; never under the 44 a finger needs.
};

/// Under the right thumb, in an arc around the shot; every size is a touch target of at least 44 points on
/// the reference phone held sideways (844 x 390).
constexpr ActionButton RightHand[] = {
    {"Shoot", "SHOOT", "D / X", {-80, 110}, {88, 88}},
    {"Pass", "PASS", "S / A", {-180, 62}, {80, 80}},
    {"ThroughtPass", "THROUGH", "W / Y", {-88, 214}, {64, 64}},
    {"Tackle", "CROSS\nTACKLE", "A / B", {-272, 50}, {68, 68}},
    {"ChangePlayer", "SWITCH", "Q / LB", {-186, 166}, {58, 58}},
};
/// Between the thumbs, at the bottom's middle.
constexpr ActionButton Middle[] = {
    {"ChangeTacticLow", "TACTIC -", "Z / LEFT", {-12, 30}, {64, 44}},
    {"ChangeTacticHigh", "TACTIC +", "X / RIGHT", {60, 30}, {64, 44}},
};

/// A see-through disc (or pill) with its action in bold and, below it, its key and pad button.
Ui::Node MakeButton(const ActionButton& action, Align corner) {
    const Ui::Style& style = Ui::CurrentStyle();
    const bool round = action.size.x == action.size.y;
    Ui::Node node =
        Ui::Box(action.control).Anchor(corner, action.centre).Pivot(Vector2(0.5f)).Size(action.size.x, action.size.y);
    node.At(action.centre);
    if (round) {
        node.Background(Engine::Color(Engine::Vector3(style.panel), 0.6f), Ui::Disc());
    } else {
        node.Background(Engine::Color(Engine::Vector3(style.panel), 0.6f));
    }
    const bool twoLines = std::string_view(action.label).find('\n') != std::string_view::npos;
    node.Add(Ui::Text(action.label, 13.0f)
                 .Name("Label")
                 .Bold()
                 .Align(Align::Center)
                 .Size(action.size.x - 6, twoLines ? 30 : 16)
                 .Anchor(Align::Center, Vector2(0.0f, twoLines ? 7.0f : 6.0f)));
    node.Add(
        Ui::Text(action.hint, 11.0f)
            .Name("Hint")
            .Align(Align::Center)
            .TextColor(style.mutedText)
            .Size(action.size.x - 6, 14)
            .Anchor(Align::Center, Vector2(0.0f, round ? -action.size.y * 0.22f - (twoLines ? 4.0f : 0.0f) : -11.0f)));
    node.Object().AddComponent<Engine::OnScreenButton>().control = action.control;
    node.Object().AddComponent<PressLook>().target = &node.Get<Engine::Image>();
    return node;
}

/// Lays the controls out for thumbs on a phone held sideways: the stick's area is the lower left, where
/// the stick's base jumps under the thumb; the actions sit under the right thumb, the tactic pair between.
Engine::GameObject& BuildControls(Engine::Transform* parent) {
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
    stick.Get<Engine::OnScreenStick>().base->Place(Vector2(0.0f), Vector2(130.0f, 110.0f), Vector2(150.0f));
    auto& stickControl = stick.Get<Engine::OnScreenStick>();
    stick.Object().AddComponent<PressLook>().target = stickControl.base->Owner().GetComponent<Engine::Image>();
    stick.Add(Ui::Text("ARROWS / LEFT STICK", 11.0f)
                  .Name("Hint")
                  .TextColor(Ui::CurrentStyle().mutedText)
                  .Anchor(Align::BottomLeft, Vector2(130.0f, 16.0f))
                  .Pivot(Vector2(0.5f))
                  .At(Vector2(130.0f, 22.0f))
                  .Align(Align::Center));
    controls.Add(stick);

    for (const ActionButton& action : RightHand) controls.Add(MakeButton(action, Align::BottomRight));
    for (const ActionButton& action : Middle) controls.Add(MakeButton(action, Align::Bottom));

    const ActionButton pauseButton{"Pause", "II", "ESC / START", {-52, -100}, {76, 44}};
    Ui::Node pause = MakeButton(pauseButton, Align::TopRight);
    root.Add(pause);

    auto& mobile = root.Object().AddComponent<InputMobile>();
    mobile.canvas = Engine::Ref<Engine::GameObject>(&controls.Object());
    mobile.cancelButton = Engine::Ref<Engine::GameObject>(&pause.Object());
    root.Object().SetActive(true);
    return root.Object();
}
}  // namespace

void PressLook::Update() {
    Engine::Image* image = target.Get();
    if (!image) return;
    const auto* button = Owner().GetComponent<Engine::OnScreenButton>();
    const auto* stick = Owner().GetComponent<Engine::OnScreenStick>();
    const bool held = (button && button->IsHeld()) || (stick && stick->IsHeld());
    const Engine::Pointer* mouse = Engine::RawInput::FindPointer(Engine::Pointer::MouseId);
    const auto* rect = image->Owner().GetComponent<Engine::RectTransform>();
    const bool hovered = !held && mouse && rect && rect->ScreenRect().Contains(mouse->position);
    const Look look = held ? Look::Held : hovered ? Look::Hovered : Look::Rest;
    if (seen_ && look == shown_) return;
    if (!seen_) rest_ = image->GetColor();
    seen_ = true;
    shown_ = look;
    const Engine::Ui::Style& style = Engine::Ui::CurrentStyle();
    switch (look) {
        case Look::Held:
            // Toward the accent, still see-through: a held stick's base is large.
            image->SetColor(Engine::Color(glm::mix(Engine::Vector3(rest_), Engine::Vector3(style.accent), 0.7f),
                                          std::min(rest_.a + 0.15f, 1.0f)));
            break;
        case Look::Hovered:
            image->SetColor(
                Engine::Color(glm::mix(Engine::Vector3(rest_), Engine::Vector3(style.highlight), 0.35f), rest_.a));
            break;
        case Look::Rest:
            image->SetColor(rest_);
            break;
    }
}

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
