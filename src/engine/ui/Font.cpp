/*
 * Draws glyphs with FreeType into one single-channel atlas per font and caches them by pixel size
 * and code point. `GetGlyph` answers from the cache, or else picks a face, renders, finds a place
 * on a shelf and widens the range of changed rows, which `AtlasTexture` uploads when it is next
 * called. A full atlas is wiped and its version raised, so positions taken under an older version
 * no longer hold. Fonts from files, assets or memory all pass the checks in `FromMemory`.
 */
#include "engine/ui/Font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "engine/assets/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Texture.hpp"

namespace Engine {

namespace {

// Width and height in pixels, and also the row stride of `pixels`.
constexpr int AtlasSide = 1024;
// An empty column and row after each glyph, so linear filtering does not pull in its neighbour.
constexpr int Padding = 1;

// One library serves every face and is started on first use. A failed start leaves null for good,
// which `FromMemory` checks for.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) Log::Error("FreeType could not start");
        return made;
    }();
    return library;
}

// A horizontal strip of the atlas: its top row, its height, and the next free column.
struct Shelf {
    int y, height, x;
};

/// The faces that draw the scripts the interface faces lack (Hangul; then Arabic, Hebrew, Armenian, Georgian...),
/// those of `names` that the assets hold.
std::vector<std::shared_ptr<const Font>> Fallbacks(const std::vector<const char*>& names);

}  // namespace

struct Font::Impl {
    std::string name;
    std::vector<uint8_t> bytes;  // FreeType reads the face from this memory for as long as it lives.
    FT_Face face = nullptr;
    // The size the face is set to now. Requested sizes are at least 1, so the initial 0 matches
    // none of them.
    int sizeSet = 0;
    std::vector<std::shared_ptr<const Font>> fallbacks;  // Tried in order for code points this face lacks.
    std::vector<const char*> fallbackNames;              // Read on the first such code point.

    std::vector<uint8_t> pixels = std::vector<uint8_t>(AtlasSide * AtlasSide, 0);
    std::vector<Shelf> shelves;
    std::unordered_map<uint64_t, Glyph> glyphs;    // Looked up only, never walked: its order does not matter.
    std::unordered_map<uint64_t, float> advances;  // Measuring alone (shrinking text) keeps the atlas small.
    std::shared_ptr<Texture> texture;
    int dirtyTop = 0, dirtyBottom = 0;  // Rows waiting for upload, [top, bottom).
    uint32_t version = 1;

    // The body runs before the members are destroyed, so `bytes` is still there while FreeType
    // closes the face.
    ~Impl() {
        if (face) FT_Done_Face(face);
    }

    // Size changes must go through here, also when this face serves as another font's fallback, or
    // `sizeSet` would no longer match the face.
    void UseSize(int pixelSize) {
        if (sizeSet == pixelSize) return;
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        sizeSet = pixelSize;
    }

    // The face that draws a code point: this one, else the first fallback that has it, else this one's box.
    FT_Face FaceFor(char32_t codepoint, int pixelSize) {
        // FreeType gives index 0 for a code point the face lacks.
        if (FT_Get_Char_Index(face, codepoint) == 0) {
            // The exchange empties the names, so the files are looked for once even if none is
            // found. Without an assets root the names are kept for a later try.
            if (!fallbackNames.empty() && !Assets::Root().empty())
                fallbacks = Fallbacks(std::exchange(fallbackNames, {}));
            for (const auto& fallback : fallbacks) {
                // Only the fallback's own face is asked, not its fallbacks in turn. The glyph
                // still goes into the atlas of the font that was asked for it.
                Impl& other = *fallback->impl_;
                if (FT_Get_Char_Index(other.face, codepoint) == 0) continue;
                other.UseSize(pixelSize);
                return other.face;
            }
        }
        UseSize(pixelSize);
        return face;
    }

