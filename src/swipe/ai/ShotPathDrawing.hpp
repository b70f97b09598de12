#pragma once
// Draws the curve of the last computer shot as a red line, for tuning the shooter by eye. Shown from the
// tuning drawer; nothing is drawn before the first computer shot.
#include "engine/render/LineRenderer.hpp"
#include "engine/scene/Component.hpp"
#include "swipe/Namespaces.hpp"

namespace Morwick::Swipe {

class ShotPathDrawing : public Engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::LineRenderer> line_;
    int drawn_ = -1;  ///< The shot whose curve the line shows.
};

}  // namespace Morwick::Swipe
