#include "bench/Floors.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/PhysicsMaterial.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Quality.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/Transform.hpp"

namespace Morwick::Bench {

using Engine::GameObject;
using Engine::Vector3;

namespace {

// The match's own figures: a pitch of 85 by 60 m, players 0.55 m round and 1.8 m tall, a 0.11 m ball.
constexpr float PitchLength = 85.0f;
constexpr float PitchWidth = 60.0f;
constexpr float PlayerRadius = 0.55f;
constexpr float PlayerHeight = 1.8f;
constexpr float BallRadius = 0.11f;
constexpr float BallMass = 0.43f;
constexpr float MatchTimeScale = 1.5f;
constexpr Engine::PhysicsMaterial Grass{.friction = 0.6f, .bounciness = 0.7f};
constexpr int QuadLayer = 31;
constexpr float Keep = 1.5f;  ///< m between a player's middle and the ball he runs at.

}  // namespace

QuadFloor::QuadFloor() : savedQuality_(Engine::Quality::Level()) {
    // The plainest drawing: no multisampling, no anisotropic reads, no shadow map.
    Engine::Quality::SetLevel(0);
    for (Engine::Camera* camera : Engine::Camera::All()) {
        if (!camera->Enabled()) continue;
        paused_.emplace_back(camera);
        camera->SetEnabled(false);
    }
    root_ = &GameObject::Create("QuadFloor");
    auto& camera = root_->AddComponent<Engine::Camera>();
    camera.clearFlags = Engine::Camera::Clear::Color;
    camera.cullingMask = 1 << QuadLayer;
    camera.fieldOfView = 40.0f;

    GameObject& quad = GameObject::Create("Quad", &root_->GetTransform());
    quad.SetLayer(QuadLayer);
    quad.GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    // A little over the view, so no edge of the screen is left uncovered.
    const float height = 2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f) * 1.01f;
    auto& renderer = quad.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = Engine::Mesh::Create(Engine::Meshes::Quad(height * camera.Aspect(), height));
    auto material = Engine::Material::Load("boards")->Clone();
    material->doubleSided = true;
    renderer.SetSharedMaterial(std::move(material));
}

QuadFloor::~QuadFloor() {
    GameObject::Destroy(root_);
    for (auto& camera : paused_)
        if (camera) camera->SetEnabled(true);
    Engine::Quality::SetLevel(savedQuality_);
}

namespace {

/// Moves the players in each physics step, as the match's players are moved, and kicks the ball on.
class FloorPlay : public Engine::Component {
public:
    std::array<Engine::Rigidbody*, 22> players{};
    std::array<Vector3, 22> spots{};
    Engine::Rigidbody* ball = nullptr;

    void FixedUpdate() override {
        const float step = Engine::Time::FixedDeltaTime();
        // A ball a capsule has pressed through the ground, or that left the stadium, is put back in play,
        // as the match restarts it; falling for ever, it would run every step at the most sub-steps.
        if (const Vector3 at = ball->Position(); at.y < -0.5f || std::abs(at.x - PitchLength * 0.5f) > 100.0f ||
                                                 std::abs(at.z - PitchWidth * 0.5f) > 80.0f) {
            ball->SetPosition({PitchLength * 0.5f, BallRadius, PitchWidth * 0.5f});
            ball->SetVelocity(Vector3(0.0f));
        }
        const Vector3 target = ball->Position();
        for (size_t i = 0; i < players.size(); ++i) {
            // Each player keeps to his spot but leans toward the ball, the nearer ones hard onto it.
            const Vector3 at = players[i]->Position();
            const float pull = std::clamp(12.0f / (Engine::Math::Distance(spots[i], target) + 1.0f), 0.15f, 1.0f);
            Vector3 goal = spots[i] + (target - spots[i]) * pull;
            goal.y = 0.0f;
            // They stop short of it: a ball squeezed between kinematic bodies would fly off at any speed.
            Vector3 off = goal - Vector3(target.x, 0.0f, target.z);
            if (const float near = Engine::Math::Magnitude(off); near < Keep)
                goal = Vector3(target.x, 0.0f, target.z) + (near > 1e-3f ? off / near : Vector3(1, 0, 0)) * Keep;
            const Vector3 move = goal - Vector3(at.x, 0.0f, at.z);
            const float length = Engine::Math::Magnitude(move);
            const float reach = 7.0f * step;  // m a step at a sprint.
            const Vector3 next = length > reach ? at + move * (reach / length) : Vector3(goal.x, at.y, goal.z);
            players[i]->MovePosition({next.x, at.y, next.z});
        }
        // Also a ball come to rest on a player's head is played on.
        if (Engine::Math::Magnitude(ball->Velocity()) < 3.0f) Kick();
    }

private:
    std::minstd_rand dice{7};

