#pragma once
// Where panels, tabs and widgets send their interface sounds: by default the interface sound service of the
// scene (`UINavigationAudio`), skipped silently when the scene has none or its sounds have not loaded yet.
// Tests plug in a player of their own.
#include <functional>
#include <string_view>

namespace Morwick::UI {

class UiSounds {
public:
    /// Plays bucket `id` at `volume` (0..1). Called only with a non-empty id.
    using Player = std::function<void(std::string_view id, float volume)>;

    /// Empty restores the scene's service.
    static void SetPlayer(Player player);
    /// Does nothing for an empty id.
    static void Play(std::string_view id, float volume = 1.0f);
};

}  // namespace Morwick::UI
