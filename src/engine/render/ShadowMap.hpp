#pragma once
// Private to the render module: the sun's shadow map, fitted each drawn frame around the view.
#include "engine/render/Pipeline.hpp"

namespace Engine::Detail::ShadowMap {

/// Draws the casters seen by `viewer`'s culling mask, when the sun casts shadows and the level allows.
void Render(const Camera* viewer);
const ShadowState& State();
/// Puts the shadow map (or a stand-in that shadows nothing) on its texture unit.
void Bind();
void Release();

}  // namespace Engine::Detail::ShadowMap
