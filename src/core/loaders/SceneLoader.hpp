#pragma once
// Scene changes of the match mode, always by replacement: every loaded scene goes, except the objects kept
// across loads. A scene is referred to by the name it is registered under.
#include <string>

#include "engine/task/Task.hpp"

namespace Morwick::Loaders {

class SceneLoader {
public:
    static constexpr const char* DEFAULT_SCENE_NAME = "DefaultScene";

    /// Replaces every loaded scene by the built-in empty scene; done in a later frame, at the earliest the
    /// next. Registers that scene, empty, if the app has not.
    static Engine::Task<> LoadDefaultScene();
    /// Replaces every loaded scene by `sceneAsset` and completes with its name once it is active. Fails when
    /// no scene has that name; nothing is retried.
    static Engine::Task<std::string> LoadScene(std::string sceneAsset);
};

}  // namespace Morwick::Loaders
