#pragma once
// Keeps at most one instance of a template: the two interface bundles, the match engine's object.
//
// `Load` builds the template at the root of the scene in a later frame, as a streamed load would, unless a
// build is already running (then it completes at once). A `Load` while an instance is kept makes a second
// and keeps only the newer: callers unload first. The loader must outlive a running `Load`; it is embedded
// in a component kept across loads.
#include <string>

#include "engine/scene/GameObject.hpp"
#include "engine/task/Task.hpp"

namespace Morwick::Loaders {

class SingleAssetLoader {
public:
    std::string templateKey;    ///< What `Load` builds (a key of `Engine::Templates`).
    std::string introCutScene;  ///< Not used by the loader; the match loader builds a copy of it.

    Engine::Task<> Load();
    /// Destroys the kept instance, if it still lives.
    void Unload();

    /// An instantiation has started and not finished.
    bool isLoading() const { return operation.running; }
    Engine::GameObject* CurrentInstantiated() const { return currentInstantiatedTheme.Get(); }

private:
    /// The last instantiation: running from its start until it has built the instance or failed.
    struct InstantiateOperation {
        bool running = false;
    };

    Engine::Ref<Engine::GameObject> currentInstantiatedTheme;  ///< Made by the last finished `Load`.
    InstantiateOperation operation;
};

}  // namespace Morwick::Loaders
