// The stadium scene a match is played in: the stadium model with its pitch, stands and goals, the sun,
// the mast floodlights and the time-of-day system that lights them. Colliders and the match itself come
// with the match engine object, so a match plays the same whether or not the stadium is drawn.
#include "match/scenes/StadiumScene.hpp"

#include <array>
#include <string>

#include "core/graphics/timeofday/TimeOfDaySystem.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpawnModel.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"

namespace Morwick::MatchEngine::MatchScenes {
namespace {

using Engine::GameObject;
using Engine::Vector3;

/// Masts beyond the four corners, 35 m up, aimed at the middle of each half.
constexpr std::array<Vector3, 4> MastTops{
    {{-14.0f, 35.0f, -12.0f}, {-14.0f, 35.0f, 72.0f}, {99.0f, 35.0f, -12.0f}, {99.0f, 35.0f, 72.0f}}};

void BuildStadium() {
    GameObject& root = GameObject::Create("Stadium");
    // The model's pitch corner is its origin, as the match's.
    auto& lighting = root.AddComponent<Graphics::TimeOfDay::TimeOfDaySystem>();
    if (GameObject* stadium = Engine::SpawnModel("models/stadium", &root.GetTransform())) {
        // The sky keeps its own renderer: the time of day swaps its picture.
        if (Engine::Transform* sky = stadium->GetTransform().FindDeep("Sky")) {
            lighting.SkyRenderer = sky->Owner().GetComponentInChildren<Engine::Renderer>(true);
        }
        Engine::CombineStatic(*stadium);
    }

    GameObject& sun = GameObject::Create("Sun", &root.GetTransform());
    sun.GetTransform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    auto& light = sun.AddComponent<Engine::Light>();
    light.shadows = true;
    lighting.MainLight = &light;

    for (size_t i = 0; i < MastTops.size(); ++i) {
        GameObject& mast = GameObject::Create("Floodlight" + std::to_string(i + 1), &root.GetTransform());
        const Vector3 top = MastTops[i];
        mast.GetTransform().SetPosition(top);
        mast.GetTransform().LookAt({top.x < 42.5f ? 24.0f : 61.0f, 0.0f, 30.0f});
        auto& flood = mast.AddComponent<Engine::Light>();
        flood.type = Engine::Light::Type::Spot;
        flood.range = 140.0f;
        flood.spotAngle = 70.0f;
        flood.innerSpotAngle = 45.0f;
        flood.intensity = 0.0f;  // The time of day sets it: dark by day, bright at night.
        lighting.SpotLight.emplace_back(&flood);
    }
}

}  // namespace

void RegisterStadiumScene() { Engine::World::RegisterScene(std::string(StadiumSceneName), BuildStadium); }

}  // namespace Morwick::MatchEngine::MatchScenes
