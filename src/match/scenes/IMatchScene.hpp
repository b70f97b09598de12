#pragma once
// A scripted match scene (goal celebration, walk to the dressing room) answers each frame whether the match
// step may run. The match step asks the scene manager first.
#include <array>
#include <cstdint>
#include <memory>

namespace Morwick::MatchEngine::MatchScenes {

class IMatchSceneContext;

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
    /// Stops listening to the bus; safe to call twice.
    virtual void Dispose() = 0;
};

/// The scenes of one match, made with it: the walk to the dressing room, then the goal celebration. Each
/// listens to the bus from construction to `Dispose` (the destructor disposes).
class MatchSceneManager {
public:
    /// The scenes of the running match (`MatchManager::Current`).
    MatchSceneManager();
    /// The scenes of any match the context serves; for tests.
    explicit MatchSceneManager(std::shared_ptr<IMatchSceneContext> context);
    ~MatchSceneManager();
    MatchSceneManager(const MatchSceneManager&) = delete;
    MatchSceneManager& operator=(const MatchSceneManager&) = delete;

    /// The active scene's answer while it has one; else the first scene in order that does not answer
    /// `Failed` becomes active; `Failed` when none runs.
    ESceneResult UpdateScenes(float deltaTime);
    void Dispose();

private:
    std::shared_ptr<IMatchSceneContext> context_;
    std::array<std::unique_ptr<IMatchScene>, 2> matchScenes;
    IMatchScene* activeScene = nullptr;
};

}  // namespace Morwick::MatchEngine::MatchScenes
