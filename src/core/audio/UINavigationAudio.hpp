#pragma once
// The interface's sounds: plays "POINTER_ENTER" when a pointer enters an interactive element and when one
// is clicked (within one repeat offset, the two give one sound), and lends its manager to panels and
// navigation bars for their own sounds:
//
//     if (auto* audio = UINavigationAudio::Current(); audio && audio->audioManager)
//         audio->audioManager->Play(appearSoundId, 1.0f);
#include <memory>

#include "core/audio/AudioMaster.hpp"
#include "core/events/UIEvents.hpp"

namespace Morwick::Audio {

class UINavigationAudio : public AudioMaster<UINavigationAudio> {
public:
    /// Loaded when the component wakes without a collection.
    static constexpr const char* DefaultCollection = "audio/UINavigationAudio";

    using AudioMaster::AudioMaster;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPointerEnter(const std::shared_ptr<UI::Events::UIPointerEnterEvent>& record);
    void OnClick(const std::shared_ptr<UI::Events::UIClickEvent>& record);
};

}  // namespace Morwick::Audio