    float Roll(float low, float high) { return std::uniform_real_distribution<float>(low, high)(dice); }

    void Kick() {
        const Vector3 to = spots[std::uniform_int_distribution<size_t>(0, spots.size() - 1)(dice)];
        Vector3 along = to - ball->Position();
        along.y = 0.0f;
        const float length = Engine::Math::Magnitude(along);
        if (length < 1.0f)
            along = {1.0f, 0.0f, 0.0f};
        else
            along /= length;
        const float speed = Roll(10.0f, 32.0f);
        const float lift = Roll(0.0f, 0.45f);  // rad: from a ground pass to a lofted ball.
        ball->WakeUp();
        ball->SetVelocity(along * (speed * std::cos(lift)) + Vector3(0.0f, speed * std::sin(lift), 0.0f));
    }
};

}  // namespace

PhysicsFloor::PhysicsFloor() {
    savedTimeScale_ = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(MatchTimeScale);
    root_ = &GameObject::Create("PhysicsFloor");
    const int groundLayer = Engine::Layers::Index("Ground");
    const int playerLayer = Engine::Layers::Index("Player");
    Engine::Physics::IgnoreLayerCollision(groundLayer, playerLayer);

    GameObject& ground = GameObject::Create("Ground", &root_->GetTransform());
    ground.SetLayer(groundLayer);
    ground.GetTransform().SetPosition({PitchLength * 0.5f, -0.5f, PitchWidth * 0.5f});
    auto& box = ground.AddComponent<Engine::BoxCollider>();
    box.SetSize({PitchLength + 200.0f, 1.0f, PitchWidth + 200.0f});
    box.SetMaterial(Grass);

    GameObject& ballObject = GameObject::Create("Ball", &root_->GetTransform());
    ballObject.SetLayer(Engine::Layers::Index("Ball"));
    ballObject.GetTransform().SetPosition({PitchLength * 0.5f, BallRadius, PitchWidth * 0.5f});
    auto& ball = ballObject.AddComponent<Engine::Rigidbody>();
    ball.SetMass(BallMass);
    ball.SetRolling(Engine::RollingResistance{});
    ball.SetAngularDrag(0.0f);
    ball.SetInterpolation(Engine::Interpolation::Interpolate);
    auto& ballShape = ballObject.AddComponent<Engine::CapsuleCollider>();
    ballShape.SetRadius(BallRadius);
    ballShape.SetHeight(2.0f * BallRadius);
    ballShape.SetMaterial(Grass);

    auto& play = root_->AddComponent<FloorPlay>();
    play.ball = &ball;
    for (size_t i = 0; i < play.players.size(); ++i) {
        // Two rows of eleven spread over each half, as two sides stand in open play.
        const bool home = i < 11;
        const auto slot = static_cast<float>(i % 11);
        const float along = (home ? 0.1f : 0.55f) + 0.35f * std::fmod(slot * 0.37f, 1.0f);
        const Vector3 spot{along * PitchLength, 0.0f, (0.08f + 0.84f * slot / 10.0f) * PitchWidth};
        GameObject& body = GameObject::Create("Player", &root_->GetTransform());
        body.SetLayer(playerLayer);
        body.GetTransform().SetPosition(spot);
        auto& rigidbody = body.AddComponent<Engine::Rigidbody>();
        rigidbody.SetKinematic(true);
        rigidbody.SetDrag(1.0f);
        rigidbody.SetInterpolation(Engine::Interpolation::Extrapolate);
        rigidbody.SetConstraints(Engine::RigidbodyConstraints::FreezePositionY |
                                 Engine::RigidbodyConstraints::FreezeRotation);
        auto& capsule = body.AddComponent<Engine::CapsuleCollider>();
        capsule.SetRadius(PlayerRadius);
        capsule.SetHeight(PlayerHeight);
        capsule.SetCenter({0.0f, PlayerHeight * 0.5f, 0.0f});
        play.players[i] = &rigidbody;
        play.spots[i] = spot;
    }
}

PhysicsFloor::~PhysicsFloor() {
    GameObject::Destroy(root_);
    Engine::Time::SetTimeScale(savedTimeScale_);
}

double PhysicsFloor::GameSecondsPerFrame() { return Engine::Time::FrameSeconds * MatchTimeScale; }

}  // namespace Morwick::Bench
