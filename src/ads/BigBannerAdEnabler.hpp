#pragma once
// Put on a panel that has room for a medium rectangle: while the panel is open the medium rectangle
// shows in place of the banner.
#include "engine/scene/Component.hpp"

namespace Morwick::Ads {

class BigBannerAdEnabler final : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Morwick::Ads
