// The body every player and referee clones: the footballer model with physics, the animated graph and the
// code-driven controller on its root, dressed by its graphic and build companions, with the name overlay,
// the arrow over the controlled player and the hit bar over the ball holder.
#include <cmath>
#include <string>

#include "engine/animation/Animator.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpawnModel.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "match/graphics/GraphicsTemplates.hpp"
#include "match/graphics/IKController.hpp"
#include "match/graphics/PlayerHitSlider.hpp"
#include "match/graphics/RecoveryBar.hpp"
#include "match/players/PlayerControllerTemplate.hpp"
#include "match/players/PlayerUI.hpp"
#include "match/players/PlayerVisualSettings.hpp"
#include "match/players/controller/BallDribbleEffect.hpp"
#include "match/players/controller/CodeBasedController.hpp"
#include "match/players/controller/PlayerBodyAnimator.hpp"
#include "match/players/controller/PlayerGraphic.hpp"
#include "match/players/controller/PlayerWeight.hpp"
#include "match/settings/Tags.hpp"

namespace Morwick::MatchEngine::Players::PlayerController {

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
namespace Ui = Engine::Ui;

constexpr const char* ModelPath = "models/footballer";
constexpr int HairStyleCount = 6;
constexpr int BeardStyleCount = 3;
const Color Navy = Ui::Hex(0x0e1e3d, 0.88f);
const Color Accent = Ui::Hex(0xffc629);

/// Bobs and turns the arrow over the controlled player, so it catches the eye without covering him.
class ArrowMotion : public Engine::Component {
public:
    float height = 2.5f, bob = 0.08f, period = 0.9f;
    void Update() override {
        const auto t = static_cast<float>(Engine::Time::UnscaledTime());
        const float phase = period > 0.0f ? t / period * 2.0f * Engine::Math::Pi : 0.0f;
        GetTransform().SetLocalPosition({0.0f, height + bob * 0.5f * (1.0f + std::sin(phase)), 0.0f});
        GetTransform().SetLocalRotation(Engine::Math::AngleAxis(std::fmod(t * 90.0f, 360.0f), Engine::Math::Up));
    }
};

/// Undoes the body's build scale for what lies below it, so overlays turned toward the camera are not
/// sheared by a body that is wider than it is tall.
class KeepUnscaled : public Engine::Component {
public:
    void LateUpdate() override {
        const Engine::Transform* parent = GetTransform().Parent();
        if (!parent) return;
        const Vector3 inverse = Vector3(1.0f) / glm::max(glm::abs(parent->LocalScale()), Vector3(1e-4f));
        if (GetTransform().LocalScale() != inverse) GetTransform().SetLocalScale(inverse);
    }
};

Engine::Transform& Child(Engine::GameObject& parent, std::string name, Vector3 localPosition) {
    Engine::GameObject& child = Engine::GameObject::Create(std::move(name));
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    child.GetTransform().SetLocalPosition(localPosition);
    return child.GetTransform();
}

/// A four-sided point, tip down at the origin, 0.34 m tall.
Engine::MeshPrimitiveData ArrowMesh() {
    Engine::MeshPrimitiveData mesh;
    const float half = 0.13f, top = 0.34f;
    mesh.positions = {{0, 0, 0}, {-half, top, -half}, {half, top, -half}, {half, top, half}, {-half, top, half}};
    // Sides seen from outside, clockwise; then the lid seen from above.
    mesh.indices = {0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 1, 4, 1, 2, 3, 1, 3, 4};
    Engine::Meshes::ComputeNormals(mesh);
    Engine::Meshes::ComputeBounds(mesh);
    return mesh;
}

void AddArrow(Engine::GameObject& body, const PlayerVisualSettings* settings) {
    Engine::GameObject& arrow = Child(body, "Arrow", {0.0f, 2.5f, 0.0f}).Owner();
    auto& renderer = arrow.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = Engine::Mesh::Create(ArrowMesh());
    auto material = std::make_shared<Engine::Material>("unlit");
    material->SetColor(Accent);
    renderer.SetMaterial(std::move(material));
    renderer.castShadows = false;
    auto& motion = arrow.AddComponent<ArrowMotion>();
    if (settings) {
        motion.height = settings->arrowHeight;
        motion.bob = settings->arrowBob;
        motion.period = settings->arrowPeriod;
    }
    arrow.SetActive(false);
}

std::shared_ptr<Engine::Texture> Picture(const char* path) {
    return std::const_pointer_cast<Engine::Texture>(Engine::Assets::Load<Engine::Texture>(path));
}

/// A light scuff of the grass under the dribbled ball, lit up by the touches; one material for every body.
void AddDribbleEffect(Engine::GameObject& body, PlayerBodyAnimator& front) {
    static const std::shared_ptr<Engine::Material> material = [] {
        auto made = std::make_shared<Engine::Material>("unlit");
        made->blend = Engine::Material::Blend::Additive;
        made->castShadows = false;
        made->SetColor(Color(0.55f, 0.55f, 0.42f, 1.0f));  // Dusty light on the grass, never a glare.
        if (auto texture = Picture("textures/effects/glow")) made->SetMainTexture(texture);
        return made;
    }();
    Engine::GameObject& object = Child(body, "BallDribble", {0.0f, 0.02f, 0.4f}).Owner();  // Under the held ball.
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = Engine::Mesh::Create(Engine::Meshes::Plane(0.9f, 0.9f));
    renderer.SetSharedMaterial(material);
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    auto& effect = object.AddComponent<BallDribbleEffect>();
    effect.scuff = &renderer;
    effect.body = &front;
    front.ballDribbleAnimator = &effect;
}

/// The name and the offside marker on a world canvas that draws over the scene, faded by its animator.
void AddNameTag(Engine::GameObject& body, CodeBasedController& controller) {
    const float height = PlayerUI::CanvasHeight;
    Engine::Canvas::Settings canvasSettings;
    canvasSettings.mode = Engine::Canvas::RenderMode::World;
    canvasSettings.depthTest = false;
    canvasSettings.worldPixelsPerUnit = 3.0f;
    Ui::Node tag = Ui::Canvas("NameTag", canvasSettings);
    tag.Rect().SetSizeDelta({height * PlayerUI::MaxAspect, height});
    tag.Pivot({0.5f, 0.0f});
    Engine::GameObject& holder = Child(body, "Overlays", {0.0f, 0.0f, 0.0f}).Owner();
    holder.AddComponent<KeepUnscaled>();
    tag.Object().GetTransform().SetParent(&holder.GetTransform(), false);
    tag.Object().GetTransform().SetLocalScale(Vector3(0.0f));  // Sized by the first layout.

    const auto pill = Picture("textures/ui/pill");
    Ui::Node name = Ui::Box("Name").Anchor({0.5f, 0.0f}, {0.5f, 0.0f}).Pivot({0.5f, 0.0f}).Size(height * 4.0f, height);
    name.Sliced(pill, {20, 20, 20, 20}, Navy).Group(0.0f, false, false);
    Ui::Node label =
        Ui::Text("", 24.0f).Stretch({10, 2, 10, 2}).Align(Engine::Align::Center).Bold().TextColor(Color(1.0f));
    label.Overflow(Engine::Text::Overflow::Truncate);
    name.Add(label);
    Ui::Node offside =
        Ui::Box("Offside").Anchor({0.5f, 1.0f}, {0.5f, 1.0f}).Pivot({0.5f, 0.0f}).Size(height * 3.0f, height * 0.8f);
    offside.At({0.0f, 4.0f}).Sliced(pill, {16, 16, 16, 16}, Accent).Group(0.0f, false, false);
    offside.Add(Ui::Text("OFFSIDE", 20.0f).Stretch().Align(Engine::Align::Center).Bold().TextColor(Ui::Hex(0x0e1e3d)));
    tag.Add(name).Add(offside);

    auto& animator = tag.Object().AddComponent<Engine::Animator>();
    animator.controller = Engine::Assets::Load<Engine::AnimatorController>(PlayerUI::GraphPath);
    animator.unscaledTime = true;  // Overlays fade while the match is paused too.
    auto& ui = tag.Object().AddComponent<PlayerUI>();
    ui.animator = &animator;
    ui.nameText = &label.Get<Engine::Text>();
    ui.nameBox = &name.Rect();
    ui.nameGroup = name.Object().GetComponent<Engine::CanvasGroup>();
    ui.offsideGroup = offside.Object().GetComponent<Engine::CanvasGroup>();
    controller.playerUI = &ui;
}

/// "Canvas" holds the hit bar as its first child: a bar that fills while its player holds the ball.
void AddHitBar(Engine::GameObject& body) {
    Engine::GameObject& holder = Child(body, "Canvas", {0.0f, 0.0f, 0.0f}).Owner();
    holder.AddComponent<KeepUnscaled>();
    Engine::Canvas::Settings canvasSettings;
    canvasSettings.mode = Engine::Canvas::RenderMode::World;
    canvasSettings.depthTest = false;
    canvasSettings.worldPixelsPerUnit = 2.0f;
    Ui::Node bar = Ui::Canvas("HitSlider", canvasSettings);
    bar.Rect().SetSizeDelta({110.0f, 16.0f});
    bar.Pivot({0.5f, 0.5f});
    bar.Object().GetTransform().SetParent(&holder.GetTransform(), false);
    bar.Object().GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    bar.Object().GetTransform().SetLocalScale(Vector3(0.01f));
    // A white frame keeps the bar readable against the crowd and the grass alike.
    Ui::Node frame = Ui::Box("Frame").Stretch().Background(Color(1.0f, 1.0f, 1.0f, 0.95f));
    Ui::Node track = Ui::Box("Track").Stretch({3, 3, 3, 3}).Background(Navy);
    Ui::Node fill = Ui::Box("Fill").Background(Accent);
    track.Add(fill);
    frame.Add(track);
    bar.Add(frame);
    auto& slider = track.Object().AddComponent<Engine::Slider>();
    slider.fill = &fill.Rect();
    slider.SetInteractable(false);
    slider.SetRange(0.0f, 1.0f);
    slider.SetValue(0.0f, false);
    bar.Object().SetActive(false);
}

/// Under the hit bar, a thinner white bar that fills while the player is off his feet.
void AddRecoveryBar(Engine::GameObject& body) {
    Engine::Transform* holder = body.GetTransform().Find("Canvas");
    if (!holder) return;
    Engine::Canvas::Settings canvasSettings;
    canvasSettings.mode = Engine::Canvas::RenderMode::World;
    canvasSettings.depthTest = false;
    canvasSettings.worldPixelsPerUnit = 2.0f;
    Ui::Node bar = Ui::Canvas("RecoverySlider", canvasSettings);
    bar.Rect().SetSizeDelta({90.0f, 12.0f});
    bar.Pivot({0.5f, 0.5f});
    bar.Object().GetTransform().SetParent(holder, false);
    bar.Object().GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    bar.Object().GetTransform().SetLocalScale(Vector3(0.01f));
    Ui::Node frame = Ui::Box("Frame").Stretch().Background(Navy);
    Ui::Node track = Ui::Box("Track").Stretch({2, 2, 2, 2}).Background(Color(1.0f, 1.0f, 1.0f, 0.18f));
    Ui::Node fill = Ui::Box("Fill").Background(Color(1.0f));
    track.Add(fill);
    frame.Add(track);
    bar.Add(frame);
    auto& slider = bar.Object().AddComponent<Engine::Slider>();
    slider.fill = &fill.Rect();
    slider.SetInteractable(false);
    slider.SetRange(0.0f, 1.0f);
    slider.SetValue(0.0f, false);
    bar.Object().SetActive(false);  // Hidden before the fill is added, so it wakes only with its slider set.
    auto& hit = bar.Object().AddComponent<PlayerHitSlider>();
    hit.slider = &slider;
    body.AddComponent<Graphics::RecoveryBar>().bar = &hit;
}

std::vector<Engine::Ref<Engine::GameObject>> Sets(Engine::GameObject& model, const char* prefix, int count) {
    std::vector<Engine::Ref<Engine::GameObject>> sets;
    for (int i = 1; i <= count; ++i) {
        Engine::Transform* node = model.GetTransform().FindDeep(prefix + std::to_string(i));
        sets.emplace_back(node ? &node->Owner() : nullptr);
        if (node) node->Owner().SetActive(false);
    }
    return sets;
}

Engine::Ref<Engine::Renderer> RendererOf(Engine::GameObject& model, const char* node) {
    Engine::Transform* found = model.GetTransform().FindDeep(node);
    return found ? found->Owner().GetComponent<Engine::Renderer>() : nullptr;
}

void AddLooks(Engine::GameObject& body, CodeBasedController& controller, PlayerBodyAnimator& front,
              const PlayerVisualSettings* settings) {
    auto& weight = body.AddComponent<PlayerWeight>();
    if (settings) {
        weight.weightEffectCurve = settings->weightEffectCurve;
        weight.weightEffect = settings->weightEffect;
        for (const BoneBuild& build : settings->bones) {
            Engine::Transform* bone = body.GetTransform().FindDeep(build.bone);
            if (!bone) continue;
            weight.boneWeights.push_back({bone, bone->LocalScale(), build.axes, build.share});
        }
    }
    auto& graphic = body.AddComponent<PlayerGraphic>();
    graphic.playerWeight = &weight;
    graphic.mainRenderer = RendererOf(body, "Body");
    if (auto lod = RendererOf(body, "BodyLod")) graphic.lodRenderers.push_back(lod);
    graphic.hairRenderers = Sets(body, "Hair", HairStyleCount);
    graphic.facialHairRenderers = Sets(body, "Beard", BeardStyleCount);
    if (Engine::Transform* flag = body.GetTransform().FindDeep("Flag")) {
        graphic.refereeFlag = &flag->Owner();
        flag->Owner().SetActive(false);
    }
    controller.playerGraphic = &graphic;
    front.playerGraphic = &graphic;
}

Engine::GameObject& BuildBody(Engine::Transform* parent) {
    // The model's root is the body, so the animator sits beside the model it poses.
    Engine::GameObject* model = Engine::SpawnModel(ModelPath, parent);
    Engine::GameObject& body = model ? *model : Engine::GameObject::Create("Player", parent);
    body.SetName("Player");
    body.SetLayer(Engine::Layers::Index(Tags::PLAYER_LAYER));
    const PlayerVisualSettings* settings = PlayerVisualSettings::Current();

    auto& rigidbody = body.AddComponent<Engine::Rigidbody>();
    rigidbody.SetKinematic(true);
    rigidbody.SetDrag(1.0f);
    rigidbody.SetInterpolation(Engine::Interpolation::Extrapolate);
    rigidbody.SetConstraints(Engine::RigidbodyConstraints::FreezePositionY |
                             Engine::RigidbodyConstraints::FreezeRotation);
    auto& capsule = body.AddComponent<Engine::CapsuleCollider>();
    capsule.SetRadius(0.55f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0.0f, 0.9f, 0.0f});

