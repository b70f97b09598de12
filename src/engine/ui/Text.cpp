/*
 * Turns UTF-8 text into textured quads, one per visible glyph, plus eight outline copies of each
 * when an outline is set. Text is decoded to code points, broken into lines, placed in pixels and
 * stored in canvas units. Populate does this for drawing, while PreferredSize only measures; both
 * refill the same scratch code points and lines, so neither may count on what the other left
 * there. Setters go through Changed, which marks the graphic dirty and outdates the cached size.
 * Glyph images live in the font's atlas, whose version is remembered so that a changed atlas makes
 * the layout stale.
 */
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/Font.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

void Text::Decode(std::string_view utf8, std::vector<char32_t>& out) {
    out.clear();
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t size = utf8.size();
    for (size_t i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        // Number of continuation bytes after the lead; -1 marks a byte that cannot start a
        // sequence.
        int extra = 0;
        char32_t value = lead;
        if (lead >= 0xF0 && lead < 0xF8) {
            extra = 3;
            value = lead & 0x07;
        } else if (lead >= 0xE0) {
            extra = lead < 0xF0 ? 2 : -1;
            value = lead & 0x0F;
        } else if (lead >= 0xC2) {
            extra = 1;
            value = lead & 0x1F;
        } else if (lead >= 0x80) {
            // Stray continuation bytes, and 0xC0 and 0xC1, which could only spell ASCII in two
            // bytes.
            extra = -1;
        }
        // The whole sequence must lie inside the text before its bytes are read. E2 82 AC then
        // builds up as 2, 0x82 and finally 0x20AC.
        bool valid = extra >= 0 && i + static_cast<size_t>(extra) < size;
        for (int k = 1; valid && k <= extra; ++k) {
            if ((bytes[i + static_cast<size_t>(k)] & 0xC0) != 0x80)
                valid = false;
            else
                value = (value << 6) | (bytes[i + static_cast<size_t>(k)] & 0x3F);
        }
        if (!valid) {
            out.push_back(0xFFFD);
            // Moves on by one byte only, so a valid character right after a broken lead is still
            // read.
            ++i;
            continue;
        }
        out.push_back(value);
        i += static_cast<size_t>(extra) + 1;
    }
}

void Text::Changed() {
    ++revision_;
    SetDirty();
}

void Text::SetText(std::string_view utf8) {
    if (utf8 == text_) return;
    text_.assign(utf8);
    Changed();
}

void Text::SetStyle(const Style& style) {
    style_ = style;
    Changed();
}

void Text::SetSize(float points) {
    style_.size = points;
    Changed();
}

void Text::SetAlignment(Align alignment) {
    style_.alignment = alignment;
    Changed();
}

void Text::SetWrap(bool wrap) {
    style_.wrap = wrap;
    Changed();
}

void Text::SetOverflow(Overflow overflow) {
    style_.overflow = overflow;
    Changed();
}

void Text::SetOutline(Color color, float widthPoints) {
    style_.outlineColor = color;
    style_.outlineWidth = widthPoints;
    Changed();
}

void Text::SetFont(std::shared_ptr<const Font> font) {
    font_ = std::move(font);
    Changed();
}

const Font* Text::GetFont() const { return font_ ? font_.get() : Font::Default().get(); }

bool Text::Stale() const {
    const Font* font = GetFont();
    return font && font->AtlasVersion() != seenAtlas_;
}

