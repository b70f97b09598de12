#pragma once
// The keyboard and gamepad of the match mode's menus: the snap cursor and its frame. The menus' listeners
// follow whichever player input holds slot 0, since a scene may bring one that takes over from the mode's.
#include "engine/scene/Component.hpp"

namespace Morwick::UI::Flow {

class MenuInput : public Engine::Component {
public:
    void Awake() override;
    void Update() override;
};

}  // namespace Morwick::UI::Flow
