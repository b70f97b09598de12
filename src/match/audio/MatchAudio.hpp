#pragma once
// The sounds of a match: ball contacts, kicks, tackles, throw-ins and the referee's whistles. A component
// of the match scene's sound object; while enabled it holds the match sound collection and reacts to
// sixteen match events, each playing one bucket of the collection. Disabling unloads the collection and
// drops every reaction.
//
// Volumes are factors of the bucket's own volume (the audio manager multiplies in the master and bucket
// volumes). A kick's volume grows with its launch speed: 0.0275 per m/s, so about 36 m/s plays at 1.
#include <functional>
#include <memory>
#include <string_view>

#include "core/audio/AudioMaster.hpp"
#include "match/events/BallEvents.hpp"
#include "match/events/MatchEvents.hpp"
#include "match/events/PlayerEvents.hpp"

namespace Morwick::MatchEngine {

class MatchAudio : public Audio::AudioMaster<MatchAudio> {
public:
    /// Loaded when the component wakes without a collection.
    static constexpr const char* DefaultCollection = "audio/MatchAudio";
    /// Volume per m/s of launch speed or per unit of contact impulse.
    static constexpr float VelocityFactor = 0.0275f;

    using AudioMaster::AudioMaster;

    static float Volume(float velocityMagnitude) { return velocityMagnitude * VelocityFactor; }

    /// Told of every reaction (bucket, volume) before it plays, whether or not the bucket is loaded yet;
    /// for the drive tool's sound log and for tests.
    std::function<void(std::string_view bucket, float volume)> onPlay;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(std::string_view bucket, float volume);
    void Subscribe(bool on);

    void OnBallHitNet(const std::shared_ptr<Events::BallHitNetEvent>& e);
    void OnBallHitWoodWork(const std::shared_ptr<Events::BallHitTheWoodWorkEvent>& e);
    void OnBallOutByNet(const std::shared_ptr<Events::BallOutByNetEvent>& e);
    void OnKeeperSaves(const std::shared_ptr<Events::KeeperSavesTheBallEvent>& e);
    void OnChipShoot(const std::shared_ptr<Events::PlayerChipShootEvent>& e);
    void OnControlBall(const std::shared_ptr<Events::PlayerControlBallEvent>& e);
    void OnCross(const std::shared_ptr<Events::PlayerCrossEvent>& e);
    void OnPass(const std::shared_ptr<Events::PlayerPassEvent>& e);
    void OnDisbalanced(const std::shared_ptr<Events::PlayerDisbalancedEvent>& e);
    void OnShoot(const std::shared_ptr<Events::PlayerShootEvent>& e);
    void OnSlideTackle(const std::shared_ptr<Events::PlayerSlideTackleEvent>& e);
    void OnTackled(const std::shared_ptr<Events::PlayerTackledEvent>& e);
    void OnThrowIn(const std::shared_ptr<Events::PlayerThrowInEvent>& e);
    void OnLastWhistle(const std::shared_ptr<Events::RefereeLastWhistleEvent>& e);
    void OnLongWhistle(const std::shared_ptr<Events::RefereeLongWhistleEvent>& e);
    void OnShortWhistle(const std::shared_ptr<Events::RefereeShortWhistleEvent>& e);
};

}  // namespace Morwick::MatchEngine
