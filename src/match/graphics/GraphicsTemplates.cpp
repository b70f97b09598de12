#include "match/graphics/GraphicsTemplates.hpp"

#include <array>
#include <string>

#include "core/graphics/PlatformDependentMaterialSwitcher.hpp"
#include "core/graphics/timeofday/TimeOfDaySystem.hpp"
#include "core/utilities/FollowTarget.hpp"
#include "core/utilities/Rotate.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpawnModel.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/World.hpp"
#include "match/graphics/DrawnBallSize.hpp"
#include "match/graphics/EventRenderers.hpp"
#include "match/graphics/HeadLook.hpp"
#include "match/graphics/IKController.hpp"
#include "match/graphics/PlayerShadows.hpp"
#include "match/players/controller/PlayerBodyAnimator.hpp"

namespace Morwick::MatchEngine::Graphics {

namespace {

constexpr float BallShadowLift = 0.015f;  ///< m above the grass, clear of its depth.

constexpr std::array<std::string_view, 4> BallLooks = {"classic", "modern", "night", "retro"};
/// The floodlight heads of the stadium model, at the corners of the ring behind the stands.
constexpr std::array<Engine::Vector3, 4> Masts = {
    {{-34.0f, 38.0f, -31.0f}, {119.0f, 38.0f, -31.0f}, {119.0f, 38.0f, 91.0f}, {-34.0f, 38.0f, 91.0f}}};
const Engine::Vector3 CentreSpot{42.5f, 0.0f, 30.0f};

std::shared_ptr<Engine::Texture> Picture(const char* path) {
    return std::const_pointer_cast<Engine::Texture>(Engine::Assets::Load<Engine::Texture>(path));
}

/// A soft blob drawn over the grass; `alpha` is its darkest. Blobs of one kind go in a queue of their own,
/// ahead of the other see-through things as the grass under them is: black over black blends the same in
/// any order, and so each kind is drawn in one go.
std::shared_ptr<Engine::Material> ShadowMaterial(float alpha, int queue) {
    auto material = std::make_shared<Engine::Material>("shadow");
    material->blend = Engine::Material::Blend::Transparent;
    material->renderQueue = queue;
    material->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, alpha));
    material->SetMainTexture(Picture("textures/effects/shadow"));
    material->depthOffset = 1.0f;
    material->castShadows = false;
    return material;
}

std::shared_ptr<Engine::Material> DirtMaterial(const char* picture) {
    auto material = std::make_shared<Engine::Material>("unlit");
    material->blend = Engine::Material::Blend::Transparent;
    material->SetMainTexture(Picture(picture));
    // Scuffed turf, not paint: a dry, half-covering brown that the green shows through; fuller, the marks
    // read as dark red smears against the grass.
    material->SetColor(Engine::Color(0.9f, 0.95f, 0.72f, 0.55f));
    material->castShadows = false;
    return material;
}

/// A flat piece of `width` by `depth` metres; its material is shared by every copy.
Engine::GameObject& Flat(std::string name, Engine::Transform* parent, Engine::MeshPrimitiveData shape,
                         const std::shared_ptr<Engine::Material>& material) {
    Engine::GameObject& object = Engine::GameObject::Create(std::move(name), parent);
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = Engine::Mesh::Create(std::move(shape));
    renderer.SetSharedMaterial(material);
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    return object;
}

Engine::GameObject& DirtMark(Engine::Transform* parent, const char* name, float width, float depth,
                             const std::shared_ptr<Engine::Material>& material) {
    Engine::GameObject& mark = Flat(name, parent, Engine::Meshes::Plane(width, depth), material);
    mark.SetLayer(Engine::Layers::Index(DirtLayer));
    mark.GetTransform().SetPosition({0.0f, -100.0f, 0.0f});  // Under the dirt camera's view until placed.
    return mark;
}

// Made on first use, once the pictures can be read; shared by every copy.
const std::shared_ptr<Engine::Material>& KickMaterial() {
    static const auto material = DirtMaterial("textures/effects/dirt1");
    return material;
}
const std::shared_ptr<Engine::Material>& TackleMaterial() {
    static const auto material = DirtMaterial("textures/effects/dirt2");
    return material;
}
// The players' body and foot shadows share one material, each kind's darkness in its renderer's tint, so
// every player's shadows are drawn in one go.
const std::shared_ptr<Engine::Material>& PlayerShadowMaterial() {
    static const auto material = ShadowMaterial(1.0f, -2);
    return material;
}

