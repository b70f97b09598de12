#pragma once
// The free-kick wall: from a pool of wall players placed in the scene it lines up as many as the shooting
// angle calls for, across the line from the ball to the near post, with random shirt numbers; see-through
// in the keeper's view.
#include <vector>

#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/wall/WallLayout.hpp"

namespace Engine {
class Renderer;
}

namespace Morwick::Swipe {

class Wall : public Engine::Component {
public:
    static inline Engine::Ref<Wall> share;

    WallSettings settings;
    std::vector<Engine::Ref<Engine::GameObject>> _bodiesEditor;  ///< The pool not in use; at least six.
    Engine::Ref<Engine::Transform> _poleLeft, _poleRight;
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;

    void Awake() override;
    void Start() override;

    bool IsWall() const { return _isWall; }
    /// Shows (true) or hides every wall player, used or not.
    void SetIsWall(bool wall);
    void SetActiveWall(bool active);
    void OnToggle_Wall(bool val) { SetActiveWall(val); }
    /// Lines the wall up for a ball at `ballPosition`; hides it when the wall is not in play.
    void setWall(Engine::Vector3 ballPosition);
    /// Random shirt numbers 2 to 21 on the wall players' backs.
    void setWallUniform();
    void setWallAlpha(bool isFront);
    const std::vector<Engine::Ref<Engine::GameObject>>& Bodies() const { return _bodies; }

private:
    std::vector<Engine::Ref<Engine::GameObject>> _bodies;
    bool _isWall = false;
};

}  // namespace Morwick::Swipe
