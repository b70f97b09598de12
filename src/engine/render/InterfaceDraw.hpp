#pragma once
// Private to the render module: the interface passes, run and drawn over the screen after the cameras.
#include "engine/render/Graphics.hpp"

namespace Engine::Detail {

void DrawInterface(FrameStats& stats);
void ReleaseInterface();

}  // namespace Engine::Detail
