#pragma once
// Plays a `Timeline` on the scene, once a frame in Update.
//
// Bindings: a track's binding key names the object it drives; `Bind` sets one, else the player looks for
// a descendant of its own object by that path, then for a root object of that name. Animation tracks
// drive the `Animator` on the bound object. A marker raises `signal` with its name when the time passes
// it while playing (jumps with `SetTime` raise none).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/timeline/Timeline.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Signal.hpp"

namespace Engine {

class TimelinePlayer : public Component {
public:
    AssetPtr<Timeline> timeline;
    bool playOnStart = false;
    bool unscaledTime = false;  ///< Plays on while the game is paused.
    float speed = 1.0f;
    /// Markers, by name, as the time passes them.
    Signal<std::string_view> signal;
    /// Called when a Hold or None timeline reaches its end.
    std::function<void()> onEnd;

    void Start() override;
    void Update() override;

    void Bind(std::string_view binding, GameObject& object);
    void Play();
    void Pause();
    /// Stops and goes back to the start without evaluating.
    void Stop();
    bool IsPlaying() const { return playing_; }
    double Time() const { return time_; }
    /// Jumps: activations and transforms take their place at once; no signals and no animator states.
    void SetTime(double seconds);
    double Duration() const { return timeline ? timeline->duration : 0.0; }

    /// Moves the clock by `seconds` of timeline time (speed already applied); the per-frame update calls it.
    void Advance(double seconds);

private:
    GameObject* Resolve(const std::string& binding);
    void Evaluate(double time);
    void PassMarkers(double from, double to, bool inclusive);
    void StartClips(double from, double to, bool inclusive);

    std::vector<std::pair<std::string, Ref<GameObject>>> bindings_;
    double time_ = 0.0;
    bool playing_ = false;
    bool fresh_ = false;  ///< Items exactly at the time playing started still count.
};

}  // namespace Engine
