#pragma once
// Cut-scene controls: a timeline that its own signals pause behind a resume or next button, and two relays
// that raise scene events when their object is enabled or disabled.
#include <functional>
#include "engine/animation/timeline/TimelinePlayer.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"

namespace Morwick::Shell {

class TimelineController : public Engine::Component {
public:
    Engine::Ref<Engine::TimelinePlayer> timeline;
    Engine::Ref<Engine::Button> resumeButton;
    Engine::Ref<Engine::Button> NextButton;

    void Start() override;
    void PauseTimeline();   ///< Pauses and offers the resume button.
    void PauseTimeline2();  ///< Pauses and offers the next button.
    void ResumeTimeline();

private:
    void ShowButtons(bool resume, bool next);
};

class TimelineHandler : public Engine::Component {
public:
    std::function<void()> WhenEnabledEvent;
    std::function<void()> WhenDisabledEvent;
    void OnEnable() override {
        if (WhenEnabledEvent) WhenEnabledEvent();
    }
    void OnDisable() override {
        if (WhenDisabledEvent) WhenDisabledEvent();
    }
};

class CutsceneHandler : public Engine::Component {
public:
    std::function<void()> WhenEnabledEvn;
    std::function<void()> WhenDisabledEvn;
    void OnEnable() override {
        if (WhenEnabledEvn) WhenEnabledEvn();
    }
    void OnDisable() override {
        if (WhenDisabledEvn) WhenDisabledEvn();
    }
};

}  // namespace Morwick::Shell
