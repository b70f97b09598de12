#pragma once
// Holds the two interface bundles: the menus outside a match, and the match's own screens.
#include "core/loaders/SingleAssetLoader.hpp"
#include "core/singletons/SceneObjectSingleton.hpp"

namespace Morwick::UI {

class UILoader : public Utilities::SceneObjectSingleton<UILoader> {
public:
    Loaders::SingleAssetLoader GeneralUILoader;
    Loaders::SingleAssetLoader MatchUILoader;
};

}  // namespace Morwick::UI
