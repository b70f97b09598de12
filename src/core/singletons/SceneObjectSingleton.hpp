#pragma once
// Base of a scene-wide component reached through `Current`: the match manager, the ball, the loaders.
//
// Nothing is created here: the component is placed in a scene by its authors. `Current` finds the first
// active instance among the loaded objects on a read while none is cached, and again once the cached one
// has been destroyed (a scene load), so a singleton of a newly loaded scene is found on the first read.
#include "core/utilities/TypeName.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/World.hpp"

namespace Morwick::Utilities {

template <class T>
class SceneObjectSingleton : public Engine::Component {
public:
    /// The live instance, or null. A read with a live cached instance is a handle check.
    static T* Current() {
        if (T* cached = _Current.Get()) return cached;
        _Current = Engine::Ref<T>(Engine::World::FindObjectOfType<T>());
        return _Current.Get();
    }

    /// Warns about a second live instance; the cached one stays current. Derived classes that replace this
    /// call it first if they want the warning.
    void OnEnable() override {
        T* cached = _Current.Get();
        if (cached && cached != static_cast<T*>(this)) {
            Engine::Log::Warning("{} has multiple instances. It won't break things, but it doesnt sound good tho.",
                                 FullTypeName<T>());
        }
    }

private:
    inline static Engine::Ref<T> _Current;
};

}  // namespace Morwick::Utilities
