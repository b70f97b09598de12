#include "widgets/gamepad/SnapScrollViewExtension.hpp"

#include <memory>

#include "core/animation/Actions.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Time.hpp"

namespace Morwick::UI::GamepadInput {

void SnapScrollViewExtension::OnBeginDrag(const Engine::PointerEventData&) {
    Engine::Log::Debug("Drag start.");
    isDraggingByUser = true;
}

void SnapScrollViewExtension::OnEndDrag(const Engine::PointerEventData&) {
    Engine::Log::Debug("Drag end.");
    isDraggingByUser = false;
}

void SnapScrollViewExtension::OnScroll(const Engine::PointerEventData&) {
    Engine::Log::Debug("Scrolling.");
    isDraggingByUser = true;
    if (currentTimer) currentTimer->Stop();
    // A wheel has no end event: the turn counts as the user's for two frames of game time.
    currentTimer = std::make_shared<Animation::TimerAction>(Engine::Time::DeltaTime() * 2.0f)->GetQuery();
    currentTimer->Start(*this, [this] { isDraggingByUser = false; });
}

}  // namespace Morwick::UI::GamepadInput