void RegisterDecals() {
    auto add = [](std::string_view key, Engine::Templates::Builder builder) {
        if (!Engine::Templates::Has(key)) Engine::Templates::Register(std::string(key), std::move(builder));
    };
    add(KickDirtKey, [](Engine::Transform* parent) -> Engine::GameObject& {
        return DirtMark(parent, "KickDirt", 0.9f, 0.6f, KickMaterial());
    });
    // A slide leaves a streak along the tackler's run.
    add(TackleDirtKey, [](Engine::Transform* parent) -> Engine::GameObject& {
        return DirtMark(parent, "TackleDirt", 0.8f, 2.2f, TackleMaterial());
    });
    add(PlayerShadowKey, [](Engine::Transform* parent) -> Engine::GameObject& {
        Engine::GameObject& shadow =
            Flat("PlayerShadow", parent, Engine::Meshes::Plane(1.1f, 1.1f), PlayerShadowMaterial());
        shadow.GetComponent<Engine::MeshRenderer>()->vertexTint = {1.0f, 1.0f, 1.0f, PlayerShadows::BodyShadowAlpha};
        shadow.SetActive(false);
        return shadow;
    });
    // Upright, as the foot shadows are laid flat by a quarter turn about x when placed.
    add(FootShadowKey, [](Engine::Transform* parent) -> Engine::GameObject& {
        Engine::GameObject& shadow =
            Flat("FootShadow", parent, Engine::Meshes::Quad(0.22f, 0.38f), PlayerShadowMaterial());
        shadow.GetComponent<Engine::MeshRenderer>()->vertexTint = {1.0f, 1.0f, 1.0f, PlayerShadows::FootShadowAlpha};
        shadow.SetActive(false);
        return shadow;
    });
}

void RegisterBalls() {
    for (std::string_view look : BallLooks) {
        const std::string key = std::string(BallKeyPrefix) + std::string(look);
        if (Engine::Templates::Has(key)) continue;
        Engine::Templates::Register(key, [look = std::string(look)](Engine::Transform* parent) -> Engine::GameObject& {
            Engine::GameObject* model = Engine::SpawnModel("models/ball", parent);
            if (!model) return Engine::GameObject::Create("Ball_" + look, parent);
            model->SetName("Ball_" + look);
            model->AddComponent<DrawnBallSize>();
            if (parent) model->SetLayerRecursively(parent->Owner().Layer());
            std::vector<Engine::Renderer*> looks;
            model->GetComponentsInChildren(looks, true);
            const auto material = Engine::Material::Load("ball_" + look);
            for (Engine::Renderer* renderer : looks) renderer->SetSharedMaterial(material);
            return *model;
        });
    }
}

template <class T>
T& Renderer(Engine::GameObject& parent, const char* name, std::vector<std::string> templates, int poolSize) {
    Engine::GameObject& object = Engine::GameObject::Create(name, &parent.GetTransform());
    auto& renderer = object.AddComponent<T>();
    renderer.templates = std::move(templates);
    renderer.poolSize = poolSize;
    return renderer;
}

Engine::Light& Floodlight(Engine::Transform& parent, Engine::Vector3 at) {
    Engine::GameObject& object = Engine::GameObject::Create("Floodlight", &parent);
    object.GetTransform().SetPosition(at);
    object.GetTransform().LookAt(CentreSpot);
    auto& light = object.AddComponent<Engine::Light>();
    light.type = Engine::Light::Type::Spot;
    light.color = {1.0f, 0.96f, 0.88f, 1.0f};
    light.intensity = 0.0f;  // The time of day sets it.
    light.range = 175.0f;
    light.spotAngle = 62.0f;
    light.innerSpotAngle = 40.0f;
    return light;
}

/// The clouds drift: the dome turns slowly about the upright through the centre spot it is built round.
void TurnSky(Engine::GameObject& model, Engine::Renderer& sky) {
    constexpr float DegreesPerSecond = 0.5f;  // A turn in twelve minutes: drifting, never racing.
    sky.SetEnabled(true);
    Engine::GameObject& pivot = Engine::GameObject::Create("SkyPivot", &model.GetTransform());
    pivot.GetTransform().SetLocalPosition(CentreSpot);
    sky.GetTransform().SetParent(&pivot.GetTransform(), true);
    auto& turn = pivot.AddComponent<Morwick::Utilities::Rotate>();
    turn.speed = DegreesPerSecond;
    turn.axis = Engine::Math::Up;
}

}  // namespace

