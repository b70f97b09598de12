/*
 * Keeps one player for the whole process and sends a sound either to it or to the scene's service,
 * not to both.
 */
#include "widgets/theme/UiSounds.hpp"

#include <utility>

#include "core/audio/UINavigationAudio.hpp"

namespace Morwick::UI {

namespace {
UiSounds::Player& Current() {
    // Built on first use, so SetPlayer works even during static initialisation.
    static UiSounds::Player player;
    return player;
}
}  // namespace

void UiSounds::SetPlayer(Player player) { Current() = std::move(player); }

void UiSounds::Play(std::string_view id, float volume) {
    if (id.empty()) return;
    if (Current()) {
        Current()(id, volume);
        return;
    }
    auto* audio = Morwick::Audio::UINavigationAudio::Current();
    if (audio && audio->audioManager) audio->audioManager->Play(id, volume);
}

}  // namespace Morwick::UI
