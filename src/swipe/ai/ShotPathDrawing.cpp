/*
 * Feeds the shared shooter's sampled curve to a line renderer, found or added on this object. The
 * positions are set again only when the count of planned paths changes, since the curve stays the
 * same between shots.
 */
#include "swipe/ai/ShotPathDrawing.hpp"

#include "swipe/ai/ShootAI.hpp"

namespace Morwick::Swipe {

void ShotPathDrawing::Awake() {
    line_ = Owner().GetComponent<Engine::LineRenderer>();
    if (!line_) line_ = &Owner().AddComponent<Engine::LineRenderer>();
    line_->startWidth = line_->endWidth = 0.05f;
    line_->startColor = line_->endColor = Engine::Color(1.0f, 0.1f, 0.1f, 1.0f);
    line_->castShadows = false;
    line_->SetEnabled(false);
}

void ShotPathDrawing::LateUpdate() {
    const ShootAI* shooter = ShootAI::shareAI.Get();
    if (!line_ || !shooter) return;
    line_->SetEnabled(!shooter->BallPath().empty());
    if (drawn_ == shooter->PathsPlanned()) return;
    drawn_ = shooter->PathsPlanned();
    line_->SetPositions(shooter->_debugPath);
}

}  // namespace Morwick::Swipe
