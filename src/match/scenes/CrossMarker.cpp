/*
 * Builds a hidden ring marker and makes it pulse while it is shown. The registered template
 * creates the object and copies its size and timing from the visual settings. Activating it runs
 * OnEnable, which notes the time, and Update then scales the ring by the time passed since.
 */
#include "match/scenes/CrossMarker.hpp"

#include <cmath>

#include "engine/assets/Assets.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "match/players/PlayerVisualSettings.hpp"

namespace Morwick::MatchEngine::MatchScenes {

// With pulse 0.25, halfway through the period gives 1 + 0.25 * 1 * 0.5 = 1.125. The factor (1 -
// phase) pulls the peak forward to about 0.36 of the period, where the result is near 1.145.
float CrossMarker::PulseAt(float seconds) const {
    // A period of zero or less means no pulse, and returning here keeps it from becoming a
    // divisor.
    if (period <= 0.0f) return 1.0f;
    const float phase = std::fmod(std::max(seconds, 0.0f), period) / period;
    // Grows quickly, then settles back: a beat rather than a sway.
    return 1.0f + pulse * std::sin(phase * Engine::Math::Pi) * (1.0f - phase);
}

void CrossMarker::OnEnable() { shownAt_ = Engine::Time::UnscaledTime(); }

void CrossMarker::Update() {
    // Subtracted in double and narrowed afterwards, so the pulse stays smooth however long the
    // program has run.
    const float scale = radius * PulseAt(static_cast<float>(Engine::Time::UnscaledTime() - shownAt_));
    GetTransform().SetLocalScale(Engine::Vector3(scale, 1.0f, scale));
}

namespace {

Engine::GameObject& BuildMarker(Engine::Transform* parent) {
    Engine::GameObject& marker = Engine::GameObject::Create("CrossIndicator", parent);
    auto& renderer = marker.AddComponent<Engine::MeshRenderer>();
    // A 2 m square, so the local scale is the ring's radius.
    renderer.mesh = Engine::Mesh::Create(Engine::Meshes::Plane(2.0f, 2.0f));
    auto material = std::make_shared<Engine::Material>("unlit");
    material->SetColor(Engine::Color(1.0f, 0.78f, 0.16f, 0.9f));
    material->SetMainTexture(
        std::const_pointer_cast<Engine::Texture>(Engine::Assets::Load<Engine::Texture>("textures/ui/ring")));
    material->blend = Engine::Material::Blend::Transparent;
    material->castShadows = false;
    material->depthOffset = 1.0f;
    renderer.SetMaterial(std::move(material));
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    auto& cross = marker.AddComponent<CrossMarker>();
    // Without visual settings the component keeps its own defaults.
    if (const auto* settings = Players::PlayerVisualSettings::Current()) {
        cross.radius = settings->crossRadius;
        cross.pulse = settings->crossPulse;
        cross.period = settings->crossPeriod;
    }
    marker.GetTransform().SetLocalScale(Engine::Vector3(cross.radius, 1.0f, cross.radius));
    // Showing the object later runs OnEnable, so each showing starts a fresh pulse.
    marker.SetActive(false);
    return marker;
}

}  // namespace

void RegisterCrossMarkerTemplate() {
    if (!Engine::Templates::Has(CrossMarker::TemplateKey))
        Engine::Templates::Register(CrossMarker::TemplateKey, BuildMarker);
}

}  // namespace Morwick::MatchEngine::MatchScenes