float Text::CanvasScale() const {
    const Canvas* canvas = Rect().RootCanvas();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

// Greedy line breaking in pixels; a maxWidth of 0 breaks only at newlines. Each line is a
// half-open range of code points that leaves out the newline or space it broke at. With advances
// of 10, no kerning and a maxWidth of 45, "aa bb" overflows at the last b and becomes [0, 2) and
// [3, 5), both 20 wide.
void Text::BreakLines(const Font& font, int pixelSize, float maxWidth, std::vector<Line>& lines) const {
    lines.clear();
    const auto& cps = codepoints_;
    size_t begin = 0;
    float width = 0.0f;
    size_t lastSpace = SIZE_MAX;  // Index of the last space in this line, where it may break.
    float widthAtSpace = 0.0f;
    for (size_t i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        if (c == U'\n') {
            lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0.0f;
            lastSpace = SIZE_MAX;
            continue;
        }
        float advance = font.Advance(c, pixelSize);
        if (i > begin) advance += font.Kerning(cps[i - 1], c, pixelSize);
        // A space may run past the limit, as trailing ones are trimmed below. The i > begin test
        // keeps a glyph wider than the limit on its line instead of leaving an empty line before
        // it.
        if (maxWidth > 0.0f && c != U' ' && width + advance > maxWidth && i > begin) {
            if (lastSpace != SIZE_MAX) {
                lines.push_back({begin, lastSpace, widthAtSpace});
                begin = lastSpace + 1;
                lastSpace = SIZE_MAX;
                // Measure again what moved to the new line.
                width = 0.0f;
                for (size_t k = begin; k < i; ++k) width += font.Advance(cps[k], pixelSize);
                advance = font.Advance(c, pixelSize);
            } else {
                lines.push_back({begin, i, width});
                begin = i;
                width = 0.0f;
                // Now first on its line, so the kerning with the previous character is dropped.
                advance = font.Advance(c, pixelSize);
            }
        }
        if (c == U' ') {
            lastSpace = i;
            widthAtSpace = width;
        }
        width += advance;
    }
    // Added even for empty text, so there is always at least one line and size() - 1 in the
    // callers cannot wrap below zero.
    lines.push_back({begin, cps.size(), width});
    // Trailing spaces take no room when aligning.
    for (Line& line : lines) {
        while (line.end > line.begin && cps[line.end - 1] == U' ') {
            line.width -= font.Advance(U' ', pixelSize);
            --line.end;
        }
    }
}

Vector2 Text::PreferredSize(float maxWidth) const {
    const Font* font = GetFont();
    if (!font) return Vector2(0.0f);
    const float scale = CanvasScale();
    // Without wrapping the width has no effect; zeroing it lets all requests share one cached
    // answer.
    if (!style_.wrap) maxWidth = 0.0f;
    // Layouts ask every frame; the answer only changes with the text, the width asked about or the scale.
    if (preferred_.revision == revision_ && preferred_.maxWidth == maxWidth && preferred_.scale == scale)
        return preferred_.size;
    // Measures at the full style size, even when the overflow mode is Shrink.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style_.size * scale)));
    Decode(text_, codepoints_);
    BreakLines(*font, pixelSize, style_.wrap ? maxWidth * scale : 0.0f, lines_);
    float widest = 0.0f;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    const Font::Metrics metrics = font->GetMetrics(pixelSize);
    const float height = metrics.ascender + metrics.descender +
                         static_cast<float>(lines_.size() - 1) * metrics.lineHeight * style_.lineSpacing;
    // Rounded up in pixels, then turned back: 100.3 pixels at scale 2 gives 101, or 50.5 units.
    preferred_ = {revision_, maxWidth, scale, Vector2(std::ceil(widest), std::ceil(height)) / scale};
    return preferred_.size;
}

void Text::Populate(std::vector<UiQuad>& out, const UiRect& rect, float pixelsPerUnit) {
    placed_.clear();
    lineCount_ = 0;
    const Font* font = GetFont();
    if (!font) return;
    const float scale = pixelsPerUnit;
    const UiRect box{rect.min * scale, rect.max * scale};  // Pixels.
    Decode(text_, codepoints_);

    int pixelSize = std::max(1, static_cast<int>(std::lround(style_.size * scale)));
    const int smallest = std::max(1, static_cast<int>(std::lround(style_.minSize * scale)));
    Font::Metrics metrics;
    float blockHeight = 0.0f;
    // Shrink steps down one pixel at a time and breaks the lines again, as a smaller size may wrap
    // elsewhere. Size 16 with a floor of 11 at scale 2 goes from 32 down to 22 at most; the other
    // modes leave on the first pass.
    for (;;) {
        BreakLines(*font, pixelSize, style_.wrap ? box.Width() : 0.0f, lines_);
        metrics = font->GetMetrics(pixelSize);
        blockHeight = metrics.ascender + metrics.descender +
                      static_cast<float>(lines_.size() - 1) * metrics.lineHeight * style_.lineSpacing;
        if (style_.overflow != Overflow::Shrink || pixelSize <= smallest) break;
        float widest = 0.0f;
        for (const Line& line : lines_) widest = std::max(widest, line.width);
        if (blockHeight <= box.Height() + 0.5f && widest <= box.Width() + 0.5f) break;
        --pixelSize;
    }
    pixelSize_ = pixelSize;
    const float lineStep = metrics.lineHeight * style_.lineSpacing;
    size_t shown = lines_.size();
    if (style_.overflow == Overflow::Truncate) {
        // Room left for further lines once the first is in. With a height of 50, ascender 12,
        // descender 4 and step 20, 34 is left: one more line, so two are shown. The small addend
        // keeps an exact fit from being rounded down.
        const float room = box.Height() - metrics.ascender - metrics.descender;
        shown =
            std::clamp<size_t>(room < 0.0f ? 1 : static_cast<size_t>(room / lineStep + 1e-3f) + 1, 1, lines_.size());
        blockHeight = metrics.ascender + metrics.descender + static_cast<float>(shown - 1) * lineStep;
    }
    lineCount_ = static_cast<int>(shown);

    const float alignY = AlignY(style_.alignment), alignX = AlignX(style_.alignment);
    // y grows upward. An alignY of 1 puts the block at the top of the box, 0 at the bottom.
    const float top = box.max.y - (box.Height() - blockHeight) * (1.0f - alignY);
    const float atlas = static_cast<float>(font->AtlasSize());
    const Color fill = FinalColor();
    const bool outline = style_.outlineColor.a > 0.0f && style_.outlineWidth > 0.0f;
    const float outlinePixels = std::max(1.0f, std::round(style_.outlineWidth * scale));
    Color outlineColor = style_.outlineColor;
    // The outline fades together with the text.
    outlineColor.a *= fill.a;

    for (size_t l = 0; l < shown; ++l) {
        const Line& line = lines_[l];
        const float baseline = std::round(top - metrics.ascender - static_cast<float>(l) * lineStep);
        float pen = std::round(box.min.x + (box.Width() - line.width) * alignX);
        for (size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = codepoints_[i];
            if (i > line.begin) pen += font->Kerning(codepoints_[i - 1], c, pixelSize);
            const Font::Glyph& glyph = font->GetGlyph(c, pixelSize);
            if (glyph.width > 0) {
                // Only the drawn position is rounded; pen itself is not, so rounding errors do not
                // add up along the line.
                const float x = std::round(pen) + static_cast<float>(glyph.bearingX);
                const float y = baseline + static_cast<float>(glyph.bearingY);
                const UiRect pixels{{x, y - static_cast<float>(glyph.height)},
                                    {x + static_cast<float>(glyph.width), y}};
                placed_.push_back({c, {pixels.min / scale, pixels.max / scale}, static_cast<int>(l)});
            }
            pen += glyph.advance;
        }
        // Written for every line, so the last one shown wins.
        caret_ = {{pen / scale, (baseline - metrics.descender) / scale},
                  {pen / scale, (baseline + metrics.ascender) / scale}};
    }
    if (lines_.empty() || shown == 0) caret_ = {rect.min, rect.min};

    const Texture* texture = font->AtlasTexture();  // Uploads the glyphs just rendered.
    seenAtlas_ = font->AtlasVersion();
    const auto emit = [&](const Placed& placed, Vector2 offset, Color color) {
        // Looked up again rather than kept from placement, because rendering a later glyph may
        // have cleared the atlas and moved this one.
        const Font::Glyph& glyph = font->GetGlyph(placed.codepoint, pixelSize);
        const Vector2 uvMin(static_cast<float>(glyph.x) / atlas, static_cast<float>(glyph.y) / atlas);
        const Vector2 uvMax(static_cast<float>(glyph.x + glyph.width) / atlas,
                            static_cast<float>(glyph.y + glyph.height) / atlas);
        AddRect(out, {placed.rect.min + offset, placed.rect.max + offset}, uvMin, uvMax, color, texture);
    };
    if (outline) {
        // Eight shifted copies under the fill: cheap, and sharp at the small widths text outlines use.
        static constexpr Vector2 directions[8] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                                  {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
        for (const Vector2 direction : directions) {
            // Offsets are whole pixels: an outline of 3 moves 3 along the axes and 2 each way on
            // the diagonals (2.1 rounded).
            const Vector2 offset = glm::round(direction * outlinePixels) / scale;
            for (const Placed& placed : placed_) emit(placed, offset, outlineColor);
        }
    }
    for (const Placed& placed : placed_) emit(placed, Vector2(0.0f), fill);
    // The atlas may have been cleared while laying out; a stale layout then redoes itself next frame.
    if (font->AtlasVersion() != seenAtlas_) SetDirty();
}

}  // namespace Engine