    auto& animator = body.AddComponent<Engine::Animator>();
    animator.controller = Engine::Assets::Load<Engine::AnimatorController>(PlayerBodyAnimator::GraphPath);
    auto& front = body.AddComponent<PlayerBodyAnimator>();
    front.animator = &animator;
    body.AddComponent<Utilities::PlayerEventReceiver>();

    // What the goal celebration's camera looks at: his chest, so a close camera keeps his head and raised
    // arms in the picture.
    Child(body, "CameraLookAtTarget", {0.0f, 1.3f, 0.0f});
    Engine::GameObject& points = Child(body, "BallPoints", {0.0f, 0.0f, 0.0f}).Owner();
    auto& ballPoint = points.AddComponent<Utilities::PlayerBallPoint>();
    ballPoint.ballPoints = {&Child(points, "GK", {0.0f, 1.1f, 0.35f}), &Child(points, "ThrowIn", {0.0f, 2.25f, 0.05f}),
                            &Child(points, "Normal", {0.0f, 0.11f, 0.4f})};

    auto& controller = body.AddComponent<CodeBasedController>();
    controller.rigidbody = &rigidbody;
    controller.collider = &capsule;
    controller.playerAnimator = &front;
    front.ballPoint = &ballPoint;
    AddLooks(body, controller, front, settings);
    AddArrow(body, settings);
    AddDribbleEffect(body, front);
    AddNameTag(body, controller);
    AddHitBar(body);
    AddRecoveryBar(body);
    Graphics::DressBody(body);
    front.gkIkController = body.GetComponent<Graphics::IKController>();
    return body;
}

}  // namespace

void RegisterPlayerBodyTemplate() {
    if (!Engine::Templates::Has(CodeBasedController::TemplateKey))
        Engine::Templates::Register(CodeBasedController::TemplateKey, BuildBody);
}

}  // namespace Morwick::MatchEngine::Players::PlayerController