std::shared_ptr<Engine::Material> AddBallShadow(Engine::Transform& parent, Engine::Transform& follow) {
    auto material = ShadowMaterial(0.7f, -3);
    // Its power is 0.6 less the ball's height: about a half on the grass, so doubled there; above 0.6 m a
    // faint spot stays under the ball, so a lofted ball's landing can be read from it.
    material->SetFloat("_ConstantPower", 2.0f);
    material->SetFloat("_LeastPower", 0.3f);
    Engine::GameObject& shadow = Flat("BallShadowDecal", &parent, Engine::Meshes::Plane(0.5f, 0.5f), material);
    // On the grass under a point that may be in the air: it takes the point's x and z, never its height.
    shadow.GetTransform().SetPosition({follow.Position().x, BallShadowLift, follow.Position().z});
    auto& onTheGrass = shadow.AddComponent<Morwick::Utilities::FollowTarget>();
    onTheGrass.SetTarget(&follow);
    onTheGrass.ignoreY = true;
    return material;
}

void RegisterGraphicsTemplates() {
    RegisterDecals();
    RegisterBalls();
    if (!Engine::World::HasScene(StadiumSceneName))
        Engine::World::RegisterScene(std::string(StadiumSceneName), BuildStadium);
}

Engine::GameObject& BuildMatchGraphics(Engine::Transform* parent) {
    RegisterGraphicsTemplates();
    Engine::GameObject& root = Engine::GameObject::Create("MatchGraphics", parent);

    auto& dirt =
        Renderer<DirtRenderer>(root, "DirtRenderer", {std::string(KickDirtKey), std::string(TackleDirtKey)}, 12);
    Engine::GameObject& marks = Engine::GameObject::Create("Marks", &dirt.GetTransform(), false);
    marks.SetLayer(Engine::Layers::Index(DirtLayer));
    dirt.holder = &marks.GetTransform();
    auto& camera = Engine::GameObject::Create("DirtCamera", &dirt.GetTransform()).AddComponent<Engine::Camera>();
    camera.SetEnabled(false);  // Never a view of the frame, not even before the renderer starts.
    camera.cullingMask = 1 << marks.Layer();
    dirt.camera = &camera;

    Renderer<ShadowRenderer>(root, "ShadowRenderer", {std::string(PlayerShadowKey)}, 25);
    Renderer<FootShadowRenderer>(root, "FootShadowRenderer", {std::string(FootShadowKey)}, 50);
    return root;
}

void BuildStadium() {
    Engine::GameObject& stadium = Engine::GameObject::Create("Stadium");
    auto& system = stadium.AddComponent<Morwick::Graphics::TimeOfDay::TimeOfDaySystem>();
    if (Engine::GameObject* model = Engine::SpawnModel("models/stadium", &stadium.GetTransform())) {
        if (Engine::Transform* pitch = model->GetTransform().FindDeep("Pitch")) {
            // Phones draw the blades over a shorter reach: on their small screens farther ones are too fine to see.
            Morwick::Graphics::PlatformDependentMaterialSwitcher::ForPhones(pitch->Owner(),
                                                                            Engine::Material::Load("grass_phone"));
            // The ground only receives: nothing lies under it to shade, and its pass in the sun's map is a
            // draw for nothing.
            std::vector<Engine::MeshRenderer*> ground;
            pitch->Owner().GetComponentsInChildren(ground, true);
            for (Engine::MeshRenderer* renderer : ground) renderer->castShadows = false;
        }
        Engine::Transform* sky = model->GetTransform().FindDeep("Sky");
        if (sky) system.SkyRenderer = sky->Owner().GetComponent<Engine::MeshRenderer>();
        if (system.SkyRenderer) {
            system.SkyRenderer->SetEnabled(false);    // Kept out of the merge: it turns.
            system.SkyRenderer->castShadows = false;  // It surrounds the whole ground.
        }
        Engine::CombineStatic(*model);
        if (system.SkyRenderer) TurnSky(*model, *system.SkyRenderer);
    }
    Engine::GameObject& sun = Engine::GameObject::Create("Sun", &stadium.GetTransform());
    auto& light = sun.AddComponent<Engine::Light>();
    light.shadows = true;
    system.MainLight = &light;
    for (const Engine::Vector3& mast : Masts) system.SpotLight.emplace_back(&Floodlight(stadium.GetTransform(), mast));
}

void DressBody(Engine::GameObject& body) {
    auto& look = body.AddComponent<HeadLook>();
    body.AddComponent<IKController>();
    body.AddComponent<PlayerShadows>();
    if (auto* front = body.GetComponent<Players::PlayerController::PlayerBodyAnimator>()) front->headLook = &look;
}

}  // namespace Morwick::MatchEngine::Graphics
