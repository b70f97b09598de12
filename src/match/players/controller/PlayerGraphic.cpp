/*
 * Dresses one body by writing colours and textures into its kit material and switching hair
 * objects on and off. `SetPlayer` runs the whole sequence: it puts on the kit, shares the
 * resulting material with the lighter bodies, colours it, applies the clash rule, prints the back,
 * then picks the hair and sets the build. The later setters for gloves and kit floats write to the
 * same material, so they belong after dressing. Colour tables and scene references that are absent
 * are passed over, leaving that part as it was.
 */
#include "match/players/controller/PlayerGraphic.hpp"

#include <string>

#include "core/database/KitColors.hpp"
#include "core/database/PlayerEntry.hpp"
#include "core/database/TeamEntry.hpp"
#include "core/graphics/TextCreator.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "match/graphics/ColorLists.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/players/controller/PlayerWeight.hpp"

namespace Morwick::MatchEngine::Players::PlayerController {

using Engine::Color;
using TextCreator = Morwick::Graphics::RenderTextureCreators::TextCreator;

namespace {

constexpr float NumberSize = 3.0f;
constexpr float NameSize = 0.75f;

// A side without a kit gives a default `Shirt`, so the clash rule still gets a full set of shirts.
Shirt OutfieldShirt(const Database::KitPtr& kit) { return kit ? Shirt{kit->Color1, kit->Color2} : Shirt{}; }
Shirt KeeperShirt(const Database::KitPtr& kit) { return kit ? Shirt{kit->GKColor1, kit->GKColor2} : Shirt{}; }

// Uses the current text creator and creates one only when there is none.
TextCreator& Printer() {
    if (TextCreator* creator = TextCreator::Current()) return *creator;
    return TextCreator::Create();
}

}  // namespace

// Averages the two colours first, then weighs the channels by perceived brightness. Black with
// white averages to 0.5 and gets white print; yellow (1, 1, 0) on both gives 0.886 and gets black.
Color PlayerGraphic::PrintColor(Color first, Color second) {
    const Color mean = (first + second) * 0.5f;
    const float luminance = 0.299f * mean.r + 0.587f * mean.g + 0.114f * mean.b;
    // A hair over 0.6, so a kit of exactly 0.6 is not tipped to black by rounding.
    return luminance > 0.6f + 1e-5f ? Color(0.0f, 0.0f, 0.0f, 1.0f) : Color(1.0f, 1.0f, 1.0f, 1.0f);
}

std::optional<MatchShirts> PlayerGraphic::CurrentMatchShirts(const Shirt& referee) {
    const auto& details = MatchManager::CurrentMatchDetails;
    // Both teams must be set as well, since the kits of both sides are read below.
    if (!details || !details->homeTeam || !details->awayTeam) return std::nullopt;
    MatchShirts worn{OutfieldShirt(details->HomeKit()), OutfieldShirt(details->AwayKit()),
                     KeeperShirt(details->HomeKit()), KeeperShirt(details->AwayKit()), referee};
    // Stays empty when no kit colour table is loaded; the rule is then resolved with no palette
    // colours.
    std::vector<Color> palette;
    if (const auto* colours = Database::KitColors::Current()) {
        palette.reserve(colours->colours.size());
        for (const auto& [name, colour] : colours->colours) palette.push_back(colour);
    }
    return ShirtClash::ResolveMatch(worn, palette);
}

void PlayerGraphic::SetPlayer(int playerNumber, std::shared_ptr<Engine::Material> kitMaterial,
                              const Database::PlayerEntry& player, ShirtRole role) {
    if (!mainRenderer) return;
    Engine::Log::Debug("SetPlayer {0}", kitMaterial ? kitMaterial->Name() : std::string("(none)"));
    // Comes before `GetMaterial`, so that the body's own material is made from the new kit.
    // Without a given kit the body keeps what it wears.
    if (kitMaterial) mainRenderer->SetSharedMaterial(std::move(kitMaterial));
    Engine::Material& material = mainRenderer->GetMaterial();
    // Handed over after the body has its own material, so the colours written below show on the
    // lighter bodies too.
    for (const auto& lod : lodRenderers) {
        if (lod) lod->SetMaterial(mainRenderer->SharedMaterial());
    }

    if (const auto* boots = Graphics::BootColors::Current())
        material.SetColor(BOOT_COLOR_MATERIAL_PROPERTY, boots->GetColor(player.BootColor));
    if (const auto* socks = Graphics::SockAccessoryColors::Current())
        material.SetColor(SOCK_ACCESSORIES_COLOR__MATERIAL_PROPERTY, socks->GetColor(player.SockAccessoryColor));
    if (const auto* skins = Graphics::SkinColors::Current())
        material.SetColor(SKIN_COLOR_MATERIAL_PROPERTY, skins->GetColor(player.SkinColor));

    // Must run before `PrintBack`, which picks its ink from the shirt colours found in the
    // material.
    ApplyShirtRule(material, role);
    if (playerNumber > 0) PrintBack(material, playerNumber, player);

    const auto* hairColours = Graphics::PlayerHairColors::Current();
    const auto hairColour = [hairColours](Data::HairColors colour) {
        // Dark brown stands in when no hair colour table is loaded.
        return hairColours ? hairColours->GetColor(colour) : Color(0.12f, 0.08f, 0.05f, 1.0f);
    };
    ShowOne(hairRenderers, static_cast<int>(player.HairStyles), hairColour(player.HairColor));
    ShowOne(facialHairRenderers, static_cast<int>(player.FacialHairStyles), hairColour(player.FacialHairColor));

    if (playerWeight) {
        // Written as the build figure always was: it comes out as the height over 100 cm.
        const auto height = static_cast<float>(player.height);
        const auto weight = static_cast<float>(player.weight);
        playerWeight->SetWeight(weight != 0.0f ? (height - 100.0f) / weight * weight : height - 100.0f);
    }
}

// Outfield shirts are never changed here; keepers and referees take the resolved colours. The
// officials' shirt enters the rule as the colours already in the material, so a referee's material
// must carry them beforehand. Without a current match the colours stay as they are.
void PlayerGraphic::ApplyShirtRule(Engine::Material& material, ShirtRole role) {
    if (role == ShirtRole::Outfield) return;
    const Shirt own{material.GetColor(FIRST_COLOR), material.GetColor(SECOND_COLOR)};
    const auto shirts = CurrentMatchShirts(own);
    if (!shirts) return;
    const Shirt worn = role == ShirtRole::HomeKeeper   ? shirts->homeKeeper
                       : role == ShirtRole::AwayKeeper ? shirts->awayKeeper
                                                       : shirts->referee;
    material.SetColor(FIRST_COLOR, worn.first);
    material.SetColor(SECOND_COLOR, worn.second);
}

void PlayerGraphic::PrintBack(Engine::Material& material, int playerNumber, const Database::PlayerEntry& player) {
    Engine::Log::Debug("Player number: {0}", playerNumber);
    // One ink serves both number and name, so they always match on the same shirt.
    const Color ink = PrintColor(material.GetColor(FIRST_COLOR), material.GetColor(SECOND_COLOR));
    TextCreator& printer = Printer();
    material.SetTexture(PLAYER_NUMBER_RENDER_TEXTURE, printer.Render(std::to_string(playerNumber), ink, NumberSize));
    material.SetTexture(PLAYER_NAME_RENDER_TEXTURE, printer.Render(player.RecordName, ink, NameSize));
}

// Styles count from 1 while the list counts from 0: style 3 shows `sets[2]`, and 0 means none.
// Hiding all sets first lets a body be dressed again without keeping its old hair.
void PlayerGraphic::ShowOne(const std::vector<Engine::Ref<Engine::GameObject>>& sets, int style, Color colour) {
    for (const auto& set : sets) {
        if (set) set->SetActive(false);
    }
    // Checked after the hiding, so a style with no set, or past the end of the list, leaves the
    // head bare.
    if (style <= 0 || static_cast<size_t>(style) > sets.size() || !sets[static_cast<size_t>(style) - 1]) return;
    Engine::GameObject& shown = *sets[static_cast<size_t>(style) - 1];
    shown.SetActive(true);
    std::vector<Engine::Renderer*> renderers;
    shown.GetComponentsInChildren(renderers, true);
    // The colour goes to each renderer found under the shown set, so a style built from several
    // pieces gets one colour.
    for (Engine::Renderer* renderer : renderers) renderer->GetMaterial().SetColor(HAIR_COLOR_MATERIAL_PROPERTY, colour);
}

void PlayerGraphic::SetGKGloves(bool value) {
    if (!mainRenderer) return;
    Engine::Log::Debug("[PlayerRenderer] SetGKGloves: _GKGlovesColor {0}", value);
    Engine::Material& material = mainRenderer->GetMaterial();
    // Reads the colour back and changes only its alpha, so hiding the gloves does not lose their
    // tint.
    Color gloves = material.GetColor(GK_GLOVES_COLOR_MATERIAL_PROPERTY);
    gloves.a = value ? 1.0f : 0.0f;
    material.SetColor(GK_GLOVES_COLOR_MATERIAL_PROPERTY, gloves);
}

void PlayerGraphic::SetRefereeFlag(bool value) {
    if (refereeFlag) refereeFlag->SetActive(value);
}

void PlayerGraphic::SetKitFloat(const char* property, float value) {
    // `PlayerBodyAnimator::SetFloat` comes here with each new running speed, so this may run every
    // frame.
    if (mainRenderer) mainRenderer->GetMaterial().SetFloat(property, value);
}

}  // namespace Morwick::MatchEngine::Players::PlayerController
