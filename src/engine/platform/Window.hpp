#pragma once
// The game's one window with its GL ES 3.0 context. Under SDL_VIDEODRIVER=offscreen it is an invisible
// surface with a real context, which is how headless pictures are made.
//
// Opening it sets `Screen` to the drawable size (pixels) and makes drawing possible; the frame's Draw hook
// presents what was drawn. The event pump belongs to the input area, which calls `OnResized` on a resize.
#include <memory>
#include <string>

namespace Engine {

struct WindowSettings {
    std::string title = "Morwick Football";
    int width = 1280;  ///< Points; the drawable may have more pixels on a high-DPI display.
    int height = 720;
    bool fullscreen = false;  ///< Desktop fullscreen at the display's size.
    bool resizable = true;
    bool vsync = true;
};

class Window {
public:
    /// Opens the window, or returns null with `LastError()` saying why (no display, no GL ES 3).
    static std::unique_ptr<Window> Open(const WindowSettings& settings);
    /// Opens the window, or writes one line saying why to standard error and ends the program with status 1.
    static std::unique_ptr<Window> OpenOrExit(const WindowSettings& settings);
    static const std::string& LastError();
    /// The open window, or null.
    static Window* Current();

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Reads the drawable size again and passes it to `Screen`; `width` and `height` are the event's points.
    void OnResized(int width, int height);
    /// Shows the frame that was drawn. The Draw hook calls it after drawing; call it yourself only when
    /// drawing outside the frame loop.
    void Present();
    void SetFullscreen(bool fullscreen);
    bool Fullscreen() const { return fullscreen_; }
    void SetTitle(const std::string& title);
    /// The SDL window id, for matching events. 0 once closed.
    uint32_t Id() const;

private:
    Window() = default;
    void* window_ = nullptr;   // SDL_Window, kept out of this header.
    void* context_ = nullptr;  // SDL_GLContext.
    int presentHook_ = 0;
    bool fullscreen_ = false;
};

}  // namespace Engine
