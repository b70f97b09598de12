#pragma once
// One logic frame, in a fixed order, and the points where the engine's modules hook into it:
//
//   Input · real-time waits and finished loads · Start · physics steps (FixedUpdate, step waits, the
//   simulation and its contacts) · poses of moving bodies · Update · frame and game-time waits · tweens ·
//   animators · LateUpdate · drawing · end-of-frame waits · freeing what was destroyed.
//
// A frame always stands for 1/60 s of real time. The app's loop runs the frames that are due and draws
// once; a run without a window runs frames as fast as it can, and the game is the same either way.
#include <functional>

namespace Engine {

enum class FrameHook {
    Input,          ///< Platform events and input state, then the interface's pointer events.
    Actions,        ///< Action maps, once the interface has fed the on-screen controls of this frame.
    PhysicsStep,    ///< Once per physics step, after FixedUpdate: simulate and report contacts.
    AfterSteps,     ///< Once per frame after the physics steps, also when none ran: place drawn bodies.
    AfterUpdate,    ///< Tweens and other per-frame systems.
    Animate,        ///< Animators: states, events, root motion, IK.
    AfterLate,      ///< After LateUpdate, before drawing: what follows the final poses.
    Draw,           ///< Only on frames that are drawn.
    BeforePicture,  ///< As the renderer starts a picture, however it was asked for: what only the picture reads.
    EndFrame,       ///< Last: saving preferences, counters.
    Count
};

class Runtime {
public:
    /// Adds a module's work to every frame; returns an id for `RemoveHook`.
    static int AddHook(FrameHook hook, std::function<void()> work);
    static void RemoveHook(int id);

    /// Runs the work hooked at one point. The frame runs its own points; the renderer runs `BeforePicture`.
    static void RunHooks(FrameHook hook);

    /// Runs one logic frame; draws it when asked.
    static void RunFrame(bool draw);
    /// Frames are skipped, not run late, past this many per loop turn (from the maximum frame delta).
    static int MaxFramesPerTurn();
};

}  // namespace Engine
