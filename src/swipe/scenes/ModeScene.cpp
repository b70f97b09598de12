/*
 * Assembles a playable scene for one of three modes: it builds the parts, wires them into a single
 * inactive "SwipeMode" object and into the ball, then wakes everything in a fixed order. The
 * components find each other through the references set here, so those have to be complete before
 * the first SetActive(true). The interface, the crowd sound and the optional dressing hook come
 * last, because they work on a scene that is already awake. The scenes differ in their drivers and
 * in the kind passed on to the interface and the hook.
 */
#include "swipe/scenes/ModeScene.hpp"

#include <string>

#include "engine/assets/Assets.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "swipe/ai/ShootAI.hpp"
#include "swipe/ai/ShotPathDrawing.hpp"
#include "swipe/camera/CameraManager.hpp"
#include "swipe/camera/SlowMotion.hpp"
#include "swipe/flow/Drivers.hpp"
#include "swipe/goal/BallTarget.hpp"
#include "swipe/goal/GoalDetermine.hpp"
#include "swipe/keeper/GoalKeeper.hpp"
#include "swipe/replay/ShootRecord.hpp"
#include "swipe/scenes/ModeParts.hpp"
#include "swipe/sound/SimpleSoundLogic.hpp"
#include "swipe/sound/SoundManager.hpp"

