#pragma once
// The first code of the match mode's entry scene: loads the menus' interface bundle, swaps the entry scene
// for the empty default scene, raises the main-menu event and sets the mode's speed, 1.5 times real time.
//
// The flow outlives the component: loading the default scene destroys the entry scene and this object with
// it, so the flow belongs to nobody and touches nothing of the scene after that. It needs a `UILoader` that
// is kept across loads. A failing bundle or scene load ends the flow before the event, and is logged as an
// error as any unobserved failure is.
#include "engine/scene/Component.hpp"
#include "engine/task/Task.hpp"

namespace Morwick {

class Boot : public Engine::Component {
public:
    /// Time scale of the whole match mode from boot on.
    static constexpr float MODE_TIME_SCALE = 1.5f;

    void Start() override;

    /// The flow itself, for those who want to await it; `Start` runs it ownerless.
    static Engine::Task<> Run();
};

}  // namespace Morwick
