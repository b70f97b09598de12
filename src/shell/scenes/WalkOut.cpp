#include "shell/scenes/WalkOut.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include "engine/animation/Animator.hpp"
#include "engine/animation/timeline/TimelinePlayer.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/input/Gamepads.hpp"
#include "engine/input/RawInput.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpawnModel.hpp"
#include "engine/ui/Builder.hpp"
#include "shell/components/CharacterKitApplier.hpp"
#include "shell/components/RendererKitSurface.hpp"
#include "shell/components/TimelineControls.hpp"
#include "shell/seams/Joystick.hpp"

namespace Morwick::Shell {

using namespace Engine;

namespace {

std::shared_ptr<Timeline> WalkTimeline(const WalkOutSettings& settings) {
    auto timeline = std::make_shared<Timeline>();
    timeline->duration = settings.seconds;
    timeline->wrap = Timeline::Wrap::Hold;
    for (int side = 0; side < 2; ++side) {
        Timeline::TransformTrack track;
        track.binding = side == 0 ? "HomeLine" : "AwayLine";
        track.local = true;
        track.rotate = false;
        const Vector3 start = settings.tunnel + Vector3(side == 0 ? -1.0f : 1.0f, 0.0f, 0.0f);
        // An even pace, so the feet keep to the ground under one looping jog.
        track.keys.push_back({0.0f, start, Quaternion(1, 0, 0, 0), Ease::Linear});
        track.keys.push_back({settings.seconds, start + Vector3(0.0f, 0.0f, settings.walk), Quaternion(1, 0, 0, 0)});
        timeline->transforms.push_back(track);
    }
    return timeline;
}

constexpr int kHairStyles = 6;  // The model's Hair1 to Hair6.
constexpr int kBeards = 3;      // Beard1 to Beard3.

// One figure: the footballer, dressed later by the kit applier.
GameObject& Figure(const WalkOutSettings& settings, Transform& line, int index) {
    GameObject* figure = SpawnModel(settings.playerModel, &line);
    if (!figure) figure = &GameObject::Create("Figure", &line);  // Missing model: logged, the walk-out goes on.
    figure->SetName("Player" + std::to_string(index + 1));
    figure->GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, -settings.spacing * static_cast<float>(index)));
    // The model carries a linesman's flag for the referees; footballers leave it behind. It also carries every
    // hair style and beard: each figure wears one style, and every third a beard, so the line is of different men.
    if (Transform* flag = figure->GetTransform().FindDeep("Flag")) flag->Owner().SetActive(false);
    const int hair = 1 + (index * 5 + (line.Owner().Name() == "HomeLine" ? 0 : 3)) % kHairStyles;
    for (int style = 1; style <= kHairStyles; ++style)
        if (Transform* node = figure->GetTransform().FindDeep("Hair" + std::to_string(style)))
            node->Owner().SetActive(style == hair);
    const int beard = index % 3 == 2 ? 1 + (index / 3) % kBeards : 0;
    for (int style = 1; style <= kBeards; ++style)
        if (Transform* node = figure->GetTransform().FindDeep("Beard" + std::to_string(style)))
            node->Owner().SetActive(style == beard);
    auto& animator = figure->AddComponent<Animator>();
    animator.controller = Assets::Load<AnimatorController>(settings.animatorGraph);
    animator.unscaledTime = true;  // As the timeline: the match's 1.5 must not hurry the legs.
    return *figure;
}

void Dress(GameObject& figure, bool home) {
    std::vector<Renderer*> renderers;
    figure.GetComponentsInChildren(renderers, true);
    for (Renderer* renderer : renderers) {
        GameObject& holder = renderer->Owner();
        auto& surface = holder.AddComponent<RendererKitSurface>();
        surface.renderer = renderer;
        auto& applier = holder.AddComponent<CharacterKitApplier>();
        applier.isHomeTeam = home;
        applier.characterRenderer = &surface;
    }
}

void BuildCamera(const WalkOutSettings& settings, Transform& root, const std::array<Transform*, 2>& lines) {
    GameObject& object = GameObject::Create("WalkOutCamera", &root);
    auto& camera = object.AddComponent<Camera>();
    camera.nearClip = 0.3f;
    camera.farClip = 900.0f;
    camera.clearFlags = Camera::Clear::Sky;
    auto& follow = object.AddComponent<WalkOutCamera>();
    follow.framing = settings.framing;
    follow.home = lines[0];
    follow.away = lines[1];
    follow.lineHalfLength = settings.spacing * static_cast<float>(std::max(settings.playersPerSide - 1, 0)) * 0.5f;
}

