#include "shell/flow/ElidedText.hpp"

#include <string>
#include <vector>
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Morwick::Shell {

void ShowElided(Engine::Text& text, std::string_view value) {
    text.SetText(value);
    const float width = text.Rect().CanvasRect().Width();
    const Engine::Text::Style& style = text.GetStyle();
    // A shrinking text fits at its least size what is this much wider at its own.
    const float least =
        style.overflow == Engine::Text::Overflow::Shrink && style.size > 0.0f ? style.minSize / style.size : 1.0f;
    const auto fits = [&] { return text.PreferredSize().x * least <= width; };
    if (width <= 0.0f || fits()) return;

    // Where each character starts, so a cut never splits one.
    std::vector<size_t> starts;
    for (size_t i = 0; i < value.size(); ++i) {
        if ((static_cast<unsigned char>(value[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    size_t low = 0, high = starts.size();  // `low` characters always fit with the ellipsis; `high` do not.
    std::string shown;
    while (high - low > 1) {
        const size_t middle = (low + high) / 2;
        shown.assign(value.substr(0, starts[middle]));
        shown += "\u2026";
        text.SetText(shown);
        (fits() ? low : high) = middle;
    }
    shown.assign(value.substr(0, low < starts.size() ? starts[low] : value.size()));
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    shown += "\u2026";
    text.SetText(shown);
}

}  // namespace Morwick::Shell
