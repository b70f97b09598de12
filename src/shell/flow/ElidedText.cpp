#include "shell/flow/ElidedText.hpp"

#include <algorithm>
#include <string>
#include <vector>
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Morwick::Shell {
namespace {

/// The longest start of `value` that, with an ellipsis, fits `width` as `text` lays it out now.
std::string Cut(Engine::Text& text, std::string_view value, float width) {
    const auto fits = [&](const std::string& shown) {
        text.SetText(shown);
        return text.PreferredSize().x <= width;
    };
    // Where each character starts, so a cut never splits one.
    std::vector<size_t> starts;
    for (size_t i = 0; i < value.size(); ++i) {
        if ((static_cast<unsigned char>(value[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    const auto shorten = [&](size_t characters) {
        std::string shown(value.substr(0, characters < starts.size() ? starts[characters] : value.size()));
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        return shown + "\u2026";
    };
    size_t low = 0, high = starts.size();  // `low` characters fit with the ellipsis (or none do); `high` do not.
    while (high - low > 1) {
        const size_t middle = (low + high) / 2;
        (fits(shorten(middle)) ? low : high) = middle;
    }
    return shorten(low);
}

}  // namespace

void ShowElided(Engine::Text& text, std::string_view value) {
    text.SetText(value);
    const float width = text.Rect().CanvasRect().Width();
    if (width <= 0.0f) return;
    // Measured at the least size it may shrink to, in whole pixels as it is drawn.
    const float size = text.GetStyle().size;
    if (text.GetStyle().overflow == Engine::Text::Overflow::Shrink)
        text.SetSize(std::min(size, text.GetStyle().minSize));
    const std::string shown = text.PreferredSize().x <= width ? std::string(value) : Cut(text, value, width);
    text.SetSize(size);
    text.SetText(shown);
}

}  // namespace Morwick::Shell