namespace Morwick::Swipe {

using Engine::GameObject;
using Engine::Vector3;

namespace {

/// Makes the net give: it bulges from the ball when the ball meets it, then settles.
class NetShake : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> ball;
    // Both handlers capture this object, so OnDestroy has to disconnect them; otherwise a later
    // scene's ball would call into a component that is gone.
    void Start() override {
        contact_ = ShootEvents::EventBallContact.Connect(this, [this](const Engine::Collision& collision) {
            if (collision.Other().CompareTag("Net")) factor_ = 1.0f;
        });
        // A new turn flattens the net at once, without waiting for the bulge to fade.
        turn_ = ShootEvents::EventDidPrepareNewTurn.Connect(this, [this] { factor_ = 0.0f; });
    }
    void OnDestroy() override {
        ShootEvents::EventBallContact.Disconnect(contact_);
        ShootEvents::EventDidPrepareNewTurn.Disconnect(turn_);
        // Shader globals outlive the scene, so a net caught in mid-bulge would otherwise stay bent
        // in the next one.
        Engine::Shader::SetGlobalFloat("_NetsFactor", 0.0f);
    }
    void Update() override {
        if (ball) {
            const Vector3 at = ball->Position();
            Engine::Shader::SetGlobalVector("_BallPosition", {at.x, at.y, at.z, 1.0f});
        }
        // Fades at 0.6 per second whatever the frame rate: a full bulge of 1 is gone after 1 /
        // 0.6, about 1.7 s. Another touch of the net sets it back to 1.
        factor_ = Engine::Math::MoveTowards(factor_, 0.0f, Engine::Time::DeltaTime() * 0.6f);
        Engine::Shader::SetGlobalFloat("_NetsFactor", factor_);
    }

private:
    float factor_ = 0.0f;
    Engine::Connection contact_ = 0, turn_ = 0;
};

// Returns a new material per call, so what shares a glow is decided by who shares the pointer.
// Double-sided, because the goal is also viewed from behind.
std::shared_ptr<Engine::Material> Glow(Engine::Color color) {
    auto material = std::make_shared<Engine::Material>("unlit");
    material->blend = Engine::Material::Blend::Additive;
    material->castShadows = false;
    material->doubleSided = true;
    material->SetColor(color);
    if (auto texture = Engine::Assets::Load<Engine::Texture>("textures/effects/glow")) {
        material->SetMainTexture(std::const_pointer_cast<Engine::Texture>(texture));
    }
    return material;
}

GameObject& Quad(std::string name, Vector3 at, Engine::Vector2 size, std::shared_ptr<Engine::Material> material,
                 Engine::Transform* parent = nullptr) {
    GameObject& quad = GameObject::Create(std::move(name), parent);
    quad.GetTransform().SetPosition(at);
    auto& renderer = quad.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = Engine::Mesh::Create(Engine::Meshes::Quad(size.x, size.y));
    renderer.SetSharedMaterial(std::move(material));
    return quad;
}

void SetUpJudge(GoalDetermine& judge, const PitchParts& pitch, Engine::Transform& ball) {
    // The judge sees the ball through its transform and the goal as plain boxes, independent of
    // the net's colliders.
    judge._ball = &ball;
    // The same mouth as the woodwork built by BuildPitch: 3.66 to either side and 2.44 high, from
    // the line at z = 0 back to 2.1, just past the net's inner face.
    judge.mouth = GoalMouth{-3.66f, 3.66f, 2.44f, 0.0f, 2.1f};
    // Inner edge of the side areas, and the height where they give way to the corners. At x = 3 a
    // ball at height 1 is in the right area and at height 2 in the right corner. In the middle, x
    // = 0, height 2 counts as top, while height 1 belongs to no area.
    constexpr float side = 2.6f, high = 1.6f;
    judge.areas._areaTop = Box{{-side, 1.8f, 0.0f}, {side, 2.44f, 2.1f}};
    judge.areas._areaLeft = Box{{-3.66f, 0.0f, 0.0f}, {-side, high, 2.1f}};
    judge.areas._areaRight = Box{{side, 0.0f, 0.0f}, {3.66f, high, 2.1f}};
    judge.areas._areaCornerLeft = Box{{-3.66f, high, 0.0f}, {-side, 2.44f, 2.1f}};
    judge.areas._areaCornerRight = Box{{side, high, 0.0f}, {3.66f, 2.44f, 2.1f}};
    judge._poleLeft = pitch.poleLeft;
    judge._poleRight = pitch.poleRight;
    // The top and the sides share one glow, the two top corners another: the corners stay lit while the
    // others fade.
    const auto gold = Glow({1.0f, 0.62f, 0.05f, 0.5f});
    const auto corners = Glow({1.0f, 0.62f, 0.05f, 0.5f});
    const auto highlight = [&](const Box& box, const std::shared_ptr<Engine::Material>& material) {
        // The quad covers its box as seen from the front. The left area gives a centre of (-3.13,
        // 0.8) and a size of 1.06 by 1.6, set 2 cm behind the line. The areas have to be assigned
        // before this is called, since the calls below dereference them.
        const Vector3 centre = (box.min + box.max) * 0.5f;
        GameObject& light = Quad("AreaHighlight", {centre.x, centre.y, 0.02f},
                                 {box.max.x - box.min.x, box.max.y - box.min.y}, material);
        light.SetActive(false);
        return Engine::Ref<Engine::Renderer>(light.GetComponent<Engine::MeshRenderer>());
    };
    judge._effectTop = highlight(*judge.areas._areaTop, gold);
    judge._effectLeft = highlight(*judge.areas._areaLeft, gold);
    judge._effectRight = highlight(*judge.areas._areaRight, gold);
    judge._effectCornerLeft = highlight(*judge.areas._areaCornerLeft, corners);
    judge._effectCornerRight = highlight(*judge.areas._areaCornerRight, corners);
    // The icon has a glow of its own, so swapping its texture between the normal and critical one
    // leaves the area highlights alone.
    GameObject& icon = Quad("GoalIcon", Vector3(0.0f), {1.4f, 1.4f}, Glow({1.0f, 1.0f, 1.0f, 0.5f}));
    judge._goalSuccessIcon = &icon;
    judge._matCenter = icon.GetComponent<Engine::MeshRenderer>()->SharedMaterial();
    judge._centerNormal =
        std::const_pointer_cast<Engine::Texture>(Engine::Assets::Load<Engine::Texture>("textures/effects/glow"));
    judge._centerCritical =
        std::const_pointer_cast<Engine::Texture>(Engine::Assets::Load<Engine::Texture>("textures/effects/flash"));
    icon.SetActive(false);
    judge.goalVfx = pitch.goalVfx;
}

/// The back net as the keeper sees it from behind the goal: fainter and finer, so that the play reads through it.
std::shared_ptr<Engine::Material> NetSeenFromBehind() {
    // A clone, because the plain "net" material is still needed for the view from the front and is
    // used by the back net itself.
    auto material = Engine::Material::Load("net")->Clone();
    Engine::Color color = material->GetColor();
    color.a = 0.3f;
    material->SetColor(color);
    material->SetFloat("_CordWidth", 0.08f);
    return material;
}

// The first three drivers go into every mode. ShootWall gets nothing further, Shoot adds its match
// logic and AI opponent switched off, and GoalKeeper adds the driver that changes the net with the
// view.
void AddDrivers(ModeKind kind, GameObject& mode, const PitchParts& pitch) {
    mode.AddComponent<LoadScene>();
    mode.AddComponent<DemoShoot>();
    mode.AddComponent<AutoResetAfterShootFinish>();
    if (kind == ModeKind::Shoot) {
        mode.AddComponent<SimpleMatchLogic>().SetEnabled(false);
        mode.AddComponent<DemoShootAI>().SetEnabled(false);
    }
    if (kind == ModeKind::GoalKeeper) {
        auto& keeper = mode.AddComponent<DemoGoalKeeper>();
        // Null when the stadium or its net was not found, which is why the material change below
        // tests it first.
        keeper.GoalNet_Back = pitch.backNet;
        keeper.GoalBack_Mat = Engine::Material::Load("net");
        keeper.GoalFront_Mat = NetSeenFromBehind();
        // The scene opens on the view from behind the goal.
        if (pitch.backNet && keeper.forceGKAtInit) pitch.backNet->SetSharedMaterial(keeper.GoalFront_Mat);
    }
}

}  // namespace

