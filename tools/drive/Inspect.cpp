#include "drive/Inspect.hpp"

#include <cmath>
#include <nlohmann/json.hpp>
#include "engine/platform/Screen.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "swipe/flow/SwipeStatus.hpp"

namespace Morwick::Drive {

std::vector<ControlInfo> VisibleControls() {
    std::vector<ControlInfo> controls;
    const Engine::GameObject* focused = Engine::EventSystem::Focused();
    const float height = static_cast<float>(Engine::Screen::Height());
    for (Engine::Selectable* control : Engine::World::FindObjectsOfType<Engine::Selectable>()) {
        if (!control->IsActiveAndEnabled()) continue;
        Engine::GameObject& object = control->Owner();
        if (!Engine::EventSystem::IsReachable(object)) continue;
        const auto* rect = object.GetComponent<Engine::RectTransform>();
        if (!rect) continue;
        const Engine::UiRect box = rect->ScreenRect();
        ControlInfo info;
        info.name = object.Name();
        if (const auto* label = object.GetComponentInChildren<Engine::Text>()) info.text = label->GetText();
        info.rect = {static_cast<int>(std::lround(box.min.x)), static_cast<int>(std::lround(height - box.max.y)),
                     static_cast<int>(std::lround(box.Width())), static_cast<int>(std::lround(box.Height()))};
        info.focused = &object == focused;
        info.object = &object;
        info.centre = box.Center();
        controls.push_back(std::move(info));
    }
    return controls;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (Engine::Text* text : Engine::World::FindObjectsOfType<Engine::Text>()) {
        if (text->IsActiveAndEnabled() && !text->GetText().empty()) texts.push_back(text->GetText());
    }
    return texts;
}

const ControlInfo* FindControl(const std::vector<ControlInfo>& controls, std::string_view nameOrText) {
    for (const auto& control : controls) {
        if (control.name == nameOrText || control.text == nameOrText) return &control;
    }
    return nullptr;
}

void AddSwipeSection(nlohmann::json& line) {
    const auto status = Swipe::CurrentSwipeStatus();
    if (!status) return;
    const auto point = [](Engine::Vector3 v) { return nlohmann::json::array({v.x, v.y, v.z}); };
    line["swipe"] = {{"ball", point(status->ball)},
                     {"keeper", point(status->keeper)},
                     {"level", status->level},
                     {"goals", status->goals},
                     {"misses", status->misses}};
}

}  // namespace Morwick::Drive
