/*
 * Turns picture files and raw pixels into GL textures and render targets. A file goes through
 * AssetReader<Texture>::Read, which picks settings from its resource path and a format from its
 * channel count, decodes it and passes the pixels to FromPixels for upload. The texture then owns
 * its GL name and deletes it in its destructor; a name of 0 marks one made without a context. A
 * format has to agree in BytesPerPixel, PixelLayout and the storage that Upload asks for.
 */
#include "engine/render/Texture.hpp"

#include <stb_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/log/Log.hpp"
#include "engine/render/DriverAllocations.hpp"
#include "engine/render/Gl.hpp"
#include "engine/render/TextureRegistry.hpp"

namespace Engine {

namespace {

struct Concrete final : Texture {
    Concrete(int width, int height, Format format) : Texture(width, height, format) {}
    using Texture::id_;
};

// A mipmapped filter on a texture with a single level leaves it incomplete in GL, so each filter
// has a plain form for when there are no mipmaps. Trilinear is then the same as Linear; Linear
// with mipmaps picks one level instead of blending two.
GLint MinFilter(const Texture::Settings& settings) {
    switch (settings.filter) {
        case Texture::Filter::Nearest:
            return settings.mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
        case Texture::Filter::Linear:
            return settings.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
        case Texture::Filter::Trilinear:
            return settings.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
    }
    return GL_LINEAR;
}

// Returns the new name with the texture still bound. Null `pixels` reserves the storage and leaves
// its contents undefined, to be filled later through Update. Needs a current context, which
// FromPixels checks.
uint32_t Upload(int width, int height, const uint8_t* pixels, Texture::Format format,
                const Texture::Settings& settings) {
    const Detail::DriverAllocations driver;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // GL expects rows padded to 4 bytes by default. Ours are tight: an Alpha8 picture 3 pixels
    // wide has 3-byte rows and would be read skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (format == Texture::Format::Alpha8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        // Coverage reads as white with that alpha, so glyphs and pictures share one shader.
        const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
    } else if (format == Texture::Format::Rg8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, width, height, 0, GL_RG, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, settings.srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, width, height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels);
    }
    const GLint wrap = settings.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(settings));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    settings.filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR);
    if (settings.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return id;
}

size_t BytesPerPixel(Texture::Format format) {
    switch (format) {
        case Texture::Format::Alpha8:
            return 1;
        case Texture::Format::Rg8:
            return 2;
        case Texture::Format::Rgba8:
            return 4;
    }
    return 4;
}

// The layout of the bytes given to Update, which has to match the one Upload used. Alpha8 stays
// GL_RED because the swizzle affects sampling only, not uploads.
GLenum PixelLayout(Texture::Format format) {
    switch (format) {
        case Texture::Format::Alpha8:
            return GL_RED;
        case Texture::Format::Rg8:
            return GL_RG;
        case Texture::Format::Rgba8:
            return GL_RGBA;
    }
    return GL_RGBA;
}

/// A data picture keeps as few channels as its file has: grey alone is one number a pixel, read as
/// coverage (alpha), and grey and alpha two, read as red and green. Colour pictures keep four.
Texture::Format KeptFormat(const Texture::Settings& settings, int channels) {
    if (settings.srgb) return Texture::Format::Rgba8;
    if (channels == 1) return Texture::Format::Alpha8;
    return channels == 2 ? Texture::Format::Rg8 : Texture::Format::Rgba8;
}

/// Masks and data pictures hold numbers, not colours: kit patterns and anything named a mask.
bool IsDataPicture(std::string_view resourcePath) {
    std::string lower(resourcePath);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // So "textures/kits/stripes" is data and "textures/kits/stripes_preview" is colour, while a
    // path with "mask" in it is data wherever it lies, previews included.
    const bool kitPattern = lower.find("textures/kits/") != std::string::npos && !lower.ends_with("_preview");
    return kitPattern || lower.find("mask") != std::string::npos;
}

/// A sky picture is spread over the whole dome, so a texel covers several pixels from any match camera: it
/// is only ever magnified, and smaller levels would be a third more memory that nothing reads.
bool IsSkyPicture(std::string_view resourcePath) {
    const auto slash = resourcePath.rfind('/');
    return resourcePath.substr(slash == std::string_view::npos ? 0 : slash + 1).starts_with("sky_");
}

}  // namespace

// Sizes below 1 are raised to 1. Without a context the result has its size and format but a name
// of 0, and the contents of `pixels` are ignored.
std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const uint8_t> pixels, Format format,
                                             Settings settings) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto texture = std::make_shared<Concrete>(width, height, format);
    const size_t needed = static_cast<size_t>(width) * height * BytesPerPixel(format);
    if (Gl::HasContext()) {
        // GL would read past the end of a short span, so one is dropped with a warning and the
        // storage is left unfilled; an empty span asks for that quietly. A 3x2 Rg8 picture needs 3
        // * 2 * 2 = 12 bytes.
        const bool complete = pixels.size() >= needed;
        if (!pixels.empty() && !complete)
            Log::Warning("Texture: {} bytes given for {}x{}", pixels.size(), width, height);
        texture->id_ = Upload(width, height, complete ? pixels.data() : nullptr, format, settings);
        // The registry sets anisotropy on what it lists, so only textures that blend between
        // levels go in.
        if (settings.mipmaps && settings.filter == Filter::Trilinear) Detail::TextureRegistry::Add(texture->id_);
    }
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const uint8_t> pixels, Format format) {
    return FromPixels(width, height, pixels, format, Settings{});
}

