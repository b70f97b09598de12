/*
 * Puts the current match's home or away kit on one model. The setters and OnEnable dress it at
 * once, while Update polls the shared match details and dresses it again only when teams or kit
 * selections differ from those last remembered.
 */
#include "match/players/StandalonePlayerKit.hpp"

#include "engine/render/Material.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "match/graphics/InGameKitMaterial.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/records/MatchDetails.hpp"

namespace Morwick::MatchEngine::Players {

void StandalonePlayerKit::ApplyKit() {
    Engine::SkinnedMeshRenderer* model = playerModel.Get();
    const MatchDetails* details = MatchManager::CurrentMatchDetails.get();
    // The model, manager or details may be absent, for instance outside a match; the component
    // then simply leaves the model alone.
    if (!model || !MatchManager::Current() || !details) return;
    const Database::TeamPtr& team = isHomeTeam ? details->homeTeam : details->awayTeam;
    if (!team) return;
    const Database::KitPtr& kit = isHomeTeam ? details->HomeKit() : details->AwayKit();
    const auto* materials = Graphics::InGameKitMaterial::Current();
    if (!kit || !materials) return;
    if (auto material = materials->GetMaterial(kit->KitMaterial, kit->Color1, kit->Color2))
        model->SetMaterial(std::move(material));
}

void StandalonePlayerKit::SetTeamType(bool isHome) {
    isHomeTeam = isHome;
    ApplyKit();
}

void StandalonePlayerKit::SetPlayerModel(Engine::SkinnedMeshRenderer* model) {
    playerModel = Engine::Ref<Engine::SkinnedMeshRenderer>(model);
    ApplyKit();
}

void StandalonePlayerKit::OnEnable() { ApplyKit(); }

// Compares the four fields that decide the kit, not the pointers, so a new details object with the
// same teams and selections causes no work.
bool StandalonePlayerKit::Differs(const MatchDetails& details) const {
    const MatchDetails* last = lastMatchDetails.get();
    return !last || last->homeTeam != details.homeTeam || last->awayTeam != details.awayTeam ||
           last->homeKitSelection != details.homeKitSelection || last->awayKitSelection != details.awayKitSelection;
}

void StandalonePlayerKit::Update() {
    const std::shared_ptr<const MatchDetails>& details = MatchManager::CurrentMatchDetails;
    if (!details || !Differs(*details)) return;
    // Sharing ownership keeps the remembered details alive for the next comparison even after the
    // manager has moved on to another match.
    lastMatchDetails = details;
    ApplyKit();
}

}  // namespace Morwick::MatchEngine::Players
