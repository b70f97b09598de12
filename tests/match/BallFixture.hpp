#pragma once
// A pitch with a match ball, its volumes and stand-in player bodies: the scene the ball and player tests
// share. The stand-in body answers the controller seam with plain values and records the kicks asked of it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/database/PlayerEntry.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "match/ball/Ball.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/players/PlayerControllerTemplate.hpp"
#include "match/players/PlayerUI.hpp"
#include "match/players/controller/CodeBasedController.hpp"
#include "match/players/controller/IPlayerController.hpp"
#include "match/players/controller/PlayerAnimator.hpp"
#include "match/settings/Tags.hpp"

namespace MatchTests {

using namespace Morwick::MatchEngine;
using Engine::Vector3;
using Players::PlayerBase;
using Players::PlayerController::MovementType;
using Players::PlayerController::PlayerAnimatorVariable;

// One component plays both the controller and its animator, so a body needs no animation graph.
// Movement requests do nothing and report fixed answers; the body changes place only through the
// SetInstant calls or through whatever moves its transform. Tests set the public fields directly.
class StandInBody final : public Engine::Component,
                          public Players::PlayerController::IPlayerController,
                          public Players::PlayerController::PlayerAnimator {
public:
    // Only stores what SetPhysicsEnabled was last given. Tests watch it to see when a player is
    // taken out of physics and put back.
    bool physics = true;
    bool blocked = false;  ///< A ball-hit blocker plays: kicks are refused.
    // Grows with each accepted kick and each SetTrigger that reaches this object, in order, and is
    // never emptied here.
    std::vector<PlayerAnimatorVariable> triggers;
    PlayerBase* player = nullptr;
    /// The real animator front, when the body carries the player graph; else this stand-in answers.
    Players::PlayerController::PlayerAnimator* front = nullptr;

    Engine::GameObject& BodyObject() override { return Owner(); }
    // Dereferences the lookup, so the owner must carry a capsule. The template in SetUp adds one
    // before this component.
    Engine::CapsuleCollider& BodyCollider() override { return *Owner().GetComponent<Engine::CapsuleCollider>(); }
    PlayerBase* BasePlayer() const override { return player; }
    Vector3 Position() const override { return GetTransform().Position(); }
    std::function<void(const Engine::Collision&)>& CollisionEnterEvent() override { return collisionEnterEvent; }
    // Forward is local +z turned by the body's rotation, so an unturned body faces along +z.
    Vector3 Forward() const override { return GetTransform().Rotation() * Vector3(0.0f, 0.0f, 1.0f); }
    bool IsPhysicsEnabled() const override { return physics; }
    void SetPhysicsEnabled(bool enabled) override { physics = enabled; }
    Engine::Quaternion Rotation() const override { return GetTransform().Rotation(); }
    Vector3 Direction() const override { return Forward(); }
    bool IsDebuggerEnabled() const override { return false; }
    float MoveSpeed() const override { return 0.0f; }
    float TargetMoveSpeed() const override { return 0.0f; }
    void SetOffside(bool) override {}
    // With a front set, callers talk to that animator directly, and what they trigger there is not
    // added to `triggers`. Only kicks made through HitBall are then still recorded.
    PlayerAnimator& Animator() override { return front ? *front : *this; }
    // Needs a PlayerUI component on the owner, since the lookup is dereferenced at once.
    Players::PlayerUI& UI() override { return *Owner().GetComponent<Players::PlayerUI>(); }
    void SetUI(bool) override {}
    bool IsAnimationABlocker(std::span<const PlayerAnimatorVariable>) const override { return blocked; }
    void SetPlayer(int, PlayerBase& base, std::shared_ptr<Engine::Material>) override { player = &base; }
    void SetAsLineReferee() override {}
    bool MoveTo(float, Vector3, bool, MovementType) override { return false; }
    void Stop(float) override {}
    // Drops the height, so a body is always placed with its origin on the ground plane: {3, 5, 4}
    // puts it at {3, 0, 4}.
    void SetInstantPosition(Vector3 position) override { GetTransform().SetPosition({position.x, 0.0f, position.z}); }
    void SetInstantRotation(Engine::Quaternion rotation) override { GetTransform().SetRotation(rotation); }
    bool LookTo(float, Vector3) override { return true; }
    void Up(float, Enums::MatchStatus, Ball&) override {}
    void SetHeadLook(float, Vector3, float) override {}
    // Accepts any kick unless blocked and gives back the animation asked for, unchanged. It does
    // not raise the hit itself: the player hears of the contact only when BallHitEvent is called.
    bool HitBall(Vector3, PlayerAnimatorVariable request, PlayerAnimatorVariable& result, float, bool) override {
        // A refused kick leaves `result` untouched and records nothing.
        if (blocked) return false;
        result = request;
        triggers.push_back(request);
        if (front) front->SetTrigger(request);
        return true;
    }
    void ProcessMovement(float, float) override {}
    void BallHitEvent() override {
        // The player is null until SetPlayer is called, and a hit before that is ignored.
        if (player) player->BallHitEvent();
    }

    void SetTrigger(PlayerAnimatorVariable variable) override { triggers.push_back(variable); }
    void SetFloat(PlayerAnimatorVariable, float) override {}
    void SetBool(PlayerAnimatorVariable, bool) override {}
    float GetFloat(PlayerAnimatorVariable) const override { return 0.0f; }
    bool GetBool(PlayerAnimatorVariable) const override { return false; }
    void SetLayerWeight(int, float) override {}
    void SetAnimatorSpeed(float) override {}
    void SetAnimator(bool) override {}
    void Play(std::string_view) override {}
    void SetLook(float, Vector3, float) override {}
    bool IsCurrentClipBlocker(std::span<const PlayerAnimatorVariable>) const override { return blocked; }
    Morwick::MatchEngine::Graphics::IKController* GKIKController() const override { return nullptr; }

    std::function<void(const Engine::Collision&)> collisionEnterEvent;
};

// In metres. The height of a ball at rest on the ground, so tests use it as the starting y of a
// ball lying on the pitch.
inline constexpr float BallRadius = 0.11f;

class BallScene : public ::testing::Test {
protected:
    static constexpr const char* BodyKey = "Tests/StandInBody";

