/*
 * Holds the current drawing size and scale in file-level variables, with a counter raised on each
 * accepted change.
 */
#include "engine/platform/Screen.hpp"

namespace Engine {
namespace {
int width = 1280;
int height = 720;
float pixelsPerPoint = 1.0f;
uint32_t version = 1;
}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }
float Screen::PixelsPerPoint() { return pixelsPerPoint; }
uint32_t Screen::Version() { return version; }

void Screen::Set(int newWidth, int newHeight, float newPixelsPerPoint) {
    if (newWidth == width && newHeight == height && newPixelsPerPoint == pixelsPerPoint) return;
    // Zero or negative values become 1, so code dividing by the size or scale never divides by
    // zero.
    width = newWidth > 0 ? newWidth : 1;
    height = newHeight > 0 ? newHeight : 1;
    pixelsPerPoint = newPixelsPerPoint > 0.0f ? newPixelsPerPoint : 1.0f;
    ++version;
}

}  // namespace Engine
