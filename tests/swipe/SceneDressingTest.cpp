// The mode's stadium: its sky turns slowly about the centre spot, and its grass is picked for the system.
#include "SceneSupport.hpp"

#include "core/graphics/PlatformDependentMaterialSwitcher.hpp"
#include "core/utilities/Rotate.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"

namespace SwipeTest {
namespace {

using Morwick::Graphics::PlatformDependentMaterialSwitcher;

Engine::GameObject* Named(std::string_view name) {
    for (Engine::GameObject* object : Engine::World::Objects()) {
        if (object->IsAlive() && object->Name() == name) return object;
    }
    return nullptr;
}

class SceneDressingTest : public SceneTest {};

TEST_F(SceneDressingTest, TheSkyTurnsInPlaceAboutTheCentreSpot) {
    Load(Morwick::Swipe::ShootSceneName);
    Engine::GameObject* sky = Named("Sky");
    ASSERT_NE(sky, nullptr);
    auto* look = sky->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->Enabled()) << "drawn on its own, not merged into the still scenery";
    ASSERT_NE(sky->GetTransform().Parent(), nullptr);
    auto* turn = sky->GetTransform().Parent()->Owner().GetComponent<Morwick::Utilities::Rotate>();
    ASSERT_NE(turn, nullptr);
    EXPECT_GT(turn->speed, 0.0f);

    const Engine::Vector3 pivot = turn->GetTransform().Position();
    const Engine::Vector3 forward = sky->GetTransform().Forward();
    Frames(120);
    // Two seconds: the dome has turned about its upright, and the upright has not moved.
    const float turned = Engine::Math::SignedAngle(forward, sky->GetTransform().Forward(), Engine::Math::Up);
    EXPECT_NEAR(std::abs(turned), 2.0f * turn->speed, 0.1f);
    EXPECT_LT(Engine::Math::Distance(turn->GetTransform().Position(), pivot), 1e-4f);
    // The model's corner is the goal line's end; its centre spot lies 42.5 m out in front of the goal.
    EXPECT_NEAR(pivot.x, 0.0f, 1e-3f);
    EXPECT_NEAR(pivot.z, -42.5f, 1e-3f);
}

TEST_F(SceneDressingTest, TheGrassIsPickedForTheRunningSystem) {
    Load(Morwick::Swipe::ShootSceneName);
    Engine::GameObject* pitch = Named("Pitch");
    ASSERT_NE(pitch, nullptr);
    auto* switcher = pitch->GetComponent<PlatformDependentMaterialSwitcher>();
    ASSERT_NE(switcher, nullptr);
    const auto grass = Engine::Material::Load("grass");
    const auto phone = Engine::Material::Load("grass_phone");
    EXPECT_EQ(switcher->Choose("Android"), phone);
    EXPECT_EQ(switcher->Choose("iOS"), phone);
    EXPECT_EQ(switcher->Choose("Linux"), grass);
    constexpr float shaderDefault = 30.0f;
    EXPECT_LT(phone->GetFloat("_ShellDistance", shaderDefault), grass->GetFloat("_ShellDistance", shaderDefault));

    // The merged scenery draws the grass the switcher chose for this system.
    const auto chosen = switcher->Choose(Engine::Platform::Name());
    bool drawn = false;
    for (Engine::GameObject* object : Engine::World::Objects()) {
        auto* renderer = object->IsAlive() ? object->GetComponent<Engine::MeshRenderer>() : nullptr;
        if (renderer && renderer->Enabled() && renderer->SharedMaterial() == chosen) drawn = true;
    }
    EXPECT_TRUE(drawn);
}

}  // namespace
}  // namespace SwipeTest
