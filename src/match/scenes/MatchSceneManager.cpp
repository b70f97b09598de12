#include "match/scenes/GoalCelebrationScene.hpp"
#include "match/scenes/IMatchScene.hpp"

namespace Morwick::MatchEngine::MatchScenes {

MatchSceneManager::MatchSceneManager(std::shared_ptr<IMatchSceneContext> context) : context_(std::move(context)) {
    matchScenes_[0] = std::make_unique<GoToDressingRoomScene>(*context_);
    matchScenes_[1] = std::make_unique<GoalCelebrationScene>(*context_);
}

MatchSceneManager::~MatchSceneManager() { Dispose(); }

void MatchSceneManager::Dispose() {
    for (auto& scene : matchScenes_)
        if (scene) scene->Dispose();
    activeScene_ = nullptr;
}

ESceneResult MatchSceneManager::Behave(float deltaTime) {
    if (activeScene_) {
        const ESceneResult result = activeScene_->Behave(deltaTime);
        if (result != ESceneResult::Failed) return result;
        activeScene_ = nullptr;
    }
    for (auto& scene : matchScenes_) {
        const ESceneResult result = scene->Behave(deltaTime);
        if (result == ESceneResult::Failed) continue;
        activeScene_ = scene.get();
        return result;
    }
    return ESceneResult::Failed;
}

}  // namespace Morwick::MatchEngine::MatchScenes
