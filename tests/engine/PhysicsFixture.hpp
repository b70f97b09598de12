#pragma once
// Scenes shared by the physics tests: a pitch-like ground, a match ball, posts and nets.
#include <gtest/gtest.h>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"

namespace PhysicsTests {

using namespace Engine;

inline constexpr float BallRadius = 0.11f;

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Clear();
        Time::Reset();
        Physics::SetSettings(PhysicsSettings{});
    }
    void TearDown() override {
        World::Clear();
        Time::Reset();
    }

    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Runtime::RunFrame(false);
    }

    /// A 200 m square whose top is at y = 0.
    static BoxCollider& Ground(float bounciness = 0.7f) {
        GameObject& ground = GameObject::Create("Ground");
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        auto& box = ground.AddComponent<BoxCollider>();
        box.SetSize({200.0f, 1.0f, 200.0f});
        box.SetMaterial({.friction = 0.6f, .bounciness = bounciness});
        return box;
    }

    /// Radius 0.11 m, 0.43 kg, bouncing at 0.7: as a sphere, or as the capsule the match ball carries.
    static Rigidbody& Ball(Vector3 position, bool capsule = false) {
        GameObject& ball = GameObject::Create("Ball");
        ball.GetTransform().SetPosition(position);
        auto& body = ball.AddComponent<Rigidbody>();
        body.SetMass(0.43f);
        PhysicsMaterial material{.friction = 0.6f, .bounciness = 0.7f};
        if (capsule) {
            auto& shape = ball.AddComponent<CapsuleCollider>();
            shape.SetRadius(BallRadius);
            shape.SetHeight(2.0f * BallRadius);
            shape.SetMaterial(material);
        } else {
            auto& shape = ball.AddComponent<SphereCollider>();
            shape.SetRadius(BallRadius);
            shape.SetMaterial(material);
        }
        return body;
    }

    /// A vertical goal post, 12 cm thick and 2.44 m high, standing at `base`.
    static Collider& Post(Vector3 base, bool box = false) {
        GameObject& post = GameObject::Create("Post");
        post.GetTransform().SetPosition(base + Vector3(0.0f, 1.22f, 0.0f));
        Collider* collider;
        if (box) {
            auto& shape = post.AddComponent<BoxCollider>();
            shape.SetSize({0.12f, 2.44f, 0.12f});
            collider = &shape;
        } else {
            auto& shape = post.AddComponent<CapsuleCollider>();
            shape.SetRadius(0.06f);
            shape.SetHeight(2.44f);
            collider = &shape;
        }
        collider->SetMaterial({.friction = 0.3f, .bounciness = 0.7f});
        return *collider;
    }

    /// A thin static panel: `normal` is the axis of its 2 cm thickness.
    static BoxCollider& Panel(Vector3 centre, Vector3 size, bool trigger = false) {
        GameObject& panel = GameObject::Create("Panel");
        panel.GetTransform().SetPosition(centre);
        auto& box = panel.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        box.SetMaterial({.friction = 0.8f, .bounciness = 0.1f});
        return box;
    }
};

}  // namespace PhysicsTests
