#pragma once
// The keyboard and gamepad of the match mode's menus: the snap cursor and its frame, and a player input
// whenever none is left. The match scene brings one that takes over from the mode's and goes with the match,
// so the menus after it would hear no keys; the menus' listeners follow whichever holds slot 0.
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"

namespace Morwick::UI::Flow {

class MenuInput : public Engine::Component {
public:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::GameObject> player_;  ///< The player input this made, once one was missing.
};

}  // namespace Morwick::UI::Flow
