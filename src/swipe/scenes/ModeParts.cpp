/*
 * Builds the physical pieces of a mode's scene from spawned models and plain objects, and returns
 * them as structs of pointers for the caller to wire together. All placement shares one frame: the
 * goal line lies on z = 0, centred on x = 0, with the pitch towards negative z. BuildPitch has to
 * run first, because the keeper and the wall take its poles, and BuildBall before BuildKeeper,
 * which takes the ball's body and target. Ball, keeper, clone and wall are left inactive, so the
 * caller can finish the wiring before it wakes them.
 */
#include "swipe/scenes/ModeParts.hpp"

#include <cmath>

#include "core/graphics/PlatformDependentMaterialSwitcher.hpp"
#include "core/utilities/Rotate.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/render/SpawnModel.hpp"
#include "engine/render/Texture.hpp"
#include "swipe/ai/ShootAI.hpp"
#include "swipe/camera/CameraManager.hpp"
#include "swipe/goal/Pole.hpp"
#include "swipe/keeper/GoalKeeper.hpp"
#include "swipe/keeper/GoalKeeperHorizontalFly.hpp"
#include "swipe/keeper/GoalKeeperLevel.hpp"
#include "swipe/replay/ShootRecord.hpp"
#include "swipe/wall/Wall.hpp"

namespace Morwick::Swipe {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
namespace Math = Engine::Math;

namespace {

// Half the thickness of the woodwork. Post centres stand at 3.66 + 0.06 = 3.72 m and the bar's
// centre at 2.44 + 0.06 = 2.5 m, which leaves a clear mouth of 7.32 by 2.44 m between the inner
// faces. SetUpJudge repeats 3.66 and 2.44 as literals, so a change of goal size concerns both
// places.
constexpr float postRadius = 0.06f;
constexpr float halfGoal = 3.66f;  ///< m from the centre to a post's inner face.
constexpr float barHeight = 2.44f;
// Distance from the goal line to the inner face of the back net: NetBack is 0.1 m thick and
// centred at 2.05, so its front lies at z = 2.0. The judge's boxes reach to 2.1 and the confetti
// stands at 2.6, both chosen against this depth.
constexpr float netDepth = 2.0f;
const Vector3 skyCentre{42.5f, 0.0f, 30.0f};  ///< The stadium model's centre spot, in its own space.
constexpr float skyDegreesPerSecond = 0.5f;   ///< A turn in twelve minutes: drifting, never racing.

// An invisible box collider with no renderer. The size is the full extent about the centre, not
// the half extent: the ground is 1 m high and centred at y = -0.5, which puts its surface at y =
// 0.
GameObject& Solid(std::string name, Vector3 at, Vector3 size, std::string tag, Transform* parent = nullptr) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.GetTransform().SetPosition(at);
    object.AddComponent<Engine::BoxCollider>().SetSize(size);
    object.SetTag(std::move(tag));
    return object;
}

// One piece of woodwork. The length runs along the given axis, Y for the posts and X for the bar,
// and the Pole component records which area of the goal the piece belongs to.
GameObject& Post(std::string name, Vector3 at, Engine::CapsuleCollider::Axis axis, float length, Area area,
                 Transform& parent) {
    GameObject& post = GameObject::Create(std::move(name), &parent);
    post.GetTransform().SetPosition(at);
    auto& collider = post.AddComponent<Engine::CapsuleCollider>();
    collider.SetRadius(postRadius);
    collider.SetHeight(length);
    collider.SetDirection(axis);
    collider.SetMaterial({0.2f, 0.6f});  // Woodwork rings the ball back hard.
    post.SetTag("Obstacle");
    post.AddComponent<Pole>()._myPole = area;
    return post;
}

// Each call makes a new material, so changing the ball's shadow touches nothing else. If the
// texture is missing the plane still draws, as a plain black patch at 55 % opacity.
std::shared_ptr<Engine::Material> ShadowMaterial() {
    auto material = std::make_shared<Engine::Material>("unlit");
    material->blend = Engine::Material::Blend::Transparent;
    material->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.55f));
    if (auto texture = Engine::Assets::Load<Engine::Texture>("textures/effects/shadow")) {
        material->SetMainTexture(std::const_pointer_cast<Engine::Texture>(texture));
    }
    // A flat decal close to the surface beneath it can flicker where the two depths nearly agree;
    // the offset separates them. It casts no shadow because it stands for one already.
    material->depthOffset = 1.0f;
    material->castShadows = false;
    return material;
}

