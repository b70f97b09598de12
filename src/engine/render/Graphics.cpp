/*
 * Ties the renderer to the frame loop and keeps the state that GL code shares: whether a context
 * is current, the anisotropy limit and the count of live objects. Install puts RenderFrame on the
 * Draw hook; RenderFrame runs the BeforePicture hooks, lets the pipeline draw, then saves a
 * requested screenshot while the back buffer still holds the picture. Drawing, finishing and
 * reading pixels do nothing until SetContext(true) has been called.
 */
#include "engine/render/Graphics.hpp"

#include <stb_image_write.h>

#include <malloc.h>

#include "engine/log/Log.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DriverAllocations.hpp"
#include "engine/render/Gl.hpp"
#include "engine/render/Pipeline.hpp"
#include "engine/runtime/Runtime.hpp"

namespace Engine {

namespace {
bool context = false;
bool installed = false;
float maxAnisotropy = 0.0f;
std::string pendingShot;
int64_t liveGlObjects = 0;  // GL calls are made on the main thread only.
}  // namespace

namespace Gl {
bool HasContext() { return context; }
void SetContext(bool current) {
    context = current;
    // Reset first, so that a lost context, or one without the extension, reports 0 and not the
    // limit of the context before it.
    maxAnisotropy = 0.0f;
    if (!current) return;
    // The context must already be current on this thread, since the driver is asked here.
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions && std::string_view(extensions).find("GL_EXT_texture_filter_anisotropic") != std::string_view::npos)
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy);
}
float MaxAnisotropy() { return maxAnisotropy; }
void CountMade(int count) { liveGlObjects += count; }
void CountFreed(int count) { liveGlObjects -= count; }
int64_t LiveObjects() { return liveGlObjects; }
}  // namespace Gl

void Graphics::Install() {
    if (installed) return;
    installed = true;
    // glibc hands freed blocks back to the system eagerly; with per-frame buffers that churn, it tripled the
    // frame time. Keep them.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    Runtime::AddHook(FrameHook::Draw, [] { RenderFrame(); });
}

void Graphics::RenderFrame() {
    if (!Gl::HasContext()) return;
    Runtime::RunHooks(FrameHook::BeforePicture);
    // Made after the hooks have run, so their allocations still count in a leak check; it lives on
    // through the screenshot.
    const Detail::DriverAllocations driver;
    Detail::Pipeline::RenderFrame();
    if (!pendingShot.empty()) {
        SaveScreenshot(pendingShot);
        // Cleared even when saving failed, so one request makes one attempt.
        pendingShot.clear();
    }
}

bool Graphics::Available() { return Gl::HasContext(); }

const FrameStats& Graphics::LastFrame() { return Detail::Pipeline::LastStats(); }

void Graphics::Finish() {
    if (Gl::HasContext()) glFinish();
}

std::vector<uint8_t> Graphics::ReadPixels(int& width, int& height) {
    width = height = 0;
    if (!Gl::HasContext()) return {};
    width = Screen::Width();
    height = Screen::Height();
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads rows from the bottom; pictures run from the top.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> swap(row);
    // Swaps each row with its mirror: with height 5, rows 0 and 1 trade places with 4 and 3, and
    // the middle row stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = pixels.data() + static_cast<size_t>(y) * row;
        uint8_t* b = pixels.data() + static_cast<size_t>(height - 1 - y) * row;
        std::copy(a, a + row, swap.begin());
        std::copy(b, b + row, a);
        std::copy(swap.begin(), swap.end(), b);
    }
    // Alpha is forced to opaque, so what blending left in the back buffer cannot make the saved
    // picture see-through.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return pixels;
}

bool Graphics::SaveScreenshot(const std::string& path) {
    int width = 0, height = 0;
    const auto pixels = ReadPixels(width, height);
    // Pixels are also empty when the screen has no area, and that takes the same path.
    if (pixels.empty()) {
        Log::Error("Screenshot {}: nothing is drawn without a window", path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        Log::Error("Screenshot {}: cannot write the file", path);
        return false;
    }
    return true;
}

void Graphics::CaptureNextFrame(std::string path) { pendingShot = std::move(path); }

void Graphics::ReleaseDeviceObjects() { Detail::Pipeline::ReleaseDeviceObjects(); }

}  // namespace Engine
