#include "app/SwipeDressing.hpp"

#include "app/CameraRay.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpawnModel.hpp"
#include "shell/components/KickSoundOnShoot.hpp"
#include "shell/scenes/PlaySceneParts.hpp"
#include "shell/scenes/ProfileItems.hpp"
#include "swipe/shot/Shoot.hpp"
#include "swipe/shot/ShootEvents.hpp"
#include "swipe/sound/SoundManager.hpp"

namespace Morwick::App {

namespace {

/// One model per ball of the profile, each in its own material, hidden; entry i is ball id i + 1.
std::vector<Engine::Ref<Engine::GameObject>> MakeBalls(Engine::GameObject& ball) {
    std::vector<Engine::Ref<Engine::GameObject>> balls;
    for (const Shell::ProfileItems::Ball& entry : Shell::ProfileItems::Load().balls) {
        if (entry.id < 1) continue;
        if (balls.size() < static_cast<size_t>(entry.id)) balls.resize(static_cast<size_t>(entry.id));
        Engine::GameObject* model = Engine::SpawnModel("models/ball", &ball.GetTransform());
        if (!model) break;
        model->SetName("Ball_" + entry.name);
        model->SetLayerRecursively(ball.Layer());
        std::vector<Engine::Renderer*> looks;
        model->GetComponentsInChildren(looks, true);
        const auto material = Engine::Material::Load(entry.material);
        for (Engine::Renderer* look : looks) look->SetSharedMaterial(material);
        model->SetActive(false);
        balls[static_cast<size_t>(entry.id) - 1] = model;
    }
    return balls;
}

constexpr float kTrailDepth = 3.0f;  ///< m ahead of the lens: past the near plane, before the ball.

/// A ribbon under the finger, carried by the camera so it stays on the glass as the view moves.
Engine::LineRenderer& MakeTrail(Engine::GameObject& camera) {
    Engine::GameObject& object = Engine::GameObject::Create("FingerTrail", &camera.GetTransform());
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, kTrailDepth});
    auto& line = object.AddComponent<Engine::LineRenderer>();
    line.useWorldSpace = false;
    line.startWidth = 0.012f;
    line.endWidth = 0.03f;
    line.startColor = Engine::Color(1.0f, 1.0f, 1.0f, 0.1f);
    line.endColor = Engine::Color(1.0f, 0.9f, 0.45f, 0.9f);
    return line;
}

/// The kick follows the mode's effects switch, like every other effect of the mode.
void FollowEffectsSwitch(Engine::GameObject& parts) {
    Engine::AudioSource* kick = parts.GetComponent<Engine::AudioSource>();
    if (!kick) return;
    if (Swipe::SoundManager::share) kick->mute = !Swipe::SoundManager::share->IsSFXOn();
    Engine::Ref<Engine::AudioSource> source = kick;
    Swipe::SoundManager::EventRecheckAllSound.Connect(source, [source](bool, bool effects) {
        if (source) source->mute = !effects;
    });
}

}  // namespace

void DressSwipeScene(const Swipe::ModeScenePieces& pieces) {
    Shell::PlaySceneParts parts;
    parts.shotEvent = &Swipe::ShootEvents::EventShoot;
    if (pieces.ball) {
        parts.balls = MakeBalls(*pieces.ball);
        if (pieces.ballModel && !parts.balls.empty()) pieces.ballModel->SetActive(false);
    }
    // The player keeps goal in the keeper's scene and never swipes there.
    if (pieces.mainCamera && pieces.kind != Swipe::ModeKind::GoalKeeper) {
        auto ray = LensRay(*pieces.mainCamera, kTrailDepth);
        parts.screenRay = [ray](Engine::Vector2 pixel) -> std::optional<Shell::DrawLine::Ray> {
            if (Oruno::Shoot::pointerOverControl && Oruno::Shoot::pointerOverControl(pixel)) return std::nullopt;
            const auto line = ray(pixel);
            if (!line) return std::nullopt;
            return Shell::DrawLine::Ray{line->first, line->second};
        };
        parts.trail = &MakeTrail(*pieces.mainCamera);
    }
    if (pieces.boards) {
        std::shared_ptr<Engine::Material> boards = pieces.boards;
        parts.boards = [boards](const std::shared_ptr<Engine::Texture>& picture) { boards->SetMainTexture(picture); };
        parts.boardPictures = {"textures/stadium/boards", "textures/stadium/boards_alternate"};
    }
    Engine::GameObject& added = Shell::AddPlaySceneParts(parts);
    // The mode's own cues already play the kick; a second clip would double it.
    if (auto* kick = added.GetComponent<Shell::KickSoundOnShoot>()) kick->kickSound = nullptr;
    FollowEffectsSwitch(added);
}

}  // namespace Morwick::App
