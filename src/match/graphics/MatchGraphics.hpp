#pragma once
// The match's dressing, as the rest of the match calls it: kit materials and colour tables, the ball and
// stadium loaders, pooled decals and shadows, the head look and the keeper's hands, and the scene pieces
// that place them.
#include "match/graphics/ColorLists.hpp"
#include "match/graphics/DrawnBallSize.hpp"
#include "match/graphics/EventRenderers.hpp"
#include "match/graphics/GraphicLoaders.hpp"
#include "match/graphics/GraphicsTemplates.hpp"
#include "match/graphics/HeadLook.hpp"
#include "match/graphics/IKController.hpp"
#include "match/graphics/InGameKitMaterial.hpp"
#include "match/graphics/PlayerShadows.hpp"
