#pragma once
// A scripted match scene (goal celebration, walk to the dressing room) answers each frame whether the match
// step may run. The match step asks the scene manager first.
#include <cstdint>
#include <memory>

namespace Morwick::MatchEngine::MatchScenes {

enum class ESceneResult : int32_t {
    BlockLogic = 0,  ///< The scene owns this frame: the match step stops here.
    FreeLogic = 1,   ///< The scene runs alongside the match step.
    Failed = 2,      ///< No scene runs (or it ended): the match step goes on.
};

class IMatchScene {
public:
    virtual ~IMatchScene() = default;
    /// One frame of the scene; `deltaTime` is scaled seconds.
    virtual ESceneResult Behave(float deltaTime) = 0;
};

/// The scenes of one match: subscribes from construction to `Dispose`, starts the celebration on a goal
/// and the dressing room on the final whistle. Built with the scenes.
class MatchSceneManager {
public:
    MatchSceneManager();
    ~MatchSceneManager();
    /// Advances the running scene; `Failed` when none runs.
    ESceneResult Behave(float deltaTime);
    void Dispose();

private:
    std::unique_ptr<IMatchScene> current_;
};

}  // namespace Morwick::MatchEngine::MatchScenes
