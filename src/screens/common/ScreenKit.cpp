/*
 * Builds the shared nodes of the match screens and wires panels to them. `Root` makes an inactive
 * object with a "View" child; `Wire` finds that child and gives the panel its fades, sounds and
 * optional snap layer, so `Root` has to come first. The cards, crests, swatches and labels are
 * separate nodes for the caller to place. Child names act as links: `View` and `SetKit` find their
 * parts by the names given when these were built.
 */
#include "screens/common/ScreenKit.hpp"

#include <algorithm>
#include <cctype>

#include "engine/assets/Assets.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "screens/common/TeamLogoMaterial.hpp"
#include "widgets/gamepad/SnapLayer.hpp"
#include "widgets/theme/Theme.hpp"

namespace Morwick::UI::ScreenKit {
namespace Ui = Engine::Ui;
using Engine::Align;
using Engine::Color;

namespace {

std::shared_ptr<Engine::Texture> Mutable(std::shared_ptr<const Engine::Texture> texture) {
    // Images take a mutable texture but never change it; assets are shared as const.
    return std::const_pointer_cast<Engine::Texture>(std::move(texture));
}

}  // namespace

Animators::UIAnimation Fade(Engine::CanvasGroup& group, float target) {
    Animators::UIAnimation fade;
    // The target decides the name: 1.0 is an appearance, 0.0 a disappearance, and exactly 0.5
    // still counts as a disappearance.
    fade.Name = target > 0.5f ? "AppearAnimation" : "DisappearAnimation";
    fade.PlayAlphaAnimation = true;
    fade.CanvasGroup = Engine::Ref<Engine::CanvasGroup>(&group);
    // Speed is the inverse of the fade time: 0.25 seconds gives 4 per second, enough to cover the
    // full range from 0 to 1 in that time.
    fade.AlphaSpeed = 1.0f / Theme::Sizes().fadeSeconds;
    fade.TargetAlpha = target;
    return fade;
}

Ui::Node Root(const Ui::Node& parent, std::string name) {
    Ui::Node root = Ui::Box(std::move(name)).Stretch();
    Ui::Node(parent).Add(root);
    root.Add(Ui::Box("View").Stretch().Group(1.0f));
    root.Object().SetActive(false);
    return root;
}

Ui::Node View(const Ui::Node& root) {
    // `root` must come from `Root`, as the result is used without a null check. Renaming the child
    // in one place only would break this lookup.
    Engine::Transform* child = root.Object().GetTransform().Find("View");
    return Ui::Node(child->Owner());
}

void Wire(Panel& panel, const Ui::Node& root, std::optional<uint8_t> snapLayer) {
    Ui::Node view = View(root);
    auto& group = view.Get<Engine::CanvasGroup>();
    panel.canvasGroup = Engine::Ref<Engine::CanvasGroup>(&group);
    panel.appearAnimation = {Fade(group, 1.0f)};
    panel.disappearAnimation = {Fade(group, 0.0f)};
    panel.appearSoundId = "PANEL_APPEAR";
    panel.disappearSoundId = "PANEL_DISAPPEAR";
    // The test is for a layer being given, not for its value, so layer 0 still adds a snap layer.
    if (snapLayer) root.Object().AddComponent<GamepadInput::SnapLayer>().layer = *snapLayer;
    // Only the view is switched off, so the root can be activated and its panel run while nothing
    // shows yet.
    view.Object().SetActive(false);
}

Ui::Node Card(std::string name, bool deep) {
    const Color color = deep ? Theme::Colors().navyDeep : Theme::Colors().navy;
    Ui::Node card = Ui::Box(std::move(name));
    // Without the theme's panel piece the card falls back to a flat fill in the same colour.
    if (auto piece = Theme::Piece("panel")) {
        card.Sliced(Mutable(piece), Theme::PieceBorder("panel"), color);
        card.Get<Engine::Image>().SetBorderScale(0.5f);  // The pieces are drawn at twice the point size.
    } else {
        card.Background(color);
    }
    return card;
}

Ui::Node Strip(std::string name, Color color) { return Ui::Box(std::move(name)).Background(color); }

Ui::Node Crest(const Database::TeamEntry* team, float size) {
    Ui::Node crest = Ui::Box("Crest").Size(size, size).Prefer(size, size).Flexible(0, 0);
    crest.Background(Color(1.0f));
    crest.Get<Engine::Image>().SetPreserveAspect(true);
    SetCrest(crest.Get<Engine::Image>(), team);
    return crest;
}

void SetCrest(Engine::Image& image, const Database::TeamEntry* team) {
    // A null team and a team without a logo end the same way, as the navy well drawn by
    // `ApplyLogo`.
    Graphics::ApplyLogo(image, team ? team->TeamLogo : nullptr);
}

Ui::Node KitSwatch(float width, float height) {
    Ui::Node swatch = Ui::Box("Kit").Size(width, height).Prefer(width, height).Flexible(0, 0);
    // Anchors are fractions of the swatch: the body fills the lower 78%, while the sleeves reach
    // 18% past each side. A swatch 100 wide therefore spans -18 to 118, and neighbours need that
    // room.
    swatch.Add(Strip("Color1", Color(1.0f)).Stretch().Anchor({0.0f, 0.0f}, {0.5f, 0.78f}));
    swatch.Add(Strip("Color2", Color(1.0f)).Stretch().Anchor({0.5f, 0.0f}, {1.0f, 0.78f}));
    // Shoulders and sleeves, then a collar notch: it reads as a shirt at a glance.
    swatch.Add(Strip("Color1", Color(1.0f)).Stretch().Anchor({-0.18f, 0.56f}, {0.5f, 1.0f}).Name("Sleeve1"));
    swatch.Add(Strip("Color2", Color(1.0f)).Stretch().Anchor({0.5f, 0.56f}, {1.18f, 1.0f}).Name("Sleeve2"));
    swatch.Add(Strip("Collar", Theme::Colors().navy).Stretch().Anchor({0.36f, 0.84f}, {0.64f, 1.0f}));
    return swatch;
}

void SetKit(Engine::GameObject& swatch, const Database::KitEntry* kit) {
    Engine::Transform& t = swatch.GetTransform();
    const Color one = kit ? kit->Color1 : Theme::Colors().navyLight;
    const Color two = kit ? kit->Color2 : Theme::Colors().navyLight;
    // Only direct children with these four names are recoloured; the collar matches none and keeps
    // its navy. A null kit paints both halves in the same light navy.
    for (Engine::Transform* part : t.Children()) {
        const std::string& name = part->Owner().Name();
        if (name == "Color1" || name == "Sleeve1") part->Owner().GetComponent<Engine::Image>()->SetColor(one);
        if (name == "Color2" || name == "Sleeve2") part->Owner().GetComponent<Engine::Image>()->SetColor(two);
    }
}

float RatingFill(int overall) {
    // Integer division makes the bar move in steps of three points: 71 gives step 3 and a fill of
    // 0.51, while 84 and above give step 8 and 1.01. The clamp keeps the step within 0 to 8.
    const int step = (std::clamp(overall, 60, 84) - 60) / 3;
    return static_cast<float>(step) * 0.1f + 0.21f;
}

Ui::Node Label(std::string_view text, float size, bool bold) {
    Ui::Node label = Ui::Text(text, size);
    if (bold) label.Bold();
    label.Overflow(Engine::Text::Overflow::Shrink);
    return label;
}

std::string Capitals(std::string_view text) {
    std::string upper(text);
    // Works byte by byte, through unsigned char because `std::toupper` is undefined for most
    // negative values. In the default C locale only a to z change, so accented letters in UTF-8
    // stay as they are.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

}  // namespace Morwick::UI::ScreenKit
