#pragma once
// The operating system around the game: its events, app pause and resume, quitting and links.
//
// `Install` hooks the event pump into the start of every frame (FrameHook::Input): the pump turns the
// system's events into `RawInput` and gamepad state, then the action maps run their callbacks. Mouse and
// finger positions become pixels from the bottom left of the screen.
//
// Going to the background (or minimising the window) cancels every pointer and tells every component
// through OnApplicationPause(true); coming back tells them OnApplicationPause(false). Each is told once
// per change, however many system events report it.
#include <functional>
#include <string_view>

namespace Engine {

class Platform {
public:
    /// Starts the event and gamepad subsystems and adds the pump to the frame. Without gamepad support the
    /// game runs on after a warning. Calling it again does nothing.
    static void Install();
    /// Removes the pump from the frame and closes what `Install` opened.
    static void Shutdown();

    /// One frame's events: clears last frame's input, reads every pending event, updates the gamepads.
    static void PumpEvents();

    /// Called with the window's new size in points when it changes; set by the window.
    static void SetResizeHandler(std::function<void(int width, int height)> handler);

    /// The user or the system asked the app to end (closing the window, the quit key of the system).
    static bool QuitRequested();
    /// Asks the app's loop to end after this frame.
    static void Quit();

    /// In the background or minimised.
    static bool Paused();

    /// The running system's name: "Linux", "Android", "iOS", "Windows", "Mac OS X"...
    static std::string_view Name();

    /// Opens an http or https address in the system's browser. Any other scheme is refused with a
    /// warning and nothing is opened. False when refused or when the system could not open it.
    static bool OpenLink(std::string_view url);
    /// Replaces the browser, for tools and tests that must not open one; null restores it.
    static void SetLinkOpener(std::function<bool(std::string_view url)> opener);
};

}  // namespace Engine
