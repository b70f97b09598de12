#pragma once
// The walk-out before kick-off: both sides come out of the tunnel in their chosen kits for a few seconds.
// It ends by itself, any touch, click, key or pad button skips it, and its end raises `EventWalkOutEnded`
// (the match side starts the match there). Registered as the template "IntroCutScene".
#include <functional>
#include <string>
#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Signal.hpp"
#include "shell/scenes/WalkOutCamera.hpp"

namespace Engine {
class TimelinePlayer;
}

namespace Morwick::Shell {

struct WalkOutSettings {
    float seconds = 4.0f;    ///< Length, unscaled: the match may run at 1.5.
    int playersPerSide = 5;  ///< Figures in each line.
    std::string playerModel = "models/footballer";
    std::string animatorGraph = "animations/PlayerAnimator";  ///< Its locomotion moves the legs.
    /// m: where the lines start, facing +z: the stadium's tunnel, under the main stand at the halfway line.
    /// Its lines walk through the opening the near boards leave in front of it.
    Engine::Vector3 tunnel{42.5f, 0.0f, -9.0f};
    float walk = 20.0f;    ///< m: how far they come, out past the touchline.
    float spacing = 1.4f;  ///< m between two figures of a line.
    WalkOutFraming framing;
};

/// Ends the walk-out once: on the timeline's end or a skip. Lives on the cut-scene's root.
class WalkOutDirector : public Engine::Component {
public:
    /// Raised once per walk-out, after its objects are destroyed.
    static inline Engine::Signal<> EventWalkOutEnded;

    Engine::Ref<Engine::TimelinePlayer> timeline;

    void Update() override;
    void Finish();

private:
    bool finished_ = false;
};

/// Registers "IntroCutScene". Safe to call again.
void RegisterWalkOut(WalkOutSettings settings = {});

}  // namespace Morwick::Shell