    // Marks every row as changed so the next upload also blanks the old glyphs. `advances` stays,
    // as widths do not depend on places in the atlas.
    void Clear() {
        std::fill(pixels.begin(), pixels.end(), uint8_t{0});
        shelves.clear();
        glyphs.clear();
        dirtyTop = 0;
        dirtyBottom = AtlasSide;
        ++version;
    }

    // A place for a bitmap, on the first shelf it fits, else on a new shelf; false when the atlas is full.
    bool Place(int width, int height, int& x, int& y) {
        const int w = width + Padding, h = height + Padding;
        for (Shelf& shelf : shelves) {
            // The last test keeps low glyphs from wasting tall shelves: a shelf of 20 rows takes
            // heights 15 to 20, while 14 (56 against 60) goes elsewhere.
            if (h <= shelf.height && shelf.x + w <= AtlasSide && h * 4 >= shelf.height * 3) {
                x = shelf.x;
                y = shelf.y;
                shelf.x += w;
                return true;
            }
        }
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        // Shelves are stacked downwards and never grow, so the end of the last one is where free
        // space begins.
        if (top + h > AtlasSide || w > AtlasSide) return false;
        shelves.push_back({top, h, w});
        x = 0;
        y = top;
        return true;
    }
};

namespace {
/// True when each table of a TrueType or OpenType file's directory lies inside the file.
bool TablesFit(const std::vector<uint8_t>& bytes) {
    auto read = [&](size_t at, int size) {
        uint32_t value = 0;
        // Numbers in these files are big-endian: the first byte read ends up highest.
        for (int i = 0; i < size; ++i) value = value << 8 | bytes[at + static_cast<size_t>(i)];
        return value;
    };
    if (bytes.size() < 12) return false;
    const size_t tables = read(4, 2);
    // A 12-byte header is followed by 16 bytes per table, so ten tables need 172 bytes before any
    // entry may be read.
    if (bytes.size() < 12 + tables * 16) return false;
    for (size_t i = 0; i < tables; ++i) {
        // Held in 64 bits so that the sum of two large 32-bit values cannot wrap round and pass
        // the test.
        const uint64_t offset = read(12 + i * 16 + 8, 4), length = read(12 + i * 16 + 12, 4);
        if (offset + length > bytes.size()) return false;
    }
    return true;
}
}  // namespace

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::FromMemory(std::vector<uint8_t> bytes, std::string name) {
    auto impl = std::make_unique<Impl>();
    impl->name = std::move(name);
    // The bytes must be in their final home before the face is opened on them. Moving the
    // `unique_ptr` later does not move the buffer.
    impl->bytes = std::move(bytes);
    if (!Library() || FT_New_Memory_Face(Library(), impl->bytes.data(), static_cast<FT_Long>(impl->bytes.size()), 0,
                                         &impl->face) != 0) {
        // Keeps the destructor from closing a face that was not opened.
        impl->face = nullptr;
        DataErrors::Add(impl->name, "not a font FreeType can read");
        return nullptr;
    }
    // FreeType opens a file cut short and fails only later, glyph by glyph; every table must be there whole.
    if (!TablesFit(impl->bytes) || FT_Load_Char(impl->face, 'A', FT_LOAD_DEFAULT) != 0) {
        DataErrors::Add(impl->name, "a font cut short or damaged");
        return nullptr;
    }
    return std::shared_ptr<Font>(new Font(std::move(impl)));
}

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("{}: cannot open the font", path.string());
        return nullptr;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return FromMemory(std::move(bytes), path.string());
}

