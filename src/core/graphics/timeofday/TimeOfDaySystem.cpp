/*
 * Loads the template of a day time and spreads its values over the global render settings, the
 * sun, the spotlights and the sky. `LoadTemplate` waits for the asset and passes it to
 * `ApplyTemplate`, which keeps it and reads the entry for the present quality level.
 * `RefreshTemplate` sends the kept template down the same path, so a changed quality level takes
 * effect without loading again.
 */
#include "core/graphics/timeofday/TimeOfDaySystem.hpp"

#include <stdexcept>

#include "engine/render/Material.hpp"
#include "engine/render/Quality.hpp"
#include "engine/render/Shader.hpp"
#include "engine/scene/GameObject.hpp"

namespace Morwick::Graphics::TimeOfDay {

Utilities::SerializableAssetCollection<Data::DayTimes, TimeOfDayTemplate> TimeOfDaySystem::DefaultTemplates() {
    Utilities::SerializableAssetCollection<Data::DayTimes, TimeOfDayTemplate> table;
    table.Entries = {{Data::DayTimes::Morning, "TimeOfDay/Morning"},
                     {Data::DayTimes::Afternoon, "TimeOfDay/Afternoon"},
                     {Data::DayTimes::Night, "TimeOfDay/Night"}};
    return table;
}

Engine::Task<> TimeOfDaySystem::LoadTemplate(Data::DayTimes dayTime) {
    Engine::AssetPtr<TimeOfDayTemplate> loaded = co_await templates.FindAsync(dayTime);
    // Thrown before anything is applied, so the previous time of day stays in force.
    if (!loaded) {
        throw std::runtime_error("[TimeOfDaySystem] no time-of-day template for day time " +
                                 std::to_string(static_cast<int>(dayTime)));
    }
    ApplyTemplate(std::move(loaded));
}

// Taken by value because `RefreshTemplate` passes `currentTemplate` itself; the copy keeps the
// template alive while the member is reassigned.
void TimeOfDaySystem::ApplyTemplate(std::shared_ptr<const TimeOfDayTemplate> targetTemplate) {
    if (!targetTemplate) return;
    currentTemplate = std::move(targetTemplate);
    // Entries are indexed by quality level, so a template needs one for each level in use; `at`
    // throws for a level beyond them.
    const auto& entry = currentTemplate->entries.at(static_cast<size_t>(Engine::Quality::Level()));

    // An empty range turns fog off: start 0 and end 0 give none, start 50 and end 200 give fog.
    Engine::RenderSettings::fog = entry.FogEnd > entry.FogStart;
    Engine::RenderSettings::fogColor = entry.FogColor;
    Engine::RenderSettings::fogStart = entry.FogStart;
    Engine::RenderSettings::fogEnd = entry.FogEnd;
    Engine::RenderSettings::ambientLight = entry.AmbientColor;

    if (Engine::Light* sun = MainLight.Get()) {
        sun->intensity = entry.LightIntensity;
        sun->shadowStrength = entry.ShadowStrength;
        sun->color = entry.LightColor;
        sun->GetTransform().SetRotation(Engine::Math::Euler(entry.LightRotation));
    }
    // Empty references are skipped, and the spotlights take only their intensity from the
    // template.
    for (const auto& spot : SpotLight) {
        if (Engine::Light* light = spot.Get()) light->intensity = entry.SpotLightIntensity;
    }
    ApplySky(currentTemplate->sky);
    Engine::Shader::SetGlobalFloat(PLAYER_SHADOW_SHADER_PROPERTY, entry.PlayerFakeShadowPower);
}

void TimeOfDaySystem::ApplySky(const TimeOfDayTemplate::Sky& sky) {
    Engine::RenderSettings::skyTop = sky.top;
    Engine::RenderSettings::skyHorizon = sky.horizon;
    Engine::RenderSettings::skyGround = sky.ground;
    Engine::Renderer* dome = SkyRenderer.Get();
    // The three sky colours are already set by now, so they hold even without a dome or its
    // material.
    if (!dome || !dome->SharedMaterial()) return;
    // The sky material carries all three pictures; the one for the time of day becomes its main texture.
    Engine::Material& material = *dome->SharedMaterial();
    // When the material has no picture under that name, its main texture stays as it was.
    if (auto picture = material.GetTexture(sky.texture)) material.SetMainTexture(std::move(picture));
}

void TimeOfDaySystem::RefreshTemplate() {
    if (currentTemplate) ApplyTemplate(currentTemplate);
}

// `currentTemplate` keeps its own hold on the template in use, so `RefreshTemplate` still works
// afterwards.
void TimeOfDaySystem::Clear() { templates.Release(); }

}  // namespace Morwick::Graphics::TimeOfDay
