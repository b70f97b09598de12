#include "app/Game.hpp"

#include "ads/scenes/AdTemplates.hpp"

namespace Morwick::App {

void RegisterGame() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Each module adds its scenes and templates here as it arrives.
    Ads::RegisterAdTemplates();
}

}  // namespace Morwick::App