namespace {
std::shared_ptr<const Font> FindFace(std::string_view style) {
    static constexpr std::string_view extensions[] = {".ttf"};
    const std::string resource = "fonts/RobotoCondensed-" + std::string(style);
    if (!Assets::Root().empty()) {
        if (auto path = Assets::Locate(resource, extensions)) return Font::FromFile(*path);
        // The game's assets ship their faces: one missing is damaged data, not a reason to borrow the system's.
        DataErrors::Add(resource + ".ttf", "file not found");
        return nullptr;
    }
    // Where Debian's fonts-roboto-unhinted puts the face, for runs without the game's assets.
    const std::filesystem::path system =
        "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-" + std::string(style) + ".ttf";
    if (std::filesystem::exists(system)) return Font::FromFile(system);
    return nullptr;
}

// Names that are not found or cannot be read are left out. The order of the rest is kept, so
// earlier names win.
std::vector<std::shared_ptr<const Font>> Fallbacks(const std::vector<const char*>& names) {
    std::vector<std::shared_ptr<const Font>> faces;
    static constexpr std::string_view extensions[] = {".ttf"};
    for (const char* name : names) {
        if (auto path = Assets::Locate(std::string("fonts/") + name, extensions)) {
            if (auto face = Font::FromFile(*path)) faces.push_back(std::move(face));
        }
    }
    return faces;
}

}  // namespace

std::shared_ptr<const Font> Font::Default() {
    // Looked up once per run; a null result is kept as well, and later calls do not search again.
    static std::shared_ptr<const Font> face = [] {
        std::shared_ptr<const Font> found = FindFace("Regular");
        if (found) found->impl_->fallbackNames = {"NanumSquareR", "DejaVuSans"};
        return found;
    }();
    if (!face) {
        static bool warned = false;
        if (!warned) Log::Error("No interface font: fonts/RobotoCondensed-Regular.ttf is missing from the assets");
        warned = true;
    }
    return face;
}

std::shared_ptr<const Font> Font::DefaultBold() {
    static std::shared_ptr<const Font> face = [] {
        std::shared_ptr<const Font> found = FindFace("Bold");
        if (found) found->impl_->fallbackNames = {"NanumSquareB", "DejaVuSans-Bold"};
        return found;
    }();
    // Without a bold face, text meant to be bold is drawn with the regular one.
    return face ? face : Default();
}

// The reference stays good while other glyphs are added, since the map does not move its elements,
// but a later call that fills the atlas clears the map and ends it. Callers holding glyphs over
// several calls must compare `AtlasVersion`.
const Font::Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) const {
    Impl& s = *impl_;
    pixelSize = std::clamp(pixelSize, 1, 512);
    // Size in the high half, code point in the low: 'A' at 16 pixels is 16 * 2^32 + 65.
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
    if (auto found = s.glyphs.find(key); found != s.glyphs.end()) return found->second;

    const FT_Face face = s.FaceFor(codepoint, pixelSize);
    Glyph glyph;
    const FT_UInt index = FT_Get_Char_Index(face, codepoint);
    // If loading or rendering fails, the glyph keeps its default values and is cached all the
    // same, so it is not tried again.
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0 && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        // FreeType counts in 1/64 pixel: 640 is 10 pixels.
        glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
        glyph.bearingX = slot->bitmap_left;
        glyph.bearingY = slot->bitmap_top;
        const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
        // A space has an advance but no bitmap, and takes no room in the atlas.
        if (width > 0 && height > 0) {
            int x = 0, y = 0;
            if (!s.Place(width, height, x, y)) {
                // Wipes all cached glyphs; the new one is added to the map only afterwards, so it
                // survives.
                s.Clear();
                s.Place(width, height, x, y);
            }
            for (int row = 0; row < height; ++row) {
                // Rows of the bitmap lie `pitch` bytes apart, which can be more than its width.
                const uint8_t* from = bitmap.buffer + row * bitmap.pitch;
                std::copy(from, from + width, s.pixels.begin() + (y + row) * AtlasSide + x);
            }
            glyph.x = x;
            glyph.y = y;
            glyph.width = width;
            glyph.height = height;
            // An empty range is replaced, not merged. After an upload both ends are 0, and a glyph
            // in rows 40 to 51 gives [40, 52) instead of [0, 52).
            if (s.dirtyBottom <= s.dirtyTop) {
                s.dirtyTop = y;
                s.dirtyBottom = y + height;
            } else {
                s.dirtyTop = std::min(s.dirtyTop, y);
                s.dirtyBottom = std::max(s.dirtyBottom, y + height);
            }
        }
    }
    return s.glyphs.emplace(key, glyph).first->second;
}

