#pragma once
// Base of the app's services that outlive scene loads (ads, app-open ads, analytics): the first instance
// stays for the whole run and every later copy destroys its own object as it wakes, so a scene that
// carries one can be loaded any number of times. Callers reach the live one through `Instance()` and skip
// the call when it is null.
#include "engine/scene/GameObject.hpp"

namespace Morwick::Ads {

template <class T>
class PersistentSingleton : public Engine::Component {
public:
    /// The live instance, or null.
    static T* Instance() { return instance_.Get(); }

protected:
    /// Call first in `Awake`. True when this copy is now the instance (its object made a root kept across
    /// loads); false when another lives, and this copy's object has been destroyed.
    bool Claim() {
        T* live = instance_.Get();
        if (live && live != this) {
            Engine::GameObject::Destroy(&Owner());
            return false;
        }
        instance_ = static_cast<T*>(this);
        Owner().DontDestroyOnLoad();
        return true;
    }

private:
    inline static Engine::Ref<T> instance_;
};

}  // namespace Morwick::Ads
