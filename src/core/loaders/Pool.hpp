#pragma once
// A fixed ring of ready-made copies of one template, handed out in turn: dirt decals, shadows. A copy is
// handed out again after `size` further calls whether or not its last user is done; users reposition what
// they get. The copies live in the scene under their holder; the pool never destroys them.
#include <string>
#include <vector>

#include "engine/assets/Templates.hpp"
#include "engine/scene/GameObject.hpp"

namespace Morwick::Loaders {

/// `T` is `Engine::GameObject` or a component type found on each copy.
template <class T>
class Pool {
public:
    /// Builds `poolSize` copies of the template `targetObject` under `holder`, in order.
    Pool(const std::string& targetObject, Engine::Transform* holder, int poolSize) {
        for (int i = 0; i < poolSize; ++i) {
            Engine::GameObject* copy = Engine::Templates::Instantiate(targetObject, holder);
            if (!copy) break;
            if constexpr (std::is_same_v<T, Engine::GameObject>) {
                objectList.emplace_back(copy);
            } else {
                objectList.emplace_back(copy->GetComponent<T>());
            }
        }
    }

    /// The next copy of the ring (empty if it has been destroyed since). A pool of none has nothing to give.
    T* Get() {
        if (objectList.empty()) return nullptr;
        T* copy = objectList[step_].Get();
        step_ = (step_ + 1) % objectList.size();
        return copy;
    }
    void Reset() { step_ = 0; }
    const std::vector<Engine::Ref<T>>& Members() const { return objectList; }
    int size() const { return static_cast<int>(objectList.size()); }

private:
    std::vector<Engine::Ref<T>> objectList;  ///< The copies, in creation order.
    size_t step_ = 0;
};

}  // namespace Morwick::Loaders
