#pragma once
// A cache of resources by path: each path is loaded once, and a missing one is remembered as missing.
#include <map>
#include <string>

#include "engine/assets/Assets.hpp"

namespace Morwick::Loaders {

template <class T>
class ResourceLoader {
public:
    /// The resource at `resourceName`, or null when there is none (looked for only the first time).
    Engine::AssetPtr<T> Get(const std::string& resourceName) {
        auto found = resources_.find(resourceName);
        if (found != resources_.end()) return found->second;
        Engine::AssetPtr<T> resource;
        if (Engine::Assets::Locate(resourceName, Engine::AssetReader<T>::extensions)) {
            resource = Engine::Assets::Load<T>(resourceName);
        }
        resources_.emplace(resourceName, resource);
        return resource;
    }

private:
    std::map<std::string, Engine::AssetPtr<T>, std::less<>> resources_;
};

}  // namespace Morwick::Loaders
