#pragma once
// A typeface and its glyph atlas: glyphs are rendered on first use at the exact pixel size they are drawn
// at, so text stays sharp at any scale, and kept in one Alpha8 texture per font.
//
// The atlas is a cache, so a const font still fills it. When the atlas is full it is cleared and `AtlasVersion` moves;
// texts then lay themselves out again.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>
#include "engine/assets/Assets.hpp"
#include "engine/math/Math.hpp"

namespace Engine {

class Texture;

class Font {
public:
    struct Glyph {
        int x = 0, y = 0;                ///< Top left in the atlas, pixels.
        int width = 0, height = 0;       ///< Pixels; zero for blanks.
        int bearingX = 0, bearingY = 0;  ///< From the pen to the bitmap's left edge and top edge (up).
        float advance = 0.0f;            ///< Pixels to the next pen position.
    };
    struct Metrics {
        float ascender = 0.0f;    ///< Pixels above the baseline.
        float descender = 0.0f;   ///< Pixels below it, positive.
        float lineHeight = 0.0f;  ///< Baseline to baseline.
    };

    /// Null, after logging why, when the file cannot be read as a font.
    static std::shared_ptr<Font> FromFile(const std::filesystem::path& path);
    static std::shared_ptr<Font> FromMemory(std::vector<uint8_t> bytes, std::string name);
    /// The interface's default face: fonts/RobotoCondensed-Regular from the assets, or the system's copy.
    static std::shared_ptr<const Font> Default();
    /// The bold face, found the same way; the default face when there is none.
    static std::shared_ptr<const Font> DefaultBold();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The glyph of a code point at a pixel size (missing ones come as the face's missing-glyph box).
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize) const;
    /// Pixels from one pen position to the next, without rendering the glyph into the atlas.
    float Advance(char32_t codepoint, int pixelSize) const;
    Metrics GetMetrics(int pixelSize) const;
    /// Horizontal kerning between two code points, pixels.
    float Kerning(char32_t left, char32_t right, int pixelSize) const;

    /// The atlas, with every glyph asked for so far uploaded. Created on first call.
    const Texture* AtlasTexture() const;
    int AtlasSize() const;
    uint32_t AtlasVersion() const;
    /// The atlas's coverage bytes, rows from the top; for tests.
    std::span<const uint8_t> AtlasPixels() const;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

template <>
struct AssetReader<Font> {
    static constexpr std::string_view extensions[] = {".ttf", ".otf"};
    static std::shared_ptr<Font> Read(const AssetFile& file);
};

}  // namespace Engine
