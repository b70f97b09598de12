#pragma once
// Dresses a character model in the kit chosen on the pre-match screen, each time it is enabled (the
// walk-out's players).
#include "core/database/KitEntry.hpp"
#include "engine/scene/Component.hpp"
#include "shell/components/KitSurface.hpp"

namespace Morwick::Shell {

class CharacterKitApplier : public Engine::Component {
public:
    bool isHomeTeam = true;
    KitSurface* characterRenderer = nullptr;  ///< Not owned; lives on the model's object.

    void OnEnable() override;
    void ApplyKitToCharacter(const Database::KitEntry& kit);
};

}  // namespace Morwick::Shell
