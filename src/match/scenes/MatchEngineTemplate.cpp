// The match engine object, wired as a match needs it. Sizes come from `MatchEngineSettings`; the
// stadium's looks come from the stadium scene, which the match loader brings in first.
#include "match/scenes/MatchEngineTemplate.hpp"

#include <array>
#include <string>

#include "core/graphics/CameraTransition.hpp"
#include "core/graphics/TextCreator.hpp"
#include "core/graphics/cameras/AbstractCamera.hpp"
#include "core/input/ScenePlayerInput.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "match/audio/MatchAudio.hpp"
#include "match/ball/Ball.hpp"
#include "match/ball/PitchVolumes.hpp"
#include "match/camera/AddCameraSystem.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/graphics/GraphicsTemplates.hpp"
#include "match/input/TeamInputListener.hpp"
#include "match/manager/MatchEngineLoader.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/scenes/CrowdBed.hpp"
#include "match/scenes/IMatchScene.hpp"
#include "match/settings/Tags.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::MatchEngine::MatchScenes {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

constexpr float BallRadius = 0.11f;
constexpr float BallMass = 0.43f;
constexpr std::string_view GroundLayer = "Ground";
constexpr Engine::PhysicsMaterial Grass{.friction = 0.6f, .bounciness = 0.7f};

Transform& Marker(Transform& parent, std::string name, Vector3 position) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    object.GetTransform().SetPosition(position);
    return object.GetTransform();
}

/// The grass as a solid: the ball bounces on it; players never touch it (their height is held).
void BuildGround(Transform& parent, const MatchEngineSettings& s) {
    GameObject& ground = GameObject::Create("Ground", &parent);
    ground.SetLayer(Engine::Layers::Index(GroundLayer));
    ground.GetTransform().SetPosition({s.length * 0.5f, -0.5f, s.width * 0.5f});
    auto& box = ground.AddComponent<Engine::BoxCollider>();
    box.SetSize({s.length + 200.0f, 1.0f, s.width + 200.0f});
    box.SetMaterial(Grass);
    Engine::Physics::IgnoreLayerCollision(Engine::Layers::Index(GroundLayer),
                                          Engine::Layers::Index(Tags::PLAYER_LAYER));
}

Ball& BuildBall(Transform& parent, const MatchEngineSettings& s) {
    GameObject& object = GameObject::Create("Ball", &parent);
    object.SetLayer(Engine::Layers::Index(Tags::BALL_LAYER));
    object.GetTransform().SetPosition({s.length * 0.5f, 0.1f, s.width * 0.5f});
    auto& body = object.AddComponent<Engine::Rigidbody>();
    body.SetMass(BallMass);
    body.SetRolling(Engine::RollingResistance{});
    body.SetAngularDrag(0.0f);  // The rolling resistance alone slows a rolling ball.
    body.SetInterpolation(Engine::Interpolation::Interpolate);
    auto& capsule = object.AddComponent<Engine::CapsuleCollider>();
    capsule.SetRadius(BallRadius);
    capsule.SetHeight(2.0f * BallRadius);
    capsule.SetMaterial(Grass);

    auto& ball = object.AddComponent<Ball>();
    ball.rigidbody = &body;
    ball.Collider = &capsule;
    ball.followSpeedCurve = Engine::KeyframeCurve({{0.0f, 0.0f}, {1.0f, 1.0f}});
    ball.holdedBallFollowSpeed = 4.0f;  // A quarter second from where it was met to the foot.
    ball.ballAssetPoint = &Marker(object.GetTransform(), "BallAssetPoint", object.GetTransform().Position());
    // The shadow and the cross marker lie on the grass, so they are not children of the spinning ball.
    ball.ballShadow = &Marker(parent, "BallShadow", {s.length * 0.5f, 0.0f, s.width * 0.5f});
    // Drawn on the grass under it: where a lofted ball will come down is read from its shadow.
    ball.shadowMaterial = Graphics::AddBallShadow(parent, *ball.ballShadow);
    GameObject& indicator = GameObject::Create("CrossIndicator", &parent, false);
    ball.crossIndicator = &indicator;
    return ball;
}

GameTeam& BuildSide(Transform& parent, std::string name, uint16_t id) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    auto& side = object.AddComponent<GameTeam>();
    side.TeamId = id;
    return side;
}

/// Corner and goal-kick spots by end-line quarter: 0 and 1 at x = 0 (low z first), 2 and 3 at the far line.
void PlaceSpots(MatchManager& manager, Transform& parent, const MatchEngineSettings& s) {
    const auto length = static_cast<float>(s.length);
    const auto width = static_cast<float>(s.width);
    constexpr float GoalAreaDepth = 5.5f;
    constexpr float GoalKickAcross = 5.0f;  ///< m from the middle, inside the goal area.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const bool far = quarter >= 2;
        const bool high = quarter % 2 == 1;
        const float lineX = far ? length : 0.0f;
        const float into = far ? -1.0f : 1.0f;
        manager.cornerSpots[static_cast<size_t>(quarter)] =
            &Marker(parent, "CornerSpot" + std::to_string(quarter), {lineX, 0.0f, high ? width : 0.0f});
        manager.goalKickSpots[static_cast<size_t>(quarter)] =
            &Marker(parent, "GoalKickSpot" + std::to_string(quarter),
                    {lineX + into * GoalAreaDepth, 0.0f, width * 0.5f + (high ? GoalKickAcross : -GoalKickAcross)});
    }
}