/// A capsule on a bone, so the keeper saves with his body as it is posed.
void BoneCapsule(GameObject& model, std::string_view bone, float radius, float height, Vector3 centre,
                 Engine::CapsuleCollider::Axis axis = Engine::CapsuleCollider::Axis::Y) {
    // A rig without this bone just goes without this capsule; the other bones still get theirs.
    Transform* at = model.GetTransform().FindDeep(bone);
    if (!at) return;
    GameObject& part = GameObject::Create(std::string(bone) + "Collider", at, true);
    // With a zero local pose the part sits exactly on the joint and follows it through the
    // animation. The centre then shifts the capsule along the bone, so that it covers the limb and
    // not just the joint.
    part.GetTransform().SetLocalPosition(Vector3(0.0f));
    part.GetTransform().SetLocalRotation(Math::Identity);
    auto& capsule = part.AddComponent<Engine::CapsuleCollider>();
    capsule.SetRadius(radius);
    capsule.SetHeight(height);
    capsule.SetDirection(axis);
    capsule.SetCenter(centre);
    part.SetTag("Player");
}

// Picks the keeper's looks by the names of the model's child objects, so renaming a mesh in the
// model breaks the match silently. The keeper is already inactive when this runs, hence the search
// that includes inactive children. Colours go through GetMaterial and not SharedMaterial, since
// the wall's players come from the same model and wear another kit.
void DressKeeper(GameObject& model) {
    std::vector<Engine::Renderer*> renderers;
    model.GetComponentsInChildren(renderers, true);
    for (Engine::Renderer* renderer : renderers) {
        const std::string& name = renderer->Owner().Name();
        if (name.rfind("Hair", 0) == 0 || name.rfind("Beard", 0) == 0 || name == "Flag") {
            // The comparison is the switch: Hair2 is turned on, while the other hair styles, the
            // beards and the flag are turned off. BuildModeScene later finds the keeper's hair by
            // looking for the one still active.
            renderer->Owner().SetActive(name == "Hair2");
            continue;
        }
        if (name != "Body" && name != "BodyLod") continue;
        Engine::Material& kit = renderer->GetMaterial();
        kit.SetColor("_FirstColor", Engine::Color(0.95f, 0.78f, 0.05f, 1.0f));
        kit.SetColor("_SecondColor", Engine::Color(0.08f, 0.08f, 0.1f, 1.0f));
        kit.SetColor("_GKGlovesColor", Engine::Color(0.1f, 0.9f, 0.3f, 1.0f));
        kit.SetColor("_SkinColor", Engine::Color(0.78f, 0.55f, 0.4f, 1.0f));
        kit.SetColor("_BootColor", Engine::Color(0.05f, 0.05f, 0.05f, 1.0f));
    }
}

// Works like DressKeeper, but varies hair and skin with the player's index, so that six copies of
// one model do not look alike.
void DressWallPlayer(GameObject& model, int index) {
    std::vector<Engine::Renderer*> renderers;
    model.GetComponentsInChildren(renderers, true);
    for (Engine::Renderer* renderer : renderers) {
        const std::string& name = renderer->Owner().Name();
        if (name.rfind("Hair", 0) == 0 || name.rfind("Beard", 0) == 0 || name == "Flag") {
            // Index 0 wears Hair1 and index 5 wears Hair6; the remainder would start again at
            // Hair1 from index 6. Beards and the flag never match and go off.
            renderer->Owner().SetActive(name == "Hair" + std::to_string(1 + index % 6));
            continue;
        }
        if (name != "Body" && name != "BodyLod") continue;
        Engine::Material& kit = renderer->GetMaterial();
        kit.SetColor("_FirstColor", Engine::Color(0.75f, 0.06f, 0.08f, 1.0f));
        kit.SetColor("_SecondColor", Engine::Color(0.95f, 0.95f, 0.95f, 1.0f));
        // One red value per player, from which green and blue follow by fixed ratios to keep the
        // hue steady. Index 2 gives 0.45 red, 0.45 * 0.72 = 0.324 green and 0.45 * 0.55 = 0.2475
        // blue. The table has six entries, matching the remainder by 6.
        const float skin[] = {0.85f, 0.62f, 0.45f, 0.3f, 0.7f, 0.55f};
        kit.SetColor("_SkinColor",
                     Engine::Color(skin[index % 6], skin[index % 6] * 0.72f, skin[index % 6] * 0.55f, 1.0f));
    }
}

