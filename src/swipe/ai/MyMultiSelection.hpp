#pragma once
// The marker objects of a computer shot's path points, one per point in path order; the shooter
// replaces them at each shot.
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "swipe/Namespaces.hpp"

namespace Morwick::Swipe {

class MyMultiSelection : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> _gos;
    int count = 0;  ///< Points of the path the markers stand for.

    /// Destroys the old markers and puts an empty one named "PathPoint" at each of `points`.
    template <class Points>
    void Replace(const Points& points) {
        Clear();
        for (const auto& point : points) Place(point);
    }
    void Clear();

private:
    void Place(Engine::Vector3 point);
};

}  // namespace Morwick::Swipe
