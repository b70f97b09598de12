/*
 * Opens and closes the single SDL window with its GL ES 3 context and keeps `Screen` in step with
 * its pixel size. `Open` goes in order through the video subsystem, attributes, window, context,
 * graphics and present hook, and undoes the SDL steps already taken when a later one fails. The
 * caller owns the result while `current` only points at it, so a second `Open` is refused until
 * the first window is destroyed.
 */
#include "engine/platform/Window.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/log/Log.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/DriverAllocations.hpp"
#include "engine/render/Gl.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/runtime/Runtime.hpp"

namespace Engine {

namespace {
// Written by a failing `Open` and not cleared by a later success, so it means something only right
// after a null result.
std::string lastError;
Window* current = nullptr;

SDL_Window* AsSdl(void* window) { return static_cast<SDL_Window*>(window); }

// Needs a current context, since it parses the driver's version string. "OpenGL ES 3.2" gives
// major 3 and passes; a desktop string such as "4.6.0" lacks the prefix and fails, as does null.
bool IsEs3() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    return version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3;
}

// SDL uses these attributes when it creates the window and context, so this has to run before
// `SDL_CreateWindow`.
void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE,
                        8);  // The same format as the multisampled target, so it resolves straight in.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}
}  // namespace

const std::string& Window::LastError() { return lastError; }
Window* Window::Current() { return current; }

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    if (current) {
        lastError = "a window is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        lastError = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    RequestContext();
    const Detail::DriverAllocations driver;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.width, settings.height, flags);
    if (!window) {
        lastError = std::string("no window with OpenGL ES 3.0: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    // Asking for 3.0 does not settle what the driver gives, so the context's own version is
    // checked too.
    if (!context || !IsEs3()) {
        lastError = std::string("no OpenGL ES 3.0 context: ") +
                    (context ? "the driver offers an older version" : SDL_GetError());
        if (context) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);

    std::unique_ptr<Window> opened(new Window());
    opened->window_ = window;
    opened->context_ = context;
    opened->fullscreen_ = settings.fullscreen;
    current = opened.get();
    Gl::SetContext(true);
    Log::Info("Window: {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    opened->OnResized(settings.width, settings.height);
    Graphics::Install();
    // The hook looks up `current` instead of holding the window's address, and its id is kept so
    // the destructor can remove it.
    opened->presentHook_ = Runtime::AddHook(FrameHook::Draw, [] {
        if (current) current->Present();
    });
    return opened;
}

std::unique_ptr<Window> Window::OpenOrExit(const WindowSettings& settings) {
    auto window = Open(settings);
    if (!window) {
        std::fprintf(stderr, "Morwick Football cannot start: %s\n", lastError.c_str());
        std::exit(1);
    }
    return window;
}

Window::~Window() {
    Runtime::RemoveHook(presentHook_);
    // GPU objects are released while their context still exists, and the context goes before its
    // window.
    Graphics::ReleaseDeviceObjects();
    Gl::SetContext(false);
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(AsSdl(window_));
    // The video subsystem stays up: the GL driver is not unloaded and loaded again with each window.
    if (current == this) current = nullptr;
}

// A 1280-point window with a 2560-pixel drawable gives a `perPoint` of 2. The arguments serve only
// as a fallback when SDL reports an empty drawable, and a zero width in points gives a scale of 1
// instead of a division by zero.
void Window::OnResized(int width, int height) {
    int pixelsWide = 0, pixelsHigh = 0;
    SDL_GL_GetDrawableSize(AsSdl(window_), &pixelsWide, &pixelsHigh);
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        pixelsWide = width;
        pixelsHigh = height;
    }
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(AsSdl(window_), &pointsWide, &pointsHigh);
    const float perPoint = pointsWide > 0 ? static_cast<float>(pixelsWide) / static_cast<float>(pointsWide) : 1.0f;
    Screen::Set(pixelsWide, pixelsHigh, perPoint);
}

void Window::Present() { SDL_GL_SwapWindow(AsSdl(window_)); }

void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == fullscreen_) return;
    fullscreen_ = fullscreen;
    SDL_SetWindowFullscreen(AsSdl(window_), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    int w = 0, h = 0;
    SDL_GetWindowSize(AsSdl(window_), &w, &h);
    // `Screen` gets the new size at once, without waiting for a resize event.
    OnResized(w, h);
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(AsSdl(window_), title.c_str()); }

uint32_t Window::Id() const { return window_ ? SDL_GetWindowID(AsSdl(window_)) : 0; }

}  // namespace Engine
