#pragma once
// The game's controls in the theme, made with the screen builder: what screens compose their pages from, so
// every page shares one look and every control works with touch, mouse and the gamepad cursor alike.
//
//     Themed::Apply();                                   // once, before building
//     auto page = Themed::Page(canvas, "Settings");      // a panel with its fades and a snap layer
//     page.content.Add(Themed::Button("PLAY", onPlay))
//                 .Add(Themed::OptionRow("LEVEL", {"Amateur", "Pro"}, 0, onLevel));
//
// Every control is at least 44 points high. Hover brightens, a press tints toward the accent, focus (the
// gamepad cursor) draws an accent frame.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Builder.hpp"

namespace Morwick::UI {

class Panel;
class Selector;
namespace Utilities {
class ImageFiller;
}
namespace Navigation {
class NavigationManager;
}
namespace GamepadInput {
class SnapLayer;
}

namespace Themed {

/// A panel made by `Page`: the node of its object, where its content goes, and its parts.
struct PageParts {
    Engine::Ui::Node root;     ///< The panel's object (stays active while hidden).
    Engine::Ui::Node content;  ///< The visible navy card; add controls here.
    Panel* panel = nullptr;
    GamepadInput::SnapLayer* layer = nullptr;
};

/// A hidden panel filling `parent`, its card centred at `size` points, fading in and out in a fifth of a
/// second, registering its controls with the snap cursor on `layer`.
PageParts Page(const Engine::Ui::Node& parent, std::string name, Engine::Vector2 size, uint8_t layer = 1);
/// A rounded button with a bold label; snappable and heard by the interface sounds.
Engine::Ui::Node Button(std::string_view label, std::function<void()> onClick = {});
/// The accented call to action of a page.
Engine::Ui::Node PrimaryButton(std::string_view label, std::function<void()> onClick = {});
/// "<  LABEL over value  >": a wrap-around choice; `onChanged` hears the new index. The value is the text
/// object named "Value".
Engine::Ui::Node OptionRow(std::string_view label, std::vector<std::string> options, int selected,
                           std::function<void(int)> onChanged = {});
/// A rating or statistic bar of `value` 0..1 with its caption and number.
Engine::Ui::Node FillBar(std::string_view label, float value);
/// A row of tabs; the active one is underlined in the accent.
Engine::Ui::Node Tabs(const std::vector<std::string>& labels, int selected, std::function<void(int)> onChanged = {});
/// The gamepad cursor's frame on its own top canvas, handed to the current snap manager when there is one.
Engine::Ui::Node SnapCursor();

}  // namespace Themed
}  // namespace Morwick::UI
