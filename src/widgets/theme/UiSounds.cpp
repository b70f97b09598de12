#include "widgets/theme/UiSounds.hpp"

#include <utility>

namespace Morwick::UI {

namespace {
UiSounds::Player& Current() {
    static UiSounds::Player player;
    return player;
}
}  // namespace

void UiSounds::SetPlayer(Player player) { Current() = std::move(player); }

void UiSounds::Play(std::string_view id, float volume) {
    if (id.empty() || !Current()) return;
    Current()(id, volume);
}

}  // namespace Morwick::UI
