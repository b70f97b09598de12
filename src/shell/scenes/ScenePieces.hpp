#pragma once
// What every shell screen is made of: the theme, the player input, a full-screen picture and the loading
// panel that covers the screen and takes every press while a scene loads.
#include <string_view>
#include "engine/ui/Builder.hpp"

namespace Morwick::Shell::Pieces {

/// The one theme of every screen (the widgets' theme); safe to call again.
void ApplyTheme();
/// The scene's player input, so gamepads and keys reach the "UI" actions.
void AddPlayerInput();
/// A screen canvas with the theme's background picture behind everything.
Engine::Ui::Node ScreenCanvas(std::string name, int sortOrder = 0);
/// The loading cover, inactive until a mode is chosen: a title, a filling bar over `fillSeconds`.
Engine::Ui::Node LoadingPanel(const Engine::Ui::Node& canvas, float fillSeconds);
/// A picture node, or a plain block of `fallback` colour while pictures cannot be read.
Engine::Ui::Node Picture(std::string_view resourcePath, Engine::Color fallback);
/// The space the top banner keeps, in points.
inline constexpr float kBannerRoom = 54.0f;

}  // namespace Morwick::Shell::Pieces
