#pragma once
// The placeholders the local ad network draws; for LocalAds.cpp only.
#include <functional>

#include "engine/platform/LocalAds.hpp"
#include "engine/scene/GameObject.hpp"

namespace Engine {
class Text;
}

namespace Engine::Detail {

/// A banner's canvas, kept across scene loads and built inactive; `Show` activates it.
GameObject& BuildBannerPlaceholder(const LocalAdSettings& settings, AdSize size, AdPosition position);

struct FullScreenPlaceholder {
    Ref<GameObject> root;   ///< The covering canvas, kept across scene loads.
    Ref<GameObject> close;  ///< "CloseAd"; inactive until the ad may be closed.
    Ref<Text> status;       ///< The line under the title (the rewarded count-down).
};

/// Covers the screen. `onClose` runs when the close button is pressed (or Escape) while it is shown.
FullScreenPlaceholder BuildFullScreenPlaceholder(const LocalAdSettings& settings, FullScreenKind kind,
                                                 std::function<void()> onClose);

}  // namespace Engine::Detail
