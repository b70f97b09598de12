#pragma once
// Put on a rectangle centred on a screen that can show the medium rectangle (bottom left): while that ad
// shows, the rectangle moves right by half the ad's width, so what it holds stays clear of the ad.
#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Morwick::Ads {

class MediumRectangleRoom final : public Engine::Component {
public:
    float shift = 150.0f;  ///< Points moved right while the medium rectangle (300 wide) shows.

    void OnEnable() override { Place(); }
    void Update() override { Place(); }

private:
    void Place();
    Engine::Vector2 home_{0.0f};
    bool known_ = false;
    bool shifted_ = false;
};

}  // namespace Morwick::Ads