/// Gives the merged boards a material of their own, so that a slideshow on them ends with the scene.
std::shared_ptr<Engine::Material> OwnBoards(GameObject& stadium) {
    std::vector<Engine::MeshRenderer*> renderers;
    stadium.GetComponentsInChildren(renderers);
    std::shared_ptr<Engine::Material> own;
    for (Engine::MeshRenderer* renderer : renderers) {
        const auto& shared = renderer->SharedMaterial();
        // Disabled renderers are passed over, so this has to run after the merge to reach the
        // boards that are actually drawn. The match is by material name.
        if (!renderer->Enabled() || !shared || shared->Name() != "boards") continue;
        // The first match makes the clone and later ones reuse it, so a single change to the
        // returned material shows on all matched boards. With no match the result stays null.
        if (!own) own = shared->Clone();
        renderer->SetSharedMaterial(own);
    }
    return own;
}

/// Phones draw the grass blades over a shorter reach: on their small screens farther blades are too fine to see.
void DressPitchGrass(GameObject& stadium) {
    // Runs before the merge, while the pitch is still an object of its own with its own material.
    // A stadium without a Pitch node is left as it is.
    if (Transform* pitch = stadium.GetTransform().FindDeep("Pitch"))
        Graphics::PlatformDependentMaterialSwitcher::ForPhones(pitch->Owner(), Engine::Material::Load("grass_phone"));
}

/// The sky is left out of the merged scenery, so that it can turn.
Engine::MeshRenderer* KeepSkyApart(GameObject& stadium) {
    Transform* sky = stadium.GetTransform().FindDeep("Sky");
    auto* renderer = sky ? sky->Owner().GetComponent<Engine::MeshRenderer>() : nullptr;
    // Disabling the renderer is what keeps the merge from taking the sky in. TurnSky has to enable
    // it again afterwards, or the dome stays invisible. A null result means there is no sky to
    // turn.
    if (renderer) renderer->SetEnabled(false);
    return renderer;
}

/// The clouds drift: the dome turns slowly about the upright through the centre spot it is built round.
void TurnSky(GameObject& stadium, Engine::MeshRenderer& sky) {
    // Undoes the disabling in KeepSkyApart, now that the merge is over.
    sky.SetEnabled(true);
    GameObject& pivot = GameObject::Create("SkyPivot", &stadium.GetTransform());
    // The dome turns about its parent's origin, so the pivot is put on the centre spot first and
    // the sky hung on it second. With the stadium's placement that spot falls at (0, 0, -42.5) in
    // the world.
    pivot.GetTransform().SetLocalPosition(skyCentre);
    sky.GetTransform().SetParent(&pivot.GetTransform(), true);
    auto& turn = pivot.AddComponent<Utilities::Rotate>();
    turn.speed = skyDegreesPerSecond;
    turn.axis = Math::Up;
}

/// The goal's net, parted into its back and the rest: the top and sides, in the net's own space.
struct NetParts {
    Engine::MeshPrimitiveData back, rest;
};

/// A triangle of the top lies wholly at the net's height and one of a side wholly in that side's plane;
/// every other one hangs at the back.
NetParts PartNet(const Engine::MeshPrimitiveData& net) {
    // A tolerance of a millimetre, if the model is in metres, for vertices that miss the plane by
    // rounding.
    constexpr float eps = 1e-3f;
    const auto atSide = [&](Vector3 p) {
        return std::abs(p.z - net.boundsMin.z) < eps || std::abs(p.z - net.boundsMax.z) < eps;
    };
    const auto atTop = [&](Vector3 p) { return p.y > net.boundsMax.y - eps; };
    // Both parts keep the full vertex arrays and differ only in their index lists. That leaves the
    // original indices valid in either part without renumbering, at the price of some unused
    // vertices.
    NetParts parts{net, net};
    parts.back.indices.clear();
    parts.rest.indices.clear();
    for (size_t i = 0; i + 2 < net.indices.size(); i += 3) {
        const Vector3 a = net.positions[net.indices[i]], b = net.positions[net.indices[i + 1]],
                      c = net.positions[net.indices[i + 2]];
        // All three corners have to lie in the same kind of plane. A triangle with two corners on
        // the top edge and one lower down on the back fails both tests and goes to the back, as it
        // should for a net that hangs from that edge.
        const bool side = atSide(a) && atSide(b) && atSide(c);
        const bool top = atTop(a) && atTop(b) && atTop(c);
        auto& into = side || top ? parts.rest.indices : parts.back.indices;
        into.insert(into.end(), {net.indices[i], net.indices[i + 1], net.indices[i + 2]});
    }
    return parts;
}

