#pragma once
// A small skinned figure built in code for the render tests: hips, spine, head and two arms, its vertex
// colours painted as the footballer shader reads them.
#include <memory>
#include "engine/assets/Model.hpp"

namespace Engine::Test {

std::shared_ptr<const ModelData> FigureModel();

}  // namespace Engine::Test
