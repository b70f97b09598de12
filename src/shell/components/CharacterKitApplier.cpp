/*
 * Asks the registered KitChoice for the side's kit when the component is enabled and puts it on
 * the character's surface. Without a registered choice, or without a kit for the side, the model
 * keeps its present look.
 */
#include "shell/components/CharacterKitApplier.hpp"

#include "engine/log/Log.hpp"
#include "shell/seams/Pictures.hpp"

namespace Morwick::Shell {
namespace {
KitChoice choice;
}

void SetKitChoice(KitChoice value) { choice = std::move(value); }
const KitChoice& CurrentKitChoice() { return choice; }

void CharacterKitApplier::OnEnable() {
    if (!choice) {
        Engine::Log::Warning("UpcomingMatchPanel not found.");
        return;
    }
    if (const Database::KitEntry* kit = choice(isHomeTeam)) ApplyKitToCharacter(*kit);
}

void CharacterKitApplier::ApplyKitToCharacter(const Database::KitEntry& kit) {
    if (!characterRenderer || !characterRenderer->HasMaterial()) {
        Engine::Log::Error("CharacterKitApplier: the character's renderer has no material assigned.");
        return;
    }
    characterRenderer->ApplyKit(Picture(kit.PreviewTexture), kit.Color1);
    // Follows ApplyKit, as KitSurface requires. A kit without a pattern name passes null rather
    // than looking up an empty name.
    characterRenderer->ApplyPattern(kit.KitMaterial.empty() ? nullptr : Picture(kit.KitMaterial), kit);
    Engine::Log::Info("CharacterKitApplier: Kit applied using a new material instance.");
}

}  // namespace Morwick::Shell