/// Gives the mode's goal net a back of its own, kept out of the merged scenery, so that the view switch can
/// dress it apart from the top and sides. Call before the merge; `AttachBackNet` places it after.
std::shared_ptr<Engine::Mesh> PartGoalNet(GameObject& stadium) {
    // Any missing link, be it the node, its renderer or its mesh, yields null and leaves the net
    // whole. AttachBackNet passes that null on, and so does PitchParts::backNet.
    Transform* net = stadium.GetTransform().FindDeep("Net1");
    auto* renderer = net ? net->Owner().GetComponent<Engine::MeshRenderer>() : nullptr;
    if (!renderer || !renderer->mesh) return nullptr;
    // The spawner shares its meshes with every copy of the model: part copies, never the original.
    NetParts parts = PartNet(renderer->mesh->Data());
    // Tested before the renderer's mesh is replaced, so a net with no separate back keeps its
    // original mesh.
    if (parts.back.indices.empty()) return nullptr;
    renderer->mesh = Engine::Mesh::Create(std::move(parts.rest));
    return Engine::Mesh::Create(std::move(parts.back));
}

// Takes the mesh from PartGoalNet and hangs it under the same node, so it needs no placing of its
// own. A non-null mesh means that node had a renderer, which the shadow setting below relies on.
Engine::MeshRenderer* AttachBackNet(GameObject& stadium, std::shared_ptr<Engine::Mesh> back) {
    Transform* net = stadium.GetTransform().FindDeep("Net1");
    if (!net || !back) return nullptr;
    GameObject& object = GameObject::Create("GoalNet_Back", net);
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = std::move(back);
    renderer.SetSharedMaterial(Engine::Material::Load("net"));
    renderer.castShadows = net->Owner().GetComponent<Engine::MeshRenderer>()->castShadows;
    return &renderer;
}

}  // namespace