// Loads the glyph without rendering or placing it, so measuring cannot fill the atlas. A glyph
// already drawn answers first.
float Font::Advance(char32_t codepoint, int pixelSize) const {
    Impl& s = *impl_;
    pixelSize = std::clamp(pixelSize, 1, 512);
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
    if (auto found = s.glyphs.find(key); found != s.glyphs.end()) return found->second.advance;
    if (auto found = s.advances.find(key); found != s.advances.end()) return found->second;
    const FT_Face face = s.FaceFor(codepoint, pixelSize);
    float advance = 0.0f;
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, codepoint), FT_LOAD_DEFAULT) == 0)
        advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
    s.advances.emplace(key, advance);
    return advance;
}

// Describes this face only, even for text partly drawn by fallbacks. FreeType's descender is
// negative below the baseline, so it is returned as a positive depth.
Font::Metrics Font::GetMetrics(int pixelSize) const {
    impl_->UseSize(std::clamp(pixelSize, 1, 512));
    const FT_Size_Metrics& m = impl_->face->size->metrics;
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(-m.descender) / 64.0f,
            static_cast<float>(m.height) / 64.0f};
}

// Looks both code points up in this face alone; a fallback's kerning is not consulted.
float Font::Kerning(char32_t left, char32_t right, int pixelSize) const {
    FT_Face face = impl_->face;
    if (!FT_HAS_KERNING(face)) return 0.0f;
    impl_->UseSize(std::clamp(pixelSize, 1, 512));
    FT_Vector delta{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT, &delta);
    return static_cast<float>(delta.x) / 64.0f;
}

// Brings the texture up to date with `pixels`, so it has to be called after the `GetGlyph` calls
// whose glyphs are to be drawn. The first call creates the texture from the whole atlas.
const Texture* Font::AtlasTexture() const {
    Impl& s = *impl_;
    if (!s.texture) {
        Texture::Settings settings;
        // The atlas holds coverage, not colour, so no colour conversion may be applied.
        settings.srgb = false;
        settings.mipmaps = false;
        settings.filter = Texture::Filter::Linear;
        settings.wrap = Texture::Wrap::Clamp;
        s.texture = Texture::FromPixels(AtlasSide, AtlasSide, s.pixels, Texture::Format::Alpha8, settings);
        s.dirtyTop = s.dirtyBottom = 0;
    } else if (s.dirtyBottom > s.dirtyTop) {
        // Whole rows are contiguous in memory: [40, 52) is 12288 bytes starting at 40960.
        const auto rows = std::span<const uint8_t>(s.pixels).subspan(
            static_cast<size_t>(s.dirtyTop) * AtlasSide, static_cast<size_t>(s.dirtyBottom - s.dirtyTop) * AtlasSide);
        s.texture->Update(0, s.dirtyTop, AtlasSide, s.dirtyBottom - s.dirtyTop, rows);
        s.dirtyTop = s.dirtyBottom = 0;
    }
    return s.texture.get();
}

int Font::AtlasSize() const { return AtlasSide; }
uint32_t Font::AtlasVersion() const { return impl_->version; }
std::span<const uint8_t> Font::AtlasPixels() const { return impl_->pixels; }

// Copies the file's bytes, because the font has to own the memory its face reads from.
std::shared_ptr<Font> AssetReader<Font>::Read(const AssetFile& file) {
    return Font::FromMemory(std::vector<uint8_t>(file.bytes.begin(), file.bytes.end()), file.path.string());
}

}  // namespace Engine
