#pragma once
// The drawing of a frame: every enabled camera by depth, then the interface passes, on frames that are
// drawn. Without a GL context every call here returns at once, so a run without a window draws nothing
// and costs nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct FrameStats {
    int drawCalls = 0;
    int64_t triangles = 0;
    int shadowCasters = 0;  ///< Draws into the sun's shadow map.
};

class Graphics {
public:
    /// Hooks the frame's drawing into `FrameHook::Draw`. The window calls it; calling it again does nothing.
    static void Install();
    /// Draws one frame now: cameras, then the interface. The Draw hook calls it.
    static void RenderFrame();
    /// True while a GL ES 3 context is current.
    static bool Available();
    /// Counts of the last drawn frame, for the bench.
    static const FrameStats& LastFrame();
    /// Waits until everything drawn so far is done, so the time of a frame's drawing can be read.
    static void Finish();

    /// Reads what has been drawn into the back buffer (call before the frame is presented) and writes it
    /// as a PNG. False, after logging, without a context or when the file cannot be written.
    static bool SaveScreenshot(const std::string& path);
    /// Writes a screenshot at the end of the next drawn frame, before it is presented.
    static void CaptureNextFrame(std::string path);
    /// The back buffer as RGBA rows from the top; empty without a context.
    static std::vector<uint8_t> ReadPixels(int& width, int& height);

    /// Frees every GL object the module holds; the window calls it before its context goes.
    static void ReleaseDeviceObjects();
};

}  // namespace Engine
