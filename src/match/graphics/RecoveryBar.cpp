/*
 * Shows a timed bar when a tackle or a loss of balance is announced for the player whose body
 * carries this component. Both handlers lead to Show, which restarts the bar and a delayed hide.
 * LateUpdate hides the bar early if the player holds the ball, and disabling the component hides
 * it too.
 */
#include "match/graphics/RecoveryBar.hpp"

#include "core/events/EventManager.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/task/Waits.hpp"

namespace Morwick::MatchEngine::Graphics {
using Morwick::Events::EventManager;

void RecoveryBar::OnEnable() {
    EventManager::Subscribe<Events::PlayerTackledEvent>(this, &RecoveryBar::OnTackled);
    EventManager::Subscribe<Events::PlayerDisbalancedEvent>(this, &RecoveryBar::OnDisbalanced);
}

void RecoveryBar::OnDisable() {
    EventManager::UnSubscribe<Events::PlayerTackledEvent>(this, &RecoveryBar::OnTackled);
    EventManager::UnSubscribe<Events::PlayerDisbalancedEvent>(this, &RecoveryBar::OnDisbalanced);
    if (bar) bar->Owner().SetActive(false);
}

void RecoveryBar::OnTackled(const std::shared_ptr<Events::PlayerTackledEvent>& record) {
    if (record) Show(record->Player.Get(), Players::PlayerBase::TACKLING_RECOVERY_TIME_FOR_TACKLED);
}

void RecoveryBar::OnDisbalanced(const std::shared_ptr<Events::PlayerDisbalancedEvent>& record) {
    if (record) Show(record->Player.Get(), Players::PlayerBase::STRUGGLE_TIME);
}

void RecoveryBar::Show(Players::PlayerBase* player, float seconds) {
    if (!player || !bar || !player->PlayerController) return;
    // The events are not addressed to one body, so a knock to another player is dropped here.
    if (&player->PlayerController->BodyObject() != &Owner()) return;
    player_ = Engine::Ref<Players::PlayerBase>(player);
    bar->fillDuration = seconds;
    bar->Owner().SetActive(false);  // Shown afresh, so a second knock starts the fill over.
    bar->Owner().SetActive(true);
    StartRoutine(HideAfter(seconds));
}

void RecoveryBar::LateUpdate() {
    if (bar && player_ && player_->IsHoldingBall && bar->Owner().ActiveSelf()) bar->Owner().SetActive(false);
}

Engine::Task<> RecoveryBar::HideAfter(float seconds) {
    // Each wait keeps its own number. If a second knock comes during the first wait, the count is
    // 2 when wait 1 ends, so it leaves the bar to wait 2.
    const int showing = ++shown_;
    co_await Engine::GameTime(seconds + 0.25);  // A moment full, so the end reads.
    if (showing == shown_ && bar) bar->Owner().SetActive(false);
}

}  // namespace Morwick::MatchEngine::Graphics
