#pragma once
// Dresses the player model: the side's kit material, boots, sock accessories and skin from the player's
// record, his number and shirt name printed on the back, one hair style and one facial hair style or none,
// keeper gloves and the linesman's flag. The renderers and hair sets are set by the body template.
//
// The body's kit renderers share one material of their own once dressed: the kit material given is never
// changed, since every player of a side is handed the same one.
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "match/players/controller/ShirtClash.hpp"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Morwick::Database {
class PlayerEntry;
}

namespace Morwick::MatchEngine::Players::PlayerController {

class PlayerWeight;

/// Which shirt of the match a body wears, for the clash rule.
enum class ShirtRole { Outfield, HomeKeeper, AwayKeeper, Referee };

class PlayerGraphic : public Engine::Component {
public:
    static constexpr const char* BOOT_COLOR_MATERIAL_PROPERTY = "_BootColor";
    static constexpr const char* SOCK_ACCESSORIES_COLOR__MATERIAL_PROPERTY = "_SockAccessoriesColor";
    static constexpr const char* GK_GLOVES_COLOR_MATERIAL_PROPERTY = "_GKGlovesColor";
    static constexpr const char* HAIR_COLOR_MATERIAL_PROPERTY = "_Color";
    static constexpr const char* SKIN_COLOR_MATERIAL_PROPERTY = "_SkinColor";
    static constexpr const char* FAKE_CLOTH_POWER = "_FakeClothPower";
    static constexpr const char* PLAYER_NAME_RENDER_TEXTURE = "_PlayerNameRenderTexture";
    static constexpr const char* PLAYER_NUMBER_RENDER_TEXTURE = "_PlayerNumberRenderTexture";
    static constexpr const char* FIRST_COLOR = "_FirstColor";
    static constexpr const char* SECOND_COLOR = "_SecondColor";

    // Scene data, set by the body template.
    Engine::Ref<PlayerWeight> playerWeight;
    std::vector<Engine::Ref<Engine::GameObject>> hairRenderers;        ///< One per hair style, hidden at first.
    std::vector<Engine::Ref<Engine::GameObject>> facialHairRenderers;  ///< One per facial hair style.
    Engine::Ref<Engine::Renderer> mainRenderer;                        ///< The body, carrying the kit.
    std::vector<Engine::Ref<Engine::Renderer>> lodRenderers;           ///< Lighter bodies sharing its material.
    Engine::Ref<Engine::GameObject> refereeFlag;

    /// Dresses the body for `player`. A shirt number of 0 or less prints nothing and keeps the material's
    /// prints. A keeper's or referee's shirt may be changed by the clash rule against the current match.
    void SetPlayer(int playerNumber, std::shared_ptr<Engine::Material> kitMaterial, const Database::PlayerEntry& player,
                   ShirtRole role = ShirtRole::Outfield);
    /// Gloves show (alpha 1) for a keeper and hide (alpha 0) otherwise; their colour stays.
    void SetGKGloves(bool value);
    void SetRefereeFlag(bool value);
    /// Sets a float of the kit material, which the lighter bodies share.
    void SetKitFloat(const char* property, float value);

    /// The print colour on a kit: black when the mean of its colours is brighter than 0.6, else white.
    static Engine::Color PrintColor(Engine::Color first, Engine::Color second);
    /// The shirts of the current match as the clash rule leaves them, with `referee` as the officials'.
    /// None without a current match.
    static std::optional<MatchShirts> CurrentMatchShirts(const Shirt& referee);

private:
    void ShowOne(const std::vector<Engine::Ref<Engine::GameObject>>& sets, int style, Engine::Color colour);
    void ApplyShirtRule(Engine::Material& material, ShirtRole role);
    void PrintBack(Engine::Material& material, int playerNumber, const Database::PlayerEntry& player);
};

}  // namespace Morwick::MatchEngine::Players::PlayerController