    // Some tests also call TearDown and SetUp inside a loop to get a clean scene for each case.
    // References to the ball or to players from before such a call must not be used after it.
    void SetUp() override {
        Engine::World::Clear();
        Engine::Time::Reset();
        // Puts the default physics back, so a test that turned gravity off does not affect the
        // next one.
        Engine::Physics::SetSettings(Engine::PhysicsSettings{});
        Engine::Templates::Register(BodyKey, [](Engine::Transform* parent) -> Engine::GameObject& {
            Engine::GameObject& body = Engine::GameObject::Create("Body");
            if (parent) body.GetTransform().SetParent(parent, false);
            body.SetLayer(Engine::Layers::Index(Tags::PLAYER_LAYER));
            auto& capsule = body.AddComponent<Engine::CapsuleCollider>();
            // The capsule is 1.8 m tall and centred 0.9 m up, so it reaches from 0 to 1.8 and the
            // object's origin lies at the feet.
            capsule.SetRadius(0.3f);
            capsule.SetHeight(1.8f);
            capsule.SetCenter({0.0f, 0.9f, 0.0f});
            body.AddComponent<StandInBody>();
            return body;
        });
        auto bodyTemplate = std::make_shared<Players::PlayerControllerTemplate>();
        bodyTemplate->PlayerController = BodyKey;
        // Must be done before the first MakePlayer, as it decides which body new players get.
        Players::PlayerControllerTemplate::SetCurrent(bodyTemplate);
    }

    void TearDown() override {
        // The players go first, while the world that holds their bodies still exists.
        players.clear();
        Engine::World::Clear();
        Engine::Time::Reset();
    }

