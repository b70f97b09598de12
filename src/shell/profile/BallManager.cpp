/*
 * Keeps the ball grid in step with the stored choice. Enabling reads the stored id, checks it
 * against the list and hooks the buttons; a click stores the new id and redraws. The selected and
 * preview ids are set together on both paths, and the redraw works from those two ids alone.
 */
#include "shell/profile/BallManager.hpp"

#include "engine/platform/Prefs.hpp"
#include "shell/profile/ProfileStore.hpp"

namespace Morwick::Shell {
namespace {
Engine::Ref<BallManager> live;
}

BallManager* BallManager::instance() { return live.Get(); }

void BallManager::Awake() { live = this; }

void BallManager::OnDestroy() {
    // If a second manager has woken since, the reference is already its own and must survive this
    // one's end.
    if (live == this) live.Reset();
}

void BallManager::OnEnable() {
    int stored = Engine::Prefs::GetInt(ProfileStore::kSelectedBall, 1);
    bool known = false;
    for (const Balls& ball : balls) known = known || ball.id == stored;
    if (!known) stored = 1;  // A stored ball that no longer exists shows the first.
    selectedBallId = previewBallId = stored;

    for (size_t i = 0; i < balls.size() && i < hooked_.size(); ++i) {
        if (balls[i].ballButton) balls[i].ballButton->onClick.Disconnect(hooked_[i]);
    }
    hooked_.assign(balls.size(), 0);
    for (size_t i = 0; i < balls.size(); ++i) {
        if (!balls[i].ballButton) continue;
        const int id = balls[i].id;
        hooked_[i] = balls[i].ballButton->onClick.Connect(Engine::Ref<Engine::Object>(this),
                                                          [this, id] { OnBallButtonClicked(id); });
    }
    UpdateUI();
}

void BallManager::OnBallButtonClicked(int id) {
    previewBallId = selectedBallId = id;
    Engine::Prefs::SetInt(ProfileStore::kSelectedBall, id);
    // Hiding every preview first means the redraw below switches the chosen one from off to on, so
    // clicking the ball already shown enables its object afresh and its hop plays again.
    for (const Balls& ball : balls) {
        if (ball.ballObject) ball.ballObject->SetActive(false);
    }
    for (const Balls& ball : balls) {
        if (ball.id != id || !ball.ballHighlighter) continue;
        ball.ballHighlighter->SetActive(false);
        ball.ballHighlighter->SetActive(true);
    }
    UpdateUI();
}

void BallManager::UpdateUI() {
    for (const Balls& ball : balls) {
        if (ball.hoverEffect) ball.hoverEffect->SetActive(ball.id == selectedBallId);
        if (ball.lockedOverlay) ball.lockedOverlay->SetActive(false);
        if (ball.ballObject) ball.ballObject->SetActive(ball.id == previewBallId);
    }
}

}  // namespace Morwick::Shell
