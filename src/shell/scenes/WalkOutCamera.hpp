#pragma once
// The walk-out's own camera: low on the pitch, ahead of the two lines and to one side, it follows them out of
// the tunnel so that the few seconds show the players. The match camera rests meanwhile and gets the screen
// back when this one goes.
#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {
class Camera;
}

namespace Morwick::Shell {

struct WalkOutFraming {
    Engine::Vector3 offset{4.0f, 2.3f, 12.0f};  ///< m from the middle of the lines. Larger z sees them from farther.
    float lookHeight = 1.0f;                    ///< m: the point looked at, about the players' waists.
    float fieldOfView = 36.0f;                  ///< Degrees, vertical.
};

class WalkOutCamera : public Engine::Component {
public:
    WalkOutFraming framing;
    /// The two lines; the camera frames the point halfway between their middles.
    Engine::Ref<Engine::Transform> home, away;
    /// m from a line's leader back to its middle.
    float lineHalfLength = 0.0f;

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    /// Where the camera stands and what it looks at for the lines as they are now.
    Engine::Vector3 Focus() const;

private:
    void Follow();

    Engine::Ref<Engine::Camera> resting_;  ///< The match camera, switched off while this one films.
};

}  // namespace Morwick::Shell
