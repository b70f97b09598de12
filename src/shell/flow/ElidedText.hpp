#pragma once
// A line of text that may be far too long for its box, such as a player's name.
#include <string_view>

namespace Engine {
class Text;
}

namespace Morwick::Shell {

/// Shows `value` on `text`, cut short with an ellipsis where it would not fit one line of the text's
/// rectangle even at the least size its overflow allows. Only the shown text is cut; run when the value
/// changes, not every frame.
void ShowElided(Engine::Text& text, std::string_view value);

}  // namespace Morwick::Shell
