#pragma once
// The mode's hub of events: every part learns of kicks, contacts and new turns here. One set per process;
// handlers connect with their component as receiver, so a destroyed listener is never called, and each
// component also disconnects what it connected when it is destroyed.
#include "engine/scene/Signal.hpp"
#include "swipe/Namespaces.hpp"

namespace Engine {
struct Collision;
}

namespace Morwick::Swipe {

struct ShootEvents {
    static inline Engine::Signal<> EventShoot;                 ///< A kick has started (user or computer).
    static inline Engine::Signal<float> EventChangeSpeedZ;     ///< Forward speed of the new turn, m/s.
    static inline Engine::Signal<float> EventChangeBallZ;      ///< z of the new ball spot.
    static inline Engine::Signal<float> EventChangeBallX;      ///< x of the new ball spot.
    static inline Engine::Signal<float> EventChangeBallLimit;  ///< The after-touch limit, m.
    static inline Engine::Signal<const Engine::Collision&> EventBallContact;  ///< The ball touched anything.
    static inline Engine::Signal<> EventDidPrepareNewTurn;                    ///< The ball is placed for a new turn.
};

}  // namespace Morwick::Swipe