    /// Players made from here on wear the match's own body, with its animator and overlay, not the stand-in.
    static void UseTheMatchBody() {
        Players::PlayerController::RegisterPlayerBodyTemplate();
        auto bodyTemplate = std::make_shared<Players::PlayerControllerTemplate>();
        bodyTemplate->PlayerController = Players::PlayerController::CodeBasedController::TemplateKey;
        Players::PlayerControllerTemplate::SetCurrent(bodyTemplate);
    }

    // Steps the game without feeding any input. The tests reckon 60 frames to a game second at
    // time scale 1, so RunFrames(30) is half a second.
    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Engine::Runtime::RunFrame(false);
    }

    static void Ground() {
        Engine::GameObject& ground = Engine::GameObject::Create("Ground");
        // The box is 1 m thick and centred half a metre down, which puts its top at y = 0. It is
        // centred under the middle of an 85 x 60 pitch and reaches well past every line. A scene
        // without it has nothing to stop a falling ball.
        ground.GetTransform().SetPosition({42.5f, -0.5f, 30.0f});
        auto& box = ground.AddComponent<Engine::BoxCollider>();
        box.SetSize({300.0f, 1.0f, 300.0f});
        box.SetMaterial({.friction = 0.6f, .bounciness = 0.7f});
    }

    /// The match ball as the stadium carries it: a capsule of radius 0.11 m, 0.43 kg, rolling resistance.
    Ball& MakeBall(Vector3 position) {
        Engine::GameObject& object = Engine::GameObject::Create("Ball");
        object.SetLayer(Engine::Layers::Index(Tags::BALL_LAYER));
        object.GetTransform().SetPosition(position);
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.SetMass(0.43f);
        body.SetRolling(Engine::RollingResistance{});
        body.SetAngularDrag(0.0f);  // The resistance alone slows a rolling ball.
        auto& capsule = object.AddComponent<Engine::CapsuleCollider>();
        capsule.SetRadius(BallRadius);
        // A height of twice the radius leaves no straight part, so the capsule is a sphere.
        capsule.SetHeight(2.0f * BallRadius);
        capsule.SetMaterial({.friction = 0.6f, .bounciness = 0.7f});
        Ball& ball = object.AddComponent<Ball>();
        // The ball's links to its body and collider, and its follow curve, are filled in by hand
        // here. They must be set before the ball is held, launched or stepped.
        ball.rigidbody = &body;
        ball.Collider = &capsule;
        ball.followSpeedCurve = Engine::KeyframeCurve({{0.0f, 0.0f}, {1.0f, 1.0f}});
        return ball;
    }

    /// A player with every skill at `skill`, standing at `position`, with a stand-in body.
    PlayerBase& MakePlayer(Vector3 position, int skill = 100) {
        // Numbers players from 1 in the order they are made, so each one in a scene has its own.
        MatchPlayer record(static_cast<int>(players.size()) + 1, std::make_shared<Morwick::Database::PlayerEntry>(),
                           Morwick::Data::Positions::CM);
        record.ActualPassing = record.ActualLongBall = record.ActualBallControl = skill;
        record.ActualAgility = record.ActualStrength = record.ActualBallKeeping = record.ActualTackling = skill;
        // Stored by pointer, so the references handed out stay valid when the list grows with
        // later players. They end when TearDown clears the list.
        players.push_back(std::make_unique<PlayerBase>(nullptr, record, nullptr));
        PlayerBase& player = *players.back();
        player.PlayerController->SetInstantPosition(position);
        // Turns physics on at the start, so a later false in the body's flag comes from the game
        // code.
        player.PlayerController->SetPhysicsEnabled(true);
        return player;
    }

    // Only for players whose body carries a StandInBody, because the lookup is dereferenced
    // without a check. Players made after UseTheMatchBody wear another template.
    static StandInBody& Body(PlayerBase& player) {
        return *player.PlayerController->BodyObject().GetComponent<StandInBody>();
    }

    std::vector<std::unique_ptr<PlayerBase>> players;
};

}  // namespace MatchTests