void PlaceCelebrationPoints(MatchManager& manager, Transform& parent, const MatchEngineSettings& s) {
    const auto length = static_cast<float>(s.length);
    const auto width = static_cast<float>(s.width);
    // By the corner flags and the touch lines, where a scorer runs to the crowd.
    const std::array<Vector3, 6> points{{{4.0f, 0.0f, 2.0f},
                                         {4.0f, 0.0f, width - 2.0f},
                                         {length - 4.0f, 0.0f, 2.0f},
                                         {length - 4.0f, 0.0f, width - 2.0f},
                                         {length * 0.3f, 0.0f, 1.5f},
                                         {length * 0.7f, 0.0f, width - 1.5f}}};
    for (size_t i = 0; i < points.size(); ++i) {
        manager.celebrationPoints.emplace_back(&Marker(parent, "CelebrationPoint" + std::to_string(i), points[i]));
    }
}

void BuildCamera(Transform& parent, const MatchEngineSettings& s) {
    GameObject& object = GameObject::Create("MainCamera", &parent);
    object.SetTag("MainCamera");
    // Over the touch line, inside the bowl: where the opening view takes it from.
    object.GetTransform().SetPosition({s.length * 0.5f, 16.0f, -5.0f});
    object.GetTransform().LookAt({s.length * 0.5f, 0.0f, s.width * 0.5f});
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.nearClip = 0.3f;
    camera.farClip = 900.0f;  // The sky dome is 600 m round the centre spot.
    camera.clearFlags = Engine::Camera::Clear::Sky;
    object.AddComponent<Engine::AudioListener>();
    // After the camera component: the transition's still and the name overlays find the camera through it.
    object.AddComponent<Morwick::Graphics::Cameras::MainCamera>();
    Camera::AddCameraSystem(object);
}

}  // namespace

GameObject& BuildMatchEngine(Transform* parent, const MatchEngineSettings& s) {
    // Built inactive, so every component wakes once the whole object is wired.
    GameObject& root = GameObject::Create(std::string(MatchEngineKey), parent, false);
    Transform& at = root.GetTransform();
    const auto length = static_cast<float>(s.length);
    const auto width = static_cast<float>(s.width);

    BuildGround(at, s);
    GameObject& volumes = GameObject::Create("PitchVolumes", &at);
    BuildPitchVolumes(
        &volumes.GetTransform(),
        PitchVolumeSettings{.length = length, .width = width, .goalWidth = s.goalWidth, .goalHeight = s.goalHeight});

    GameObject& managerObject = GameObject::Create("MatchManager", &at);
    auto& manager = managerObject.AddComponent<MatchManager>();
    manager.fieldEndX = s.length;
    manager.fieldEndY = s.width;
    manager.matchSpeed = s.matchSpeed;
    manager.MatchFlags = Enums::MatchStatus::NotPlaying;
    // The friction the match's play is tuned with: the bodies' contacts with the ball and each other.
    manager.PlayerColliderMaterial =
        std::make_shared<const Engine::PhysicsMaterial>(Engine::PhysicsMaterial{.friction = 0.6f, .bounciness = 0.0f});
    manager.goalNet1 = BuildGoal(at, s, 0.0f, 1.0f, "Goal1").GetComponent<GoalNet>();
    manager.goalNet2 = BuildGoal(at, s, length, -1.0f, "Goal2").GetComponent<GoalNet>();
    manager.GameTeam1 = &BuildSide(at, "HomeTeam", 0);
    manager.GameTeam2 = &BuildSide(at, "AwayTeam", 1);
    manager.ball = &BuildBall(at, s);

    Transform& markers = GameObject::Create("Markers", &at).GetTransform();
    manager.offsideLine1 = &Marker(markers, "OffsideLine1", {0.0f, 0.0f, width * 0.5f});
    manager.offsideLine2 = &Marker(markers, "OffsideLine2", {length, 0.0f, width * 0.5f});
    manager.densityPoint1 = &Marker(markers, "DensityPoint1", {length * 0.5f, 0.0f, width * 0.5f});
    manager.densityPoint2 = &Marker(markers, "DensityPoint2", {length * 0.5f, 0.0f, width * 0.5f});
    PlaceSpots(manager, markers, s);
    PlaceCelebrationPoints(manager, markers, s);

    // The controls' player input: the user's side and the pause input bind to it when the match is made.
    GameObject::Create("PlayerInput", &at).AddComponent<Morwick::Input::ScenePlayerInput>();
    GameObject& sound = GameObject::Create("MatchAudio", &at);
    sound.AddComponent<MatchAudio>();
    GameObject& crowd = GameObject::Create("CrowdBed", &at);
    crowd.AddComponent<Engine::AudioSource>();
    crowd.AddComponent<CrowdBed>();
    BuildCamera(at, s);
    // Restarts and the end of a goal celebration hide their cut behind a fading still of this camera.
    Morwick::CameraTransition::Create(&at);
    // Prints the names and numbers on the backs of the shirts, for as long as the match is loaded.
    Morwick::Graphics::RenderTextureCreators::TextCreator::Create(&at);
    Graphics::BuildMatchGraphics(&at);
    GameObject::Create("MatchStarter", &at).AddComponent<MatchStarter>();

    if (!parent) root.DontDestroyOnLoad();  // The loader unloads it; scene changes under it must not.
    root.SetActive(true);
    return root;
}

void RegisterMatchEngineTemplate() {
    Engine::Templates::Register(std::string(MatchEngineKey),
                                [](Transform* parent) -> GameObject& { return BuildMatchEngine(parent); });
}

}  // namespace Morwick::MatchEngine::MatchScenes