std::shared_ptr<Texture> Texture::Solid(Color color) {
    uint8_t pixel[4];
    for (int i = 0; i < 4; ++i) {
        // Colours are linear; the picture is sRGB like any other colour picture.
        const float c = std::clamp(color[i], 0.0f, 1.0f);
        // The standard sRGB curve, with its straight part near black; alpha is not encoded. Linear
        // 0.5 becomes about 0.735 and is stored as 188, whereas an alpha of 0.5 is stored as 128.
        const float encoded = i == 3 ? c : (c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f);
        pixel[i] = static_cast<uint8_t>(std::lround(encoded * 255.0f));
    }
    return FromPixels(1, 1, pixel, Format::Rgba8, {.srgb = true, .mipmaps = false, .filter = Filter::Nearest});
}

Texture::~Texture() {
    if (id_ != 0 && Gl::HasContext()) {
        // Comes before the name is freed: GL may hand the same number to a new texture, and a
        // stale entry would then change that one's filtering. A name that was never listed is
        // simply not found.
        Detail::TextureRegistry::Remove(id_);
        const GLuint id = id_;
        glDeleteTextures(1, &id);
    }
}

void Texture::Update(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
    if (id_ == 0 || !Gl::HasContext() || width <= 0 || height <= 0) return;
    const size_t needed = static_cast<size_t>(width) * height * BytesPerPixel(format_);
    // The whole region must lie inside the picture: in one 256 wide, x = 250 leaves room for a
    // width of 6 but not 7. A refused update changes nothing.
    if (pixels.size() < needed || x < 0 || y < 0 || x + width > width_ || y + height > height_) {
        Log::Error("Texture::Update: region {}x{} at ({}, {}) does not fit or lacks pixels", width, height, x, y);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, PixelLayout(format_), GL_UNSIGNED_BYTE, pixels.data());
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, bool depth) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // make_shared cannot be used here, as the inherited constructor stays protected.
    std::shared_ptr<RenderTexture> texture(new RenderTexture(width, height, Format::Rgba8));
    if (!Gl::HasContext()) return texture;
    const Detail::DriverAllocations driver;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There is one level only, and GL's default minifying filter expects mipmaps, so this has to
    // be set for the texture to be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    texture->id_ = id;
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    if (depth) {
        GLuint renderbuffer = 0;
        glGenRenderbuffers(1, &renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffer);
        texture->depth_ = renderbuffer;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("RenderTexture: a {}x{} target is not complete", width, height);
    texture->framebuffer_ = framebuffer;
    const GLfloat clear[4] = {0, 0, 0, 0};
    // New storage has undefined contents; this makes it transparent black, and needs the
    // framebuffer still bound.
    glClearBufferfv(GL_COLOR, 0, clear);
    // Leaves the default framebuffer bound, not the one bound before the call, so a caller drawing
    // elsewhere has to bind its target again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return texture;
}

RenderTexture::~RenderTexture() {
    if (!Gl::HasContext()) return;
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_ != 0) glDeleteRenderbuffers(1, &depth_);
}

std::shared_ptr<Texture> AssetReader<Texture>::Read(const AssetFile& file) {
    int width = 0, height = 0, channels = 0;
    Texture::Settings settings;
    settings.srgb = !IsDataPicture(file.resourcePath);
    settings.mipmaps = !IsSkyPicture(file.resourcePath);
    if (!Gl::HasContext()) {
        // Nothing would keep the pixels: the header's size is all a run without drawing needs, and it
        // spares the decoding's time and its tens of megabytes.
        const auto size = static_cast<int>(file.bytes.size());
        if (!stbi_info_from_memory(file.bytes.data(), size, &width, &height, &channels)) {
            Log::Error("{}: not a picture ({})", file.path.string(), stbi_failure_reason());
            return nullptr;
        }
        return Texture::FromPixels(width, height, {}, KeptFormat(settings, channels), settings);
    }
    const auto size = static_cast<int>(file.bytes.size());
    if (!stbi_info_from_memory(file.bytes.data(), size, &width, &height, &channels)) channels = 4;
    const Texture::Format format = KeptFormat(settings, channels);
    // The last argument makes the decoder convert to the format's channels whatever the file has:
    // a three-channel picture gains an opaque alpha. `channels` still receives the file's own
    // count, so the byte counts come from `format`.
    stbi_uc* pixels = stbi_load_from_memory(file.bytes.data(), size, &width, &height, &channels,
                                            static_cast<int>(BytesPerPixel(format)));
    if (!pixels) {
        Log::Error("{}: not a picture ({})", file.path.string(), stbi_failure_reason());
        return nullptr;
    }
    auto texture = Texture::FromPixels(
        width, height, {pixels, static_cast<size_t>(width) * height * BytesPerPixel(format)}, format, settings);
    // GL has copied the pixels by the time the upload call returns, so they can go.
    stbi_image_free(pixels);
    return texture;
}

}  // namespace Engine