namespace {

/// A confetti cannon behind the goal: each goal starts it afresh with a burst, so no paper of an earlier goal
/// hangs in the air when it is switched on again.
class GoalConfetti : public Engine::Component {
public:
    // Papers thrown at once when the cannon is switched on, on top of the steady stream.
    int burst = 70;
    // Activating the cannon is the trigger, so whoever celebrates a goal needs no call beyond
    // SetActive(true). To fire again, the object has to be switched off first.
    void OnEnable() override {
        auto* particles = Owner().GetComponent<Engine::ParticleSystem>();
        if (!particles) return;
        particles->Stop(true);
        particles->Play();
        particles->Emit(burst);
    }
};

/// Two cannons just outside the posts and behind the net, leaning in over the goal; hidden until a goal.
std::vector<Engine::Ref<GameObject>> BuildGoalConfetti(float postX) {
    std::vector<Engine::Ref<GameObject>> cannons;
    const Engine::Color colours[] = {{1.0f, 0.78f, 0.1f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    for (const float side : {-1.0f, 1.0f}) {
        // Created inactive, so that adding GoalConfetti below does not fire the first burst while
        // the scene is being built.
        GameObject& cannon = GameObject::Create(side < 0 ? "ConfettiLeft" : "ConfettiRight", nullptr, false);
        // With postX at 3.72 the cannons stand at x = -4.52 and 4.52, and at z = 2.6 they are
        // clear of the back net at 2.0.
        cannon.GetTransform().SetPosition({side * (postX + 0.8f), 0.2f, 2.6f});
        // Pitched up, then turned toward the goal's middle.
        cannon.GetTransform().SetEulerAngles({-72.0f, side < 0 ? 90.0f : -90.0f, 0.0f});
        auto& particles = cannon.AddComponent<Engine::ParticleSystem>();
        // Leaves room for stream and burst together: 45 per second over 2.6 s is 117 papers alive,
        // and 70 more make 187. Raising the rate, lifetime or burst much further would run into
        // this cap.
        particles.settings.maxParticles = 240;
        particles.settings.lifetime = 2.6f;
        particles.settings.startSpeed = 11.0f;
        particles.settings.coneAngle = 22.0f;
        particles.settings.rate = 45.0f;
        particles.settings.startSize = 0.16f;
        particles.settings.endSize = 0.1f;
        // The two sides mirror each other: the left fades from gold to white, the right from white
        // to gold, and both end fully transparent.
        particles.settings.startColor = colours[side < 0 ? 0 : 1];
        particles.settings.endColor = colours[side < 0 ? 1 : 0];
        particles.settings.endColor.a = 0.0f;
        particles.settings.gravity = {0.0f, -4.0f, 0.0f};  // Paper floats down.
        particles.settings.drag = 0.9f;
        cannon.AddComponent<GoalConfetti>();
        cannons.emplace_back(&cannon);
    }
    return cannons;
}

}  // namespace

// Places the stadium for the eye and builds the colliders for the ball separately. If the model
// fails to load, ground, goal and net still work, and only boards and backNet stay null.
PitchParts BuildPitch() {
    PitchParts parts;
    // The stadium's file has its pitch corner at the origin and a goal on x = 0 centred on z = 30; the mode
    // wants that goal's line on z = 0, centred on x = 0, with the pitch at negative z.
    if (GameObject* stadium = Engine::SpawnModel("models/stadium")) {
        // The quarter turn maps the file's +z to +x and its +x to -z. The goal centre (0, 0, 30)
        // becomes (30, 0, 0), and the shift by -30 brings it to the origin.
        stadium->GetTransform().SetPositionAndRotation({-30.0f, 0.0f, 0.0f}, Math::Euler(0.0f, 90.0f, 0.0f));
        // The order matters from here to the merge: the grass is switched, the sky hidden and the
        // net parted while they are still separate objects. What was held back is added again
        // after CombineStatic.
        DressPitchGrass(*stadium);
        Engine::MeshRenderer* sky = KeepSkyApart(*stadium);
        std::shared_ptr<Engine::Mesh> backNet = PartGoalNet(*stadium);
        Engine::CombineStatic(*stadium);
        if (sky) TurnSky(*stadium, *sky);
        parts.backNet = AttachBackNet(*stadium, std::move(backNet));
        parts.boards = OwnBoards(*stadium);
    }
    GameObject& sun = GameObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({52.0f, 25.0f, 0.0f});
    auto& light = sun.AddComponent<Engine::Light>();
    light.intensity = 1.15f;
    light.color = Engine::Color(1.0f, 0.96f, 0.9f, 1.0f);
    light.shadows = true;

    // The slab reaches from z = -90 to z = 50 and 70 m to either side, so a ball that misses the
    // goal still lands on something.
    Solid("Ground", {0.0f, -0.5f, -20.0f}, {140.0f, 1.0f, 140.0f}, "Untagged")
        .GetComponent<Engine::BoxCollider>()
        ->SetMaterial({0.6f, 0.55f});

    GameObject& goal = GameObject::Create("Goal");
    const float postX = halfGoal + postRadius;
    // Centred at 1.22 with a length of 2.5, the capsule reaches from -0.03 to 2.47. It sinks
    // slightly into the ground and runs up into the crossbar, which leaves no gap at either end.
    parts.poleLeft = &Post("PoleLeft", {-postX, barHeight / 2.0f, 0.0f}, Engine::CapsuleCollider::Axis::Y,
                           barHeight + postRadius, Area::CornerLeft, goal.GetTransform())
                          .GetTransform();
    parts.poleRight = &Post("PoleRight", {postX, barHeight / 2.0f, 0.0f}, Engine::CapsuleCollider::Axis::Y,
                            barHeight + postRadius, Area::CornerRight, goal.GetTransform())
                           .GetTransform();
    // As long as the distance between the post centres, 7.44 m, so that its rounded ends meet the
    // posts.
    Post("Crossbar", {0.0f, barHeight + postRadius, 0.0f}, Engine::CapsuleCollider::Axis::X, 2.0f * postX, Area::Top,
         goal.GetTransform());
    // The net: a soft back and sides that swallow the ball's pace.
    const Engine::PhysicsMaterial net{0.9f, 0.05f};
    // Half the width is 3.72 + 0.1 = 3.82, the same as the outer faces of the side nets, so the
    // corners are closed.
    Solid("NetBack", {0.0f, 1.25f, netDepth + 0.05f}, {2.0f * postX + 0.2f, 2.6f, 0.1f}, "Net", &goal.GetTransform())
        .GetComponent<Engine::BoxCollider>()
        ->SetMaterial(net);
    // Its underside lies at 2.6 - 0.05 = 2.55, exactly where the back and sides end (1.25 + 1.3),
    // so the ball finds no slit below the top.
    Solid("NetTop", {0.0f, 2.6f, netDepth / 2.0f}, {2.0f * postX + 0.2f, 0.1f, netDepth}, "Net", &goal.GetTransform())
        .GetComponent<Engine::BoxCollider>()
        ->SetMaterial(net);
    for (float side : {-1.0f, 1.0f}) {
        // Centred 0.05 outside the post's centre with a thickness of 0.1, so the inner face is
        // flush with the post's centre line at 3.72.
        Solid(side < 0 ? "NetLeft" : "NetRight", {side * (postX + 0.05f), 1.25f, netDepth / 2.0f},
              {0.1f, 2.6f, netDepth}, "Net", &goal.GetTransform())
            .GetComponent<Engine::BoxCollider>()
            ->SetMaterial(net);
    }
    // Catches the ray of a swipe that ends above the goal; the ball passes through it.
    GameObject& backdrop = Solid("SwipeBackdrop", {0.0f, 10.0f, 12.0f}, {120.0f, 40.0f, 0.2f}, "Untagged");
    // The layer pair is what lets the ball through. It works only because BuildBall puts the ball
    // on the "Ball" layer.
    backdrop.SetLayer(Engine::Layers::Index("SwipeCatcher"));
    Engine::Physics::IgnoreLayerCollision(Engine::Layers::Index("SwipeCatcher"), Engine::Layers::Index("Ball"));

    GameObject& endPoint = GameObject::Create("GoalPlane");
    endPoint.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});  // Up along +z: the goal plane's normal.
    parts.endPoint = &endPoint.GetTransform();
    parts.goalVfx = BuildGoalConfetti(postX);
    return parts;
}

