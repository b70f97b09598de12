#pragma once
// Small companions of panels: a fill bar that runs once each time it shows, a panel that hides itself after
// a while, the cleaner of the match mode's kept objects, and the pause panel's joystick switch.
#include "engine/scene/Component.hpp"
#include "engine/task/Waits.hpp"
#include "engine/ui/Image.hpp"

namespace Morwick::Shell {

/// Fills `FillImage` from 0 to 1 over `FillTime` seconds of unscaled time, from 0 each time it is enabled.
class LoadingFiller : public Engine::Component {
public:
    Engine::Ref<Engine::Image> FillImage;
    float FillTime = 3.0f;  ///< Seconds; runs while the game is paused too.

    void OnEnable() override;

private:
    Engine::Task<> Fill();
};

/// Deactivates its own object 5 s of real time after it is enabled, unless it was disabled meanwhile.
class DisablePanelTimer : public Engine::Component {
public:
    Engine::Milliseconds delay{5000.0};

    void OnEnable() override;

private:
    Engine::Task<> HideLater();
};

/// When it starts, destroys every object a `DontDestroy` marker keeps, and the joystick canvas.
class DontDestroyCleaner : public Engine::Component {
public:
    void Start() override;
};

/// Hides the joystick canvas while its object (the pause panel) is enabled.
class PausePanelEnabler : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Morwick::Shell