GameObject& BuildWalkOut(const WalkOutSettings& settings, Transform* parent) {
    GameObject& root = GameObject::Create("IntroCutScene", parent, false);
    std::array<Transform*, 2> lines{};
    for (int side = 0; side < 2; ++side) {
        GameObject& line = GameObject::Create(side == 0 ? "HomeLine" : "AwayLine", &root.GetTransform());
        for (int i = 0; i < settings.playersPerSide; ++i) Dress(Figure(settings, line.GetTransform(), i), side == 0);
        lines[static_cast<size_t>(side)] = &line.GetTransform();
    }
    BuildCamera(settings, root.GetTransform(), lines);

    auto& player = root.AddComponent<TimelinePlayer>();
    player.timeline = WalkTimeline(settings);
    player.playOnStart = true;
    player.unscaledTime = true;
    auto& director = root.AddComponent<WalkOutDirector>();
    director.timeline = &player;
    Ref<WalkOutDirector> ref(&director);
    player.onEnd = [ref] {
        if (ref) ref->Finish();
    };

    // The joystick stays away while the players walk out; the cut-scene's end gives it back.
    auto& relay = root.AddComponent<CutsceneHandler>();
    relay.WhenEnabledEvn = [] { Joystick::Hide(); };
    relay.WhenDisabledEvn = [] { Joystick::Show(); };

    Canvas::Settings overlay;
    overlay.sortOrder = 20;
    Ui::Node canvas = Ui::Canvas("WalkOutCanvas", overlay);
    canvas.Object().GetTransform().SetParent(&root.GetTransform(), false);
    canvas.Add(Ui::Text("THE TEAMS COME OUT")
                   .Name("WalkOutTitle")
                   .Bold()
                   .Size(24)
                   .Align(Align::Center)
                   .Outline(Color(0, 0, 0, 1), 2)
                   .Anchor(Align::Top, {0, -70})
                   .Size(500, 34));
    Ui::Node skip = Ui::Button("SKIP",
                               [ref] {
                                   if (ref) ref->Finish();
                               })
                        .Name("SkipWalkOut")
                        .Anchor(Align::BottomRight, {-20, 20})
                        .Size(130, 44);
    Ui::Node resume = Ui::Button("RESUME").Name("ResumeTimeline").Anchor(Align::Bottom, {0, 20}).Size(150, 44);
    Ui::Node next = Ui::Button("NEXT",
                               [ref] {
                                   if (ref) ref->Finish();
                               })
                        .Name("NextTimeline")
                        .Anchor(Align::Bottom, {0, 20})
                        .Size(150, 44);
    canvas.Add(skip).Add(resume).Add(next);
    auto& controls = root.AddComponent<TimelineController>();
    controls.timeline = &player;
    controls.resumeButton = &resume.Get<Button>();
    controls.NextButton = &next.Get<Button>();
    // A "Pause" marker stops the walk-out behind the resume button; this one has none and plays through.
    Ref<TimelineController> controlsRef(&controls);
    player.signal.Connect(Ref<Object>(&controls), [controlsRef](std::string_view marker) {
        if (marker == "Pause" && controlsRef) controlsRef->PauseTimeline();
    });
    auto& handler = root.AddComponent<TimelineHandler>();
    handler.WhenEnabledEvent = [] { Log::Info("[WalkOut] the teams come out"); };

    root.SetActive(true);
    // The graph's locomotion picks walk, jog or sprint by speed in m/s; the lines keep one pace throughout.
    const float pace = settings.seconds > 0.0f ? settings.walk / settings.seconds : 0.0f;
    std::vector<Animator*> animators;
    root.GetComponentsInChildren(animators, true);
    // Each figure starts his stride at his own point of the cycle: a line in step reads as one man copied.
    float phase = 0.0f;
    for (Animator* animator : animators) {
        animator->SetFloat("MoveSpeed", std::max(pace, 0.5f));
        animator->SetFloat("Vertical", pace > 0.0f ? 1.0f : 0.0f);
        animator->Play("NormalLocomotion", 0, phase);
        phase = std::fmod(phase + 0.37f, 1.0f);
    }
    return root;
}

}  // namespace

void WalkOutDirector::Update() {
    if (finished_) return;
    bool pressed = RawInput::KeyDown("Space") || RawInput::KeyDown("Return") || RawInput::KeyDown("Escape");
    for (const Pointer& pointer : RawInput::Pointers()) pressed = pressed || pointer.phase == PointerPhase::Began;
    // Any button of any pad, too: a player holding a gamepad can skip as one at the keyboard can.
    for (const GamepadState& pad : Gamepads::All()) {
        for (const bool down : pad.pressed) pressed = pressed || down;
    }
    if (pressed) Finish();
}

void WalkOutDirector::Finish() {
    if (finished_) return;
    finished_ = true;
    if (timeline) timeline->Pause();
    GameObject::Destroy(&Owner());
    EventWalkOutEnded();
}

void RegisterWalkOut(WalkOutSettings settings) {
    Templates::Register("IntroCutScene",
                        [settings](Transform* parent) -> GameObject& { return BuildWalkOut(settings, parent); });
}

}  // namespace Morwick::Shell