// The ball stays inactive under its pivot, because the caller still has to add the shot controller
// to it. Physics body, collider and trail sit on the ball itself, so a missing model costs only
// its looks and leaves `model` null.
BallParts BuildBall() {
    BallParts parts;
    GameObject& pivot = GameObject::Create("BallPivot");
    GameObject& ball = GameObject::Create("Ball", &pivot.GetTransform(), false);
    ball.SetTag("Ball");
    ball.SetLayer(Engine::Layers::Index("Ball"));
    // 22 m from the goal line. The centre is 0.16 up with a radius of 0.11, so the ball starts 5
    // cm clear of the ground and not stuck in it.
    ball.GetTransform().SetPosition({0.0f, 0.16f, -22.0f});
    if (GameObject* model = Engine::SpawnModel("models/ball", &ball.GetTransform())) {
        model->SetLayerRecursively(Engine::Layers::Index("Ball"));
        parts.model = model;
    }
    auto& body = ball.AddComponent<Engine::Rigidbody>();
    body.SetMass(0.43f);
    body.SetAngularDrag(0.3f);
    body.SetRolling(Engine::RollingResistance{});
    body.SetInterpolation(Engine::Interpolation::Interpolate);
    auto& sphere = ball.AddComponent<Engine::SphereCollider>();
    sphere.SetRadius(0.11f);
    sphere.SetMaterial({0.5f, 0.7f, Engine::MaterialCombine::Average, Engine::MaterialCombine::Maximum});
    auto& trail = ball.AddComponent<Engine::TrailRenderer>();
    trail.time = 1.0f;
    trail.startWidth = 0.16f;
    trail.startColor = Engine::Color(1.0f, 1.0f, 1.0f, 0.55f);
    parts.ball = &ball;
    parts.body = &body;

    // Shadow and target are separate root objects and not children of the ball, so they do not
    // spin or travel with it; the shot controller is given both to use.
    GameObject& shadow = GameObject::Create("BallShadow");
    auto& renderer = shadow.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = Engine::Mesh::Create(Engine::Meshes::Plane(0.5f, 0.5f));
    renderer.SetSharedMaterial(ShadowMaterial());
    parts.shadow = &shadow.GetTransform();
    parts.target = &GameObject::Create("BallTarget").GetTransform();
    return parts;
}

