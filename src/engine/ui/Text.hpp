#pragma once
// UTF-8 text in its rectangle: sized in points, rendered at the exact pixel size it is shown at, aligned,
// wrapped at spaces, optionally outlined.
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "engine/ui/Graphic.hpp"

namespace Engine {

class Font;

class Text final : public Graphic {
public:
    enum class Overflow : uint8_t {
        Visible,   ///< Lines past the rectangle's bottom still draw.
        Truncate,  ///< Lines that do not fit are dropped (the first always shows).
        Shrink,    ///< The size goes down, to `minSize`, until the text fits.
    };
    struct Style {
        float size = 16.0f;  ///< Points (canvas units).
        Align alignment = Align::TopLeft;
        bool wrap = false;  ///< Break at spaces (or inside a word longer than a line).
        Overflow overflow = Overflow::Visible;
        float minSize = 11.0f;                       ///< Points; the floor for `Shrink`.
        float lineSpacing = 1.0f;                    ///< Times the face's line height.
        Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};  ///< Alpha 0 draws no outline.
        float outlineWidth = 1.0f;                   ///< Points.
    };
    /// One laid-out glyph, in canvas units.
    struct Placed {
        char32_t codepoint;
        UiRect rect;
        int line;
    };

    Text() = default;
    explicit Text(std::string utf8) : text_(std::move(utf8)) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view utf8);
    const Style& GetStyle() const { return style_; }
    void SetStyle(const Style& style);
    void SetSize(float points);
    void SetAlignment(Align alignment);
    void SetWrap(bool wrap);
    void SetOverflow(Overflow overflow);
    void SetOutline(Color color, float widthPoints = 1.0f);
    /// Null uses `Font::Default()`.
    void SetFont(std::shared_ptr<const Font> font);
    const Font* GetFont() const;

    /// Size the text wants, canvas units: its widest line, and its lines' height when wrapped at `maxWidth`.
    Vector2 PreferredSize(float maxWidth = 0.0f) const;
    /// Lays the text out now if anything changed (drawing does this too).
    void Refresh() { Quads(CanvasScale()); }
    /// The glyphs as last laid out (after `Quads`), without outline copies; blanks are skipped.
    std::span<const Placed> Glyphs() const { return placed_; }
    int LineCount() const { return lineCount_; }
    /// The pixel size used at the last layout (after any shrinking).
    int PixelSize() const { return pixelSize_; }
    /// Bottom of a caret placed after the last character, and its height; canvas units.
    UiRect CaretRect() const { return caret_; }

    /// Decodes UTF-8; a broken sequence gives U+FFFD for its first byte and goes on.
    static void Decode(std::string_view utf8, std::vector<char32_t>& out);

protected:
    void Populate(std::vector<UiQuad>& out, const UiRect& rect, float pixelsPerUnit) override;
    bool Stale() const override;

private:
    struct Line {
        size_t begin, end;
        float width;
    };
    void BreakLines(const Font& font, int pixelSize, float maxWidth, std::vector<Line>& lines) const;
    void Changed();
    float CanvasScale() const;

    std::string text_;
    Style style_;
    std::shared_ptr<const Font> font_;
    mutable std::vector<char32_t> codepoints_;
    mutable std::vector<Line> lines_;
    std::vector<Placed> placed_;
    int lineCount_ = 0;
    int pixelSize_ = 0;
    UiRect caret_;
    uint32_t seenAtlas_ = 0;
    uint64_t revision_ = 1;
    struct Preferred {
        uint64_t revision = 0;
        float maxWidth = 0.0f, scale = 0.0f;
        Vector2 size{0.0f};
    };
    mutable Preferred preferred_;
};

}  // namespace Engine
