/*
 * Turns match events into sound requests. Each handler picks a bucket name and works out a volume,
 * either from the power carried by the event record or as a fixed level, and passes both to
 * `Play`. `Subscribe` holds the one list that pairs event types with handlers, and enabling and
 * disabling run that same list in opposite directions. Volumes are not capped here.
 */
#include "match/audio/MatchAudio.hpp"

#include "core/events/EventManager.hpp"

namespace Morwick::MatchEngine {

using Morwick::Events::EventManager;
using namespace Events;

namespace {
// An absent record (the bus allows an empty one) plays as a silent contact.
template <class T>
float PowerOf(const std::shared_ptr<T>& e) {
    return e ? e->Power : 0.0f;
}
}  // namespace

void MatchAudio::Awake() {
    // A collection assigned beforehand wins; the default is loaded only to fill a gap.
    if (!audioCollection)
        audioCollection = Engine::Assets::Load<AudioManager::Public::AudioCollection>(DefaultCollection);
}

void MatchAudio::OnEnable() {
    AudioMaster::OnEnable();
    // Subscribing comes after the base has been enabled, so no event reaches a handler before the
    // base's own setup has run.
    Subscribe(true);
}

void MatchAudio::OnDisable() {
    AudioMaster::OnDisable();
    Subscribe(false);
}

void MatchAudio::Subscribe(bool on) {
    // One generic lambda serves both directions, so a handler added to the list below is also
    // removed on disable. The event type cannot be deduced from the argument, hence the explicit
    // `operator()<...>` calls.
    auto bind = [this, on]<class T, class Method>(Method method) {
        if (on)
            EventManager::Subscribe<T>(this, method);
        else
            EventManager::UnSubscribe<T>(this, method);
    };
    bind.operator()<BallHitNetEvent>(&MatchAudio::OnBallHitNet);
    bind.operator()<BallHitTheWoodWorkEvent>(&MatchAudio::OnBallHitWoodWork);
    bind.operator()<BallOutByNetEvent>(&MatchAudio::OnBallOutByNet);
    bind.operator()<KeeperSavesTheBallEvent>(&MatchAudio::OnKeeperSaves);
    bind.operator()<PlayerChipShootEvent>(&MatchAudio::OnChipShoot);
    bind.operator()<PlayerControlBallEvent>(&MatchAudio::OnControlBall);
    bind.operator()<PlayerCrossEvent>(&MatchAudio::OnCross);
    bind.operator()<PlayerPassEvent>(&MatchAudio::OnPass);
    bind.operator()<PlayerDisbalancedEvent>(&MatchAudio::OnDisbalanced);
    bind.operator()<PlayerShootEvent>(&MatchAudio::OnShoot);
    bind.operator()<PlayerSlideTackleEvent>(&MatchAudio::OnSlideTackle);
    bind.operator()<PlayerTackledEvent>(&MatchAudio::OnTackled);
    bind.operator()<PlayerThrowInEvent>(&MatchAudio::OnThrowIn);
    bind.operator()<RefereeLastWhistleEvent>(&MatchAudio::OnLastWhistle);
    bind.operator()<RefereeLongWhistleEvent>(&MatchAudio::OnLongWhistle);
    bind.operator()<RefereeShortWhistleEvent>(&MatchAudio::OnShortWhistle);
}

void MatchAudio::Play(std::string_view bucket, float volume) {
    // The listener is told first and separately, so it hears of the reaction even when there is no
    // audio manager to play it.
    if (onPlay) onPlay(bucket, volume);
    if (audioManager) audioManager->Play(bucket, volume);
}

// The net's volume is its impulse without the velocity factor: a soft net still rustles audibly.
void MatchAudio::OnBallHitNet(const std::shared_ptr<BallHitNetEvent>& e) {
    // An impulse of 0.8 plays at 0.6 here; through `Volume` it would shrink to 0.0165.
    Play("BallHitTheGoalNet", PowerOf(e) * 0.75f);
}
void MatchAudio::OnBallHitWoodWork(const std::shared_ptr<BallHitTheWoodWorkEvent>& e) {
    // An impulse of 20 gives 20 * 0.75 * 0.0275, about 0.41.
    Play("BallHitTheWoodWork", Volume(PowerOf(e) * 0.75f));
}
void MatchAudio::OnBallOutByNet(const std::shared_ptr<BallOutByNetEvent>& e) {
    Play("BallOutByTheNet", Volume(PowerOf(e) * 0.75f));
}
void MatchAudio::OnKeeperSaves(const std::shared_ptr<KeeperSavesTheBallEvent>& e) {
    // The impulse is used directly, without the velocity factor: 1.5 plays at 0.6.
    Play("GoalKeeperHoldTheBall", PowerOf(e) * 0.4f);
}
// The record is ignored, so an empty one sounds the same as a filled one.
void MatchAudio::OnChipShoot(const std::shared_ptr<PlayerChipShootEvent>&) { Play("PlayerChipShoot", 0.4f); }
void MatchAudio::OnControlBall(const std::shared_ptr<PlayerControlBallEvent>& e) {
    Play("PlayerControlBall", PowerOf(e) * 0.4f);
}
// A cross launched at 20 m/s plays at 0.55; passes and shots use the same scale.
void MatchAudio::OnCross(const std::shared_ptr<PlayerCrossEvent>& e) { Play("PlayerCross", Volume(PowerOf(e))); }
void MatchAudio::OnPass(const std::shared_ptr<PlayerPassEvent>& e) { Play("PlayerPass", Volume(PowerOf(e))); }
void MatchAudio::OnDisbalanced(const std::shared_ptr<PlayerDisbalancedEvent>&) { Play("PlayerDisbalanced", 0.1f); }
void MatchAudio::OnShoot(const std::shared_ptr<PlayerShootEvent>& e) { Play("PlayerShoot", Volume(PowerOf(e))); }
void MatchAudio::OnSlideTackle(const std::shared_ptr<PlayerSlideTackleEvent>&) { Play("PlayerSlideTackle", 0.1f); }
void MatchAudio::OnTackled(const std::shared_ptr<PlayerTackledEvent>&) { Play("PlayerTackled", 0.1f); }
void MatchAudio::OnThrowIn(const std::shared_ptr<PlayerThrowInEvent>&) { Play("PlayerThrowIn", 0.2f); }
void MatchAudio::OnLastWhistle(const std::shared_ptr<RefereeLastWhistleEvent>&) { Play("RefereeLastWhistle", 0.15f); }
void MatchAudio::OnLongWhistle(const std::shared_ptr<RefereeLongWhistleEvent>&) { Play("RefereeLongWhistle", 0.15f); }
void MatchAudio::OnShortWhistle(const std::shared_ptr<RefereeShortWhistleEvent>&) {
    Play("RefereeShortWhistle", 0.15f);
}

}  // namespace Morwick::MatchEngine
