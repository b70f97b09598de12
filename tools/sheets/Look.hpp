#pragma once
// How one footballer is dressed for a sheet: the kit, skin, hair, boots, socks, gloves, flag and back print,
// applied to a spawned `models/footballer` the way a match dresses its players.
#include <string>
#include "engine/math/Math.hpp"
#include "engine/scene/GameObject.hpp"

namespace Sheets {

struct Look {
    std::string pattern = "plain";  ///< A picture of textures/kits/.
    Engine::Color first{0.75f, 0.08f, 0.10f, 1.0f};
    Engine::Color second{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color skin{0.80f, 0.56f, 0.42f, 1.0f};
    Engine::Color boots{0.08f, 0.08f, 0.09f, 1.0f};
    Engine::Color socks{1.0f, 1.0f, 1.0f, 1.0f};  ///< The sock accessory (the band below the knee).
    Engine::Color hairColor{0.12f, 0.08f, 0.05f, 1.0f};
    int hair = 1;   ///< 0 bald, 1 to 6 a style.
    int beard = 0;  ///< 0 none, 1 to 3 a style.
    bool gloves = false;
    Engine::Color gloveColor{0.2f, 0.8f, 0.3f, 1.0f};
    bool flag = false;
    bool distance = false;  ///< Wears the lighter body the match shows beyond the LOD distance.
    int number = 0;         ///< 0 prints nothing on the back.
    std::string name;
    std::string caption;  ///< What the sheet writes under him.
};

/// A skin tone from the light end (0) to the dark end (6) of the game's range.
Engine::Color SkinTone(float tone);

/// Spawns the footballer and dresses him; null when the model is missing.
Engine::GameObject* SpawnDressed(const Look& look);

}  // namespace Sheets
