#pragma once
// Pictures on the GPU. Without a GL context (a run that draws nothing) a texture keeps only its size, so
// the game's code is the same drawn or not.
#include <cstdint>
#include <memory>
#include <span>
#include "engine/assets/Assets.hpp"
#include "engine/math/Math.hpp"

namespace Engine {

enum class TextureFilter : uint8_t { Nearest, Linear, Trilinear };
enum class TextureWrap : uint8_t { Clamp, Repeat };
// Outside the class so that it can be a default argument of the class's own functions.
struct TextureSettings {
    bool srgb = true;  ///< Colour pictures are sRGB; masks and data are not.
    bool mipmaps = true;
    TextureFilter filter = TextureFilter::Trilinear;
    TextureWrap wrap = TextureWrap::Repeat;
};

class Texture {
public:
    /// Alpha8 holds coverage only, as glyphs and the pitch's lines do: a data picture saved as grey alone is
    /// kept that way. Rg8 holds two numbers a pixel, read as red and green: a data picture saved as grey and
    /// alpha is kept that way, at half the memory of four channels.
    enum class Format : uint8_t { Rgba8, Alpha8, Rg8 };
    using Filter = TextureFilter;
    using Wrap = TextureWrap;
    using Settings = TextureSettings;

    /// `pixels` rows run from the picture's top; 4 bytes per pixel for Rgba8, 2 for Rg8, 1 for Alpha8.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const uint8_t> pixels, Format format,
                                               Settings settings);
    /// The same with the default settings (a default argument of a nested struct does not compile here).
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const uint8_t> pixels,
                                               Format format = Format::Rgba8);
    /// A single colour, 1 by 1.
    static std::shared_ptr<Texture> Solid(Color color);

    virtual ~Texture();
    int Width() const { return width_; }
    int Height() const { return height_; }
    Format PixelFormat() const { return format_; }
    /// Replaces a region; rows from the top. Glyph atlases grow this way.
    void Update(int x, int y, int width, int height, std::span<const uint8_t> pixels);
    /// The GL name, or 0 without a context. For the render module only.
    uint32_t NativeId() const { return id_; }

protected:
    Texture(int width, int height, Format format) : width_(width), height_(height), format_(format) {}
    int width_;
    int height_;
    Format format_;
    uint32_t id_ = 0;
};

/// A texture that can be drawn into: shirt names and numbers, previews.
class RenderTexture : public Texture {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height, bool depth = false);
    ~RenderTexture() override;
    uint32_t NativeFramebuffer() const { return framebuffer_; }

private:
    using Texture::Texture;
    uint32_t framebuffer_ = 0;
    uint32_t depth_ = 0;
};

template <>
struct AssetReader<Texture> {
    static constexpr std::string_view extensions[] = {".png", ".jpg"};
    static std::shared_ptr<Texture> Read(const AssetFile& file);
};

}  // namespace Engine