// Builds two figures: the visible keeper and a bodiless clone whose animator he consults. Without
// the model an empty object takes his place, with all his components but no capsules and no arm
// bones.
KeeperParts BuildKeeper(const PitchParts& pitch, const BallParts& ball) {
    KeeperParts parts;
    // The animator plays on the model's own root, so the keeper is the spawned figure itself.
    GameObject* model = Engine::SpawnModel("models/footballer");
    GameObject& root = model ? *model : GameObject::Create("GoalKeeper");
    root.SetName("GoalKeeper");
    // Switched off before any component is added, so that none of them starts with its references
    // still empty. BuildModeScene switches him on.
    root.SetActive(false);
    // Half a metre in front of his line, turned round to face the pitch.
    root.GetTransform().SetPositionAndRotation({0.0f, 0.0f, -0.5f}, Math::Euler(0.0f, 180.0f, 0.0f));
    auto& animator = root.AddComponent<Engine::Animator>();
    auto& levels = root.AddComponent<GoalKeeperLevel>();
    // Both lists are filled in the same pass, so one index means the same level in each. The
    // front() calls below start keeper and clone on level 0 and need at least one level to exist.
    for (int level = 0; level < KeeperLevels::Count; ++level) {
        levels._animatorControllers.push_back(
            Engine::Assets::Load<Engine::AnimatorController>("swipe/animators/keeper_level" + std::to_string(level)));
        levels._animatorControllerClones.push_back(Engine::Assets::Load<Engine::AnimatorController>(
            "swipe/animators/keeper_clone_level" + std::to_string(level)));
    }
    animator.controller = levels._animatorControllers.front();
    if (model) {
        DressKeeper(*model);
        using Axis = Engine::CapsuleCollider::Axis;
        BoneCapsule(*model, "Spine", 0.2f, 0.75f, {0.0f, 0.15f, 0.0f});
        BoneCapsule(*model, "Head", 0.13f, 0.3f, {0.0f, 0.1f, 0.0f});
        for (const char* side : {"Left", "Right"}) {
            const std::string s(side);
            BoneCapsule(*model, s + "UpperArm", 0.07f, 0.34f, {0.0f, 0.14f, 0.0f});
            BoneCapsule(*model, s + "LowerArm", 0.08f, 0.34f, {0.0f, 0.13f, 0.0f});
            BoneCapsule(*model, s + "Hand", 0.14f, 0.36f, {0.0f, 0.08f, 0.0f});  // Gloves reach a little further.
            BoneCapsule(*model, s + "UpperLeg", 0.1f, 0.48f, {0.0f, -0.2f, 0.0f});
            BoneCapsule(*model, s + "LowerLeg", 0.08f, 0.46f, {0.0f, -0.2f, 0.0f});
        }
        (void)Axis::Y;
    }
    auto& keeper = root.AddComponent<GoalKeeper>();
    keeper.animator = &animator;
    keeper.ball = ball.body;
    keeper.ballTarget = ball.target;
    keeper.poleLeft = pitch.poleLeft;
    keeper.poleRight = pitch.poleRight;
    // Full weight up to 3, then falling away to nothing at 8.
    keeper.distanceWeight = Engine::KeyframeCurve({{0.0f, 1.0f}, {3.0f, 1.0f}, {8.0f, 0.0f}});
    // Builds up over the first quarter, holds until 0.7 and eases down to 0.2 at the end, so it
    // does not drop out fully.
    keeper.hitWeightCurve = Engine::KeyframeCurve({{0.0f, 0.0f}, {0.25f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.2f}});
    if (model) {
        Transform& m = model->GetTransform();
        // Each arm is listed from shoulder to hand, the same order for both sides.
        keeper.armLeft = {m.FindDeep("LeftUpperArm"), m.FindDeep("LeftLowerArm"), m.FindDeep("LeftHand")};
        keeper.armRight = {m.FindDeep("RightUpperArm"), m.FindDeep("RightLowerArm"), m.FindDeep("RightHand")};
    }
    auto& fly = root.AddComponent<GoalKeeperHorizontalFly>();
    fly._animator = &animator;
    fly.ballTarget = ball.target;
    fly._curve = Engine::KeyframeCurve({{0.0f, 0.0f}, {0.45f, 1.0f}});
    root.AddComponent<GoalKeeperRootMotion>()._animator = &animator;
    root.AddComponent<GoalKeeperRecord>();
    levels._animator = &animator;

    // The clone: the same graph with no body, playing the save so that its length is known beforehand.
    GameObject& clone = GameObject::Create("GoalKeeperClone", nullptr, false);
    // Stands on the keeper's spot but is not turned round as he is, so the markers' x offsets
    // below are also the world's.
    clone.GetTransform().SetPosition({0.0f, 0.0f, -0.5f});
    auto& cloneAnimator = clone.AddComponent<Engine::Animator>();
    cloneAnimator.controller = levels._animatorControllerClones.front();
    auto& reach = clone.AddComponent<GoalKeeperClone>();
    for (float side : {-1.0f, 1.0f}) {
        // The object names go by the shooter's view, the fields by the keeper's. He faces the
        // shooter, so the marker at x = -0.6, on PoleLeft's side, is on his right.
        GameObject& marker = GameObject::Create(side < 0 ? "ReachLeft" : "ReachRight", &clone.GetTransform());
        marker.GetTransform().SetLocalPosition({side * 0.6f, 1.0f, 0.0f});  // The hand's reach in a dive.
        (side < 0 ? reach._pointRight : reach._pointLeft) = &marker.GetTransform();
    }
    // Keeper and level switch share the clone's animator, just as they share the main one.
    keeper._animatorSave = &cloneAnimator;
    levels._animatorClone = &cloneAnimator;
    parts.keeper = &root;
    parts.clone = &clone;
    return parts;
}