// The parts are built in order of need: the keeper takes pitch and ball, the wall takes the pitch.
void BuildModeScene(ModeKind kind) {
    const PitchParts pitch = BuildPitch();
    const BallParts ball = BuildBall();
    const KeeperParts keeper = BuildKeeper(pitch, ball);
    GameObject* wall = BuildWall(pitch);
    const CameraParts cameras = BuildCameras();

    // Inactive while it is filled, so components added early do not start before the later ones
    // exist.
    GameObject& mode = GameObject::Create("SwipeMode", nullptr, false);
    auto& cameraManager = mode.AddComponent<CameraManager>();
    cameraManager._cameraMain = cameras.main;
    cameraManager._cameraBack = cameras.back;
    cameraManager.ball = &ball.ball->GetTransform();
    cameraManager._camerasMain = {cameras.main->GetComponent<Engine::Camera>(),
                                  cameras.back->GetComponent<Engine::Camera>()};
    auto& view = mode.AddComponent<SwitchCamera>();
    view._cameraFront = cameras.main;
    view._cameraBack = cameras.back;
    view._matNetGoal = Engine::Material::Load("net");
    std::vector<Engine::Renderer*> keeperLooks;
    // The keeper is still inactive, so the search has to include inactive children. It also has to
    // follow DressKeeper, so that the materials found are the ones he wears.
    keeper.keeper->GetComponentsInChildren(keeperLooks, true);
    for (Engine::Renderer* look : keeperLooks) {
        const std::string& name = look->Owner().Name();
        if (name == "Body") view._matGK1 = look->SharedMaterial();
        if (name == "BodyLod") view._matGK2 = look->SharedMaterial();
        // ActiveSelf asks for the object's own switch, which works although the keeper as a whole
        // is off. It picks out the one hair style DressKeeper left on.
        if (name.rfind("Hair", 0) == 0 && look->Owner().ActiveSelf()) view._matGK3 = look->SharedMaterial();
    }
    mode.AddComponent<SlowMotion>().ball = &ball.ball->GetTransform();
    mode.AddComponent<SoundManager>();
    mode.AddComponent<SimpleSoundLogic>();
    SetUpJudge(mode.AddComponent<GoalDetermine>(), pitch, ball.ball->GetTransform());
    auto& target = mode.AddComponent<BallTarget>();
    target._ballRigidBody = ball.body;
    target._ballTarget = ball.target;
    target._endPoint = pitch.endPoint;
    mode.AddComponent<ShootRecord>().ball = ball.body;
    mode.AddComponent<RecordDebug>();
    mode.AddComponent<NetShake>().ball = &ball.ball->GetTransform();
    // Off until the tuning drawer shows it.
    GameObject::Create("ShotPathLine", &mode.GetTransform(), false).AddComponent<ShotPathDrawing>();
    AddDrivers(kind, mode, pitch);

    ball.ball->AddComponent<MyMultiSelection>();
    // Added here and not in BuildBall, since the ball is still asleep and its shadow, target and
    // trail can all be set before it starts.
    auto& shooter = ball.ball->AddComponent<ShootAI>();
    shooter._ball = ball.body;
    shooter._ballShadow = ball.shadow;
    shooter._ballTarget = ball.target;
    shooter._effect = ball.ball->GetComponent<Engine::TrailRenderer>();
    shooter.pathSettings._curveRangeByDistance = Engine::KeyframeCurve({{0.0f, 0.45f}, {1.0f, 1.0f}});

    // Wake in dependency order: the view, keeper and wall before the ball, whose start places everything.
    wall->SetActive(true);
    mode.SetActive(true);
    keeper.clone->SetActive(true);
    keeper.keeper->SetActive(true);
    ball.ball->SetActive(true);
    // Needs the mode's components awake and in place, so it follows the activation.
    BuildInterface(kind, mode);
    if (SoundManager::share) SoundManager::share->playSoundBackGround(SOUND_NAME::BG_Crowd);
    // An optional hook, skipped when none is set. The ball's model and the boards it receives are
    // null if their models did not load, and the hook has to allow for that.
    if (DressModeScene) {
        DressModeScene(ModeScenePieces{kind, ball.ball, ball.model, cameras.main, pitch.boards});
    }
}

// Registers builders only; nothing is created until the world runs one of them. The scene's name
// alone decides which mode is built.
void RegisterSwipeScenes() {
    Engine::World::RegisterScene(std::string(ShootSceneName), [] { BuildModeScene(ModeKind::Shoot); });
    Engine::World::RegisterScene(std::string(ShootWallSceneName), [] { BuildModeScene(ModeKind::ShootWall); });
    Engine::World::RegisterScene(std::string(GoalKeeperModeSceneName), [] { BuildModeScene(ModeKind::GoalKeeper); });
}

}  // namespace Morwick::Swipe
