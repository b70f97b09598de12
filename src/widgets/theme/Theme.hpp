#pragma once
// The one look every screen shares: deep navy panels, white text, one bright accent, a bold condensed face
// for headings and numbers. Sizes are points at the reference phone layout (844 x 390, held sideways), where
// no text is under 11 points and no touch target under 44.
//
// `Theme::Apply()` makes it the interface toolkit's style, so whatever the screen builder makes wears it;
// screens read the colours and sizes below for what they draw themselves.
#include <memory>
#include <string_view>

#include "engine/math/Math.hpp"
#include "engine/ui/Rect.hpp"

namespace Engine {
class Font;
class Texture;
}  // namespace Engine

namespace Morwick::UI {

struct ThemeColors {
    Engine::Color navy;       ///< Panels.
    Engine::Color navyDeep;   ///< Backdrops, covers, the controls' wells.
    Engine::Color navyLight;  ///< Hovered controls, separators, inactive tabs.
    Engine::Color white;      ///< Text.
    Engine::Color accent;     ///< Focus, the active tab, fills, highlights. Used sparingly.
    Engine::Color mutedText;  ///< Hints and captions.
};

struct ThemeSizes {
    float minText = 11.0f;        ///< Points: the smallest text on a phone.
    float body = 16.0f;           ///< Points.
    float caption = 13.0f;        ///< Points.
    float heading = 28.0f;        ///< Points.
    float score = 40.0f;          ///< Points: scores and big numbers.
    float touchTarget = 44.0f;    ///< Points: the least a finger can hit.
    float controlWidth = 200.0f;  ///< Points.
    float spacing = 8.0f;         ///< Points between controls.
    float padding = 16.0f;        ///< Points inside panels.
    float cornerSlice = 16.0f;    ///< Texture pixels of the rounded panel's border.
    float cursorInset = 4.0f;     ///< Points the snap cursor's frame stands out around an element.
    float fadeSeconds = 0.2f;     ///< Length of a panel's fade.
};

class Theme {
public:
    static const ThemeColors& Colors();
    static const ThemeSizes& Sizes();

    /// Regular and bold Roboto Condensed from assets/fonts; the toolkit's default face when missing.
    static std::shared_ptr<const Engine::Font> Font();
    static std::shared_ptr<const Engine::Font> BoldFont();
    /// A sliced white piece of assets/textures/ui ("panel", "button", "pill"...) and its border in texture
    /// pixels; null and zero edges when missing.
    static std::shared_ptr<const Engine::Texture> Piece(std::string_view name);
    static Engine::Edges PieceBorder(std::string_view name);

    /// Makes this the style of everything the screen builder makes from now on.
    static void Apply();
};

}  // namespace Morwick::UI
