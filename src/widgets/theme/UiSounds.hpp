#pragma once
// Where panels, tabs and widgets send their interface sounds. The app points this at the interface sound
// service once that is in the scene; without a player set (tests, tools) sounds are skipped silently, as
// when the service is missing from the scene.
#include <functional>
#include <string_view>

namespace Morwick::UI {

class UiSounds {
public:
    /// Plays bucket `id` at `volume` (0..1). Called only with a non-empty id.
    using Player = std::function<void(std::string_view id, float volume)>;

    static void SetPlayer(Player player);
    /// Does nothing for an empty id or without a player.
    static void Play(std::string_view id, float volume = 1.0f);
};

}  // namespace Morwick::UI
