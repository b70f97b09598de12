#include "screens/common/GoalSweep.hpp"

#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"

namespace Morwick::UI::ScreenKit {
namespace Ui = Engine::Ui;

Ui::Node GoalSweep::Build(std::string name) {
    Ui::Node box = Ui::Box(std::move(name)).Stretch().Mask().IgnoreLayout();
    auto& sweep = box.Object().AddComponent<GoalSweep>();
    for (size_t i = 0; i < BandCount; ++i) {
        Ui::Node band = Ui::Box("Band").Background(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        band.Object().GetComponent<Engine::Image>()->SetRaycastTarget(false);
        box.Add(band);
        sweep.bands_[i] = Engine::Ref<Engine::RectTransform>(&band.Rect());
        sweep.images_[i] = band.Object().GetComponent<Engine::Image>();
    }
    box.Object().SetActive(false);
    return box;
}

void GoalSweep::SetColor(Engine::Color kitColor) {
    const float light = 0.2126f * kitColor.r + 0.7152f * kitColor.g + 0.0722f * kitColor.b;
    color_ = light < 0.05f ? Engine::Color(1.0f) : kitColor;
}

void GoalSweep::OnEnable() {
    elapsed_ = 0.0f;
    Place();
}

void GoalSweep::Update() {
    elapsed_ += Engine::Time::DeltaTime();
    Place();
}

void GoalSweep::Place() {
    const float span = std::max(period, 0.05f);
    for (size_t i = 0; i < BandCount; ++i) {
        // The bands follow each other half a crossing apart, entering at the left and leaving at the right.
        const float phase = std::fmod(elapsed_ / span + static_cast<float>(i) * 0.5f, 1.0f);
        const float left = -width + phase * (1.0f + width);
        if (bands_[i]) {
            bands_[i]->SetAnchors({left, 0.0f}, {left + width, 1.0f});
            bands_[i]->SetSizeDelta(Engine::Vector2(0.0f));
        }
        // Brightest in the middle of the line, so the band fades in and out at the edges.
        const float centre = left + width * 0.5f;
        const float glow = std::clamp(1.0f - std::abs(centre - 0.5f) * 1.6f, 0.0f, 1.0f);
        if (images_[i]) images_[i]->SetColor(Engine::Color(color_.r, color_.g, color_.b, opacity * glow));
    }
}

}  // namespace Morwick::UI::ScreenKit
