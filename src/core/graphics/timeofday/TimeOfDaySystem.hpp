#pragma once
// Lights the stadium for the chosen time of day and the graphics quality level in force: the sun, the
// floodlights, the ambient light, the fog, the sky, and the strength of the players' drawn shadows (the
// global shader value "_ConstantPower").
//
// The applied template stays until the next `LoadTemplate`. Changing the quality level does not relight
// the scene by itself: `RefreshTemplate` does. The table holds a template from its load until `Clear`.
#include <memory>
#include <vector>

#include "core/collections/SerializableAssetCollection.hpp"
#include "core/data/Looks.hpp"
#include "core/graphics/timeofday/TimeOfDayTemplate.hpp"
#include "core/singletons/SceneObjectSingleton.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/task/Task.hpp"

namespace Morwick::Graphics::TimeOfDay {

class TimeOfDaySystem : public Utilities::SceneObjectSingleton<TimeOfDaySystem> {
public:
    static constexpr const char* PLAYER_SHADOW_SHADER_PROPERTY = "_ConstantPower";

    Engine::Ref<Engine::Light> MainLight;               ///< The sun.
    std::vector<Engine::Ref<Engine::Light>> SpotLight;  ///< The floodlights; gone ones are skipped.
    Engine::Ref<Engine::Renderer> SkyRenderer;          ///< The sky dome; may be empty.
    Utilities::SerializableAssetCollection<Data::DayTimes, TimeOfDayTemplate> templates = DefaultTemplates();

    /// Loads the day time's template (in a later frame) and applies it. Fails, applying nothing, when the
    /// table has no template for it or the file cannot be read.
    Engine::Task<> LoadTemplate(Data::DayTimes dayTime);
    /// Applies the entry of the current quality level (0 to 4) and remembers the template.
    void ApplyTemplate(std::shared_ptr<const TimeOfDayTemplate> targetTemplate);
    /// Applies the remembered template again, if any: after a change of quality level.
    void RefreshTemplate();
    /// Gives back the templates the table holds.
    void Clear();

    const std::shared_ptr<const TimeOfDayTemplate>& CurrentTemplate() const { return currentTemplate; }

    /// The three shipped templates, TimeOfDay/Morning, Afternoon and Night.
    static Utilities::SerializableAssetCollection<Data::DayTimes, TimeOfDayTemplate> DefaultTemplates();

private:
    void ApplySky(const TimeOfDayTemplate::Sky& sky);

    std::shared_ptr<const TimeOfDayTemplate> currentTemplate;  ///< The template last applied.
};

}  // namespace Morwick::Graphics::TimeOfDay
