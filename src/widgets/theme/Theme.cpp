#include "widgets/theme/Theme.hpp"

#include <string>

#include "engine/assets/Assets.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/Font.hpp"

namespace Morwick::UI {

namespace {
// The same values as art/pictures/canvas.py, which the art scripts tint the pieces with.
ThemeColors MakeColors() {
    using Engine::Ui::Hex;
    return {Hex(0x0e1e3d), Hex(0x08132a), Hex(0x1e3460), Hex(0xffffff), Hex(0xffc629), Hex(0x9aa6bf)};
}

// Border widths of the sliced pieces, as art/pictures/ui.py draws them.
float SliceOf(std::string_view name) {
    if (name == "panel" || name == "panel_outline") return 16.0f;
    if (name == "button") return 26.0f;
    if (name == "pill") return 32.0f;
    if (name == "square") return 4.0f;
    return 0.0f;
}
}  // namespace

const ThemeColors& Theme::Colors() {
    static const ThemeColors colors = MakeColors();
    return colors;
}

const ThemeSizes& Theme::Sizes() {
    static const ThemeSizes sizes;
    return sizes;
}

std::shared_ptr<const Engine::Font> Theme::Font() {
    // The engine's faces: Roboto Condensed from the assets, with the faces for the scripts it lacks.
    return Engine::Font::Default();
}

std::shared_ptr<const Engine::Font> Theme::BoldFont() { return Engine::Font::DefaultBold(); }

std::shared_ptr<const Engine::Texture> Theme::Piece(std::string_view name) {
    return Engine::Assets::Load<Engine::Texture>("textures/ui/" + std::string(name));
}

Engine::Edges Theme::PieceBorder(std::string_view name) {
    const float slice = SliceOf(name);
    return {slice, slice, slice, slice};
}

void Theme::Apply() {
    const ThemeColors& c = Colors();
    const ThemeSizes& s = Sizes();
    Engine::Ui::Style& style = Engine::Ui::CurrentStyle();
    style.panel = Engine::Color(c.navy.r, c.navy.g, c.navy.b, 0.94f);
    style.control = c.navyDeep;
    style.accent = c.accent;
    style.highlight = c.navyLight;
    style.text = c.white;
    style.mutedText = c.mutedText;
    style.textSize = s.body;
    style.headingSize = s.heading;
    style.controlHeight = s.touchTarget;
    style.controlWidth = s.controlWidth;
    style.font = Font();
    style.bold = BoldFont();
}

}  // namespace Morwick::UI