// The root is inactive, which hides the whole pool and keeps the players' components asleep while
// they are set up.
GameObject* BuildWall(const PitchParts& pitch) {
    GameObject& root = GameObject::Create("Wall", nullptr, false);
    auto& wall = root.AddComponent<Wall>();
    wall._poleLeft = pitch.poleLeft;
    wall._poleRight = pitch.poleRight;
    auto graph = Engine::Assets::Load<Engine::AnimatorController>("swipe/animators/wall_player");
    // The six players match the six hair styles and skin tones in DressWallPlayer. A player whose
    // model fails to load still gets collider, tag and animator, so the pool always holds six.
    for (int i = 0; i < 6; ++i) {
        GameObject* model = Engine::SpawnModel("models/footballer", &root.GetTransform());
        GameObject& man = model ? *model : GameObject::Create("WallPlayer", &root.GetTransform());
        man.SetName("WallPlayer" + std::to_string(i + 1));
        man.SetTag("Wall");
        auto& capsule = man.AddComponent<Engine::CapsuleCollider>();
        capsule.SetRadius(0.26f);
        capsule.SetHeight(1.86f);
        // Half the height of 1.86, which puts the capsule's foot on the ground at the player's
        // origin.
        capsule.SetCenter({0.0f, 0.93f, 0.0f});
        if (model) {
            DressWallPlayer(man, i);
            std::vector<Engine::SkinnedMeshRenderer*> skins;
            man.GetComponentsInChildren(skins, true);
            for (auto* skin : skins) {
                // Only the body meshes are handed to the wall; hair is left out of this list.
                if (skin->Owner().Name() == "Body" || skin->Owner().Name() == "BodyLod")
                    wall._renderers.push_back(skin);
            }
        }
        man.AddComponent<Engine::Animator>().controller = graph;
        wall._bodiesEditor.push_back(&man);
    }
    return &root;
}

// Two cameras with the same clip range, so that switching views does not change how far one can
// see. The back one starts inactive, leaving a single view at first.
CameraParts BuildCameras() {
    CameraParts parts;
    GameObject& main = GameObject::Create("MainCamera");
    main.SetTag("MainCamera");
    auto& camera = main.AddComponent<Engine::Camera>();
    camera.nearClip = 0.1f;
    camera.farClip = 400.0f;
    main.AddComponent<SmoothLookAt>().damping = 4.0f;
    // The listener sits on the main camera alone, since sound is heard from one place at a time.
    main.AddComponent<Engine::AudioListener>();
    GameObject& back = GameObject::Create("BackCamera", nullptr, false);
    auto& backCamera = back.AddComponent<Engine::Camera>();
    backCamera.nearClip = 0.1f;
    backCamera.farClip = 400.0f;
    parts.main = &main;
    parts.back = &back;
    return parts;
}

}  // namespace Morwick::Swipe
