#pragma once
// Put in a scene to offer an app-open ad a little after the scene starts, unless the app is away by then.
#include "engine/scene/Component.hpp"

namespace Morwick::Ads {

class ShowAppOpenAd final : public Engine::Component {
public:
    static constexpr double kDelaySeconds = 2.0;  ///< Game seconds after the start.

    void Start() override;

private:
    Engine::Task<> AskLater();
};

}  // namespace Morwick::Ads
