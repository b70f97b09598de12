#pragma once
// The swipe-shot scenes wear the shell's play-scene parts: the kick sound on the shot, the finger trail,
// the ball chosen in the profile and the slideshow on the advertising boards. Neither module knows the
// other, so the app joins them here.
#include "swipe/scenes/ModeScene.hpp"

namespace Morwick::App {

/// Adds the shell's parts to a freshly built swipe-shot scene (the mode's `DressModeScene`).
void DressSwipeScene(const Swipe::ModeScenePieces& pieces);

}  // namespace Morwick::App
