#pragma once
// Over a player who has been knocked off the ball: a bar that fills while he is off his feet, so the user
// sees why the man does not answer and when he will. A tackle floors him for
// `TACKLING_RECOVERY_TIME_FOR_TACKLED`, a struggle for `STRUGGLE_TIME`; the bar then hides.
#include <memory>

#include "engine/task/Task.hpp"
#include "match/events/PlayerEvents.hpp"
#include "match/graphics/PlayerHitSlider.hpp"

namespace Morwick::MatchEngine::Graphics {

class RecoveryBar : public Engine::Component {
public:
    Engine::Ref<PlayerHitSlider> bar;  ///< On an object of its own, hidden while the player stands.

    void OnEnable() override;
    void OnDisable() override;
    /// The bar gives way to the kick bar as soon as the player has the ball again.
    void LateUpdate() override;

private:
    void OnTackled(const std::shared_ptr<Events::PlayerTackledEvent>& record);
    void OnDisbalanced(const std::shared_ptr<Events::PlayerDisbalancedEvent>& record);
    void Show(Players::PlayerBase* player, float seconds);
    Engine::Task<> HideAfter(float seconds);

    int shown_ = 0;  ///< Counts showings, so only the latest one hides the bar.
    Engine::Ref<Players::PlayerBase> player_;
};

}  // namespace Morwick::MatchEngine::Graphics
