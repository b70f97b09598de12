#pragma once
// The drawn ball's size. The model is scaled about the ball's centre, never the ball that physics rolls:
// a little larger than life always, so it reads against the kit and the grass, and larger still far from
// the main camera, so that at broadcast distance it keeps a least size on the screen.
#include "engine/scene/Component.hpp"

namespace Morwick::MatchEngine::Graphics {

class DrawnBallSize : public Engine::Component {
public:
    float radius = 0.11f;           ///< m, of the unscaled model.
    float baseScale = 1.3f;         ///< Scale up close.
    float maxScale = 1.6f;          ///< Scale at most, far away: a larger ball would sink into the grass.
    float minScreenShare = 0.011f;  ///< Least radius on screen, as a share of the screen's height.

    /// The scale that keeps a ball `distance` metres from a camera of vertical field of view `fov`
    /// degrees at least `minScreenShare` of the screen's height in radius.
    float ScaleAt(float distance, float fov) const;

    void LateUpdate() override;
};

}  // namespace Morwick::MatchEngine::Graphics
