/*
 * Keeps one match scene in control across ticks. The active scene is updated alone until it
 * returns Failed; then the scenes are tried in array order, and the first with another result
 * takes over. The array owns the scenes, while activeScene only points into it.
 */
#include "match/scenes/GoalCelebrationScene.hpp"
#include "match/scenes/IMatchScene.hpp"

namespace Morwick::MatchEngine::MatchScenes {

MatchSceneManager::MatchSceneManager(std::shared_ptr<IMatchSceneContext> context) : context_(std::move(context)) {
    matchScenes[0] = std::make_unique<GoToDressingRoomScene>(*context_);
    matchScenes[1] = std::make_unique<GoalCelebrationScene>(*context_);
}

MatchSceneManager::~MatchSceneManager() { Dispose(); }

void MatchSceneManager::Dispose() {
    for (auto& scene : matchScenes)
        if (scene) scene->Dispose();
    activeScene = nullptr;
}

ESceneResult MatchSceneManager::UpdateScenes(float deltaTime) {
    if (activeScene) {
        const ESceneResult result = activeScene->Behave(deltaTime);
        if (result != ESceneResult::Failed) return result;
        activeScene = nullptr;
    }
    // Index 0 has first claim, and a scene that failed just above is asked again with the same
    // deltaTime.
    for (auto& scene : matchScenes) {
        const ESceneResult result = scene->Behave(deltaTime);
        if (result == ESceneResult::Failed) continue;
        activeScene = scene.get();
        return result;
    }
    return ESceneResult::Failed;
}

}  // namespace Morwick::MatchEngine::MatchScenes
