#pragma once
// Plugs the interface into the frame: pointer events in the Input hook (install it after the platform's
// event pump, whose hook must come first), drawing as an interface pass of the renderer.
namespace Engine {

class UiSystem {
public:
    /// `drawOrder` is the interface pass's order among the renderer's passes.
    static void Install(int drawOrder = 100);
    static void Uninstall();
    /// Lays out and draws every enabled canvas through the interface batch, lowest sort order first.
    static void Draw();
};

}  // namespace Engine
