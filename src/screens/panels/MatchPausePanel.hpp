#pragma once
// The pause panel: opens when the match pauses, offers the camera view and the graphics quality (both
// stored, and applied whenever the match interface is made), resumes the match when it closes ("Cancel")
// and can leave the match for the menu.
//
// Hiding resumes only a paused match, so a resume never pauses again. A view is named and stored once the
// camera has switched to it; without a camera system it is stored and applied when the match has made one.
#include <array>
#include <string_view>

#include "engine/task/Task.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "match/events/MatchEvents.hpp"
#include "widgets/interactive/Selector.hpp"
#include "widgets/panels/EventPanel.hpp"

namespace Morwick::UI::MatchScreens {

class MatchPausePanel : public EventPanel<MatchEngine::Events::MatchPauseEvent> {
public:
    static constexpr std::string_view SETTING_QUALITY = "SETTING_QUALITY";
    static constexpr std::string_view SETTING_CAMERA = "SETTING_CAMERA";
    static constexpr int DEFAULT_QUALIY = 3;
    static constexpr int DEFAULT_CAMERA = 1;
    static constexpr std::array<std::string_view, 4> cameraTypes{"Broadcast View", "Classic View", "Telephoto View",
                                                                 "Panoramic View"};

    Engine::Ref<Morwick::UI::Selector> qualitySelector, matchCameraSelector;
    Engine::Ref<Engine::Text> qualityText, cameraText;
    /// The pop-ups under this panel (statistics, info board): hidden while it shows, so nothing reads through
    /// the shade.
    Engine::Ref<Engine::CanvasGroup> coveredOverlays;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Back to the menu, unpaused and on the "UI" map.
    void LeaveMatch();
    /// The view last chosen, as a name the camera system knows.
    static std::string_view StoredCamera();

protected:
    void OnEventCalled(std::shared_ptr<MatchEngine::Events::MatchPauseEvent> record) override;
    void OnAppearing() override;
    void OnDisappearing() override;

private:
    void ApplyCamera(int index);
    /// Names the view and stores it once the camera has switched to it.
    static Engine::Task<> SwitchCamera(Engine::Ref<MatchPausePanel> panel, int index);
    void ApplyQuality(int index);
    void MatchReady(const std::shared_ptr<MatchEngine::Events::MatchInitializationCompletedEvent>& record);
};

}  // namespace Morwick::UI::MatchScreens
