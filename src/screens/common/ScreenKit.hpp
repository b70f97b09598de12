#pragma once
// The pieces every match-mode screen is built from, in the one broadcast look: a hidden panel of a given
// type on its own object, navy cards, kit swatches, crests and rating bars.
//
//     Ui::Node root = ScreenKit::Root(canvas, "Pause");
//     auto& pause = ScreenKit::MakePanel<MatchPausePanel>(root, 2);   // hidden, fades, snap layer 2
//     ScreenKit::View(root).Add(ScreenKit::Card("Card").Anchor(Align::Center).Size(420, 300));
//     ...wire pause's fields...
//     root.Object().SetActive(true);
//
// The root stays inactive while it is wired, so the panel wakes with its fields set.
#include <optional>
#include <string>
#include <string_view>

#include "core/database/KitEntry.hpp"
#include "core/database/TeamEntry.hpp"
#include "core/ui/UIAnimation.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/Image.hpp"
#include "widgets/panels/Panel.hpp"

namespace Morwick::UI::ScreenKit {

/// A full-screen object under `parent`, left inactive for wiring; holds the panel and a "View" child.
Engine::Ui::Node Root(const Engine::Ui::Node& parent, std::string name);
/// The child that the panel shows and hides.
Engine::Ui::Node View(const Engine::Ui::Node& root);
/// Gives `panel` its canvas group, fades, sounds and (with a layer) a snap layer.
void Wire(Panel& panel, const Engine::Ui::Node& root, std::optional<uint8_t> snapLayer);

template <class P>
P& MakePanel(const Engine::Ui::Node& root, std::optional<uint8_t> snapLayer = std::nullopt) {
    auto& panel = root.Object().AddComponent<P>();
    Wire(panel, root, snapLayer);
    return panel;
}

/// A fade of `group` to `target` opacity in the theme's time.
Animators::UIAnimation Fade(Engine::CanvasGroup& group, float target);
/// A rounded navy card.
Engine::Ui::Node Card(std::string name, bool deep = false);
/// A flat strip in a colour (kit bars, the accent rule under headings).
Engine::Ui::Node Strip(std::string name, Engine::Color color);
/// A square crest picture of the team (or a navy well without one).
Engine::Ui::Node Crest(const Database::TeamEntry* team, float size);
/// Sets a crest image made by `Crest` to another team.
void SetCrest(Engine::Image& crest, const Database::TeamEntry* team);
/// A shirt-shaped swatch: two halves in the kit's colours.
Engine::Ui::Node KitSwatch(float width, float height);
void SetKit(Engine::GameObject& swatch, const Database::KitEntry* kit);
/// The rating bar's fill for an overall rating: 0.21 up to 62, a tenth more per three points, full from 84.
float RatingFill(int overall);
/// A text with the style's bold face, shrunk to fit its box rather than clipped.
Engine::Ui::Node Label(std::string_view text, float size, bool bold = false);
/// Team names in capitals, as the broadcast graphics show them.
std::string Capitals(std::string_view text);

}  // namespace Morwick::UI::ScreenKit
