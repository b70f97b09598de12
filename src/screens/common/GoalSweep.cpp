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
        Ui::Node band = Ui::Box("Band");
        for (size_t k = 0; k < SliceCount; ++k) {
            const float from = static_cast<float>(k) / SliceCount, to = static_cast<float>(k + 1) / SliceCount;
            Ui::Node slice =
                Ui::Box("Slice").Anchor({from, 0.0f}, {to, 1.0f}).Background(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
            slice.Rect().SetSizeDelta(Engine::Vector2(0.0f));
            slice.Get<Engine::Image>().SetRaycastTarget(false);
            band.Add(slice);
            sweep.slices_[i][k] = Engine::Ref<Engine::Image>(&slice.Get<Engine::Image>());
        }
        box.Add(band);
        sweep.bands_[i] = Engine::Ref<Engine::RectTransform>(&band.Rect());
    }
    box.Object().SetActive(false);
    return box;
}

void GoalSweep::SetColor(Engine::Color kitColor) {
    const float light = 0.2126f * kitColor.r + 0.7152f * kitColor.g + 0.0722f * kitColor.b;
    color_ = light < 0.05f ? Engine::Color(1.0f) : Engine::Math::Lerp(kitColor, Engine::Color(1.0f), 0.3f);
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
        // Soft edges: the slices rise to the middle one and fall away again.
        static constexpr std::array<float, SliceCount> Profile = {0.2f, 0.55f, 1.0f, 0.55f, 0.2f};
        for (size_t k = 0; k < SliceCount; ++k) {
            if (slices_[i][k])
                slices_[i][k]->SetColor(Engine::Color(color_.r, color_.g, color_.b, opacity * glow * Profile[k]));
        }
    }
}

}  // namespace Morwick::UI::ScreenKit
