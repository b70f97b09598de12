/*
 * Ties the mode's events to its sound cues. Start() connects a handler to the kick, keeper and
 * finish events, the handlers pass a sound name to Play(), and OnDestroy() drops the same three
 * connections.
 */
#include "swipe/sound/SimpleSoundLogic.hpp"

#include "swipe/goal/GoalDetermine.hpp"
#include "swipe/keeper/KeeperEvents.hpp"
#include "swipe/shot/ShootEvents.hpp"
#include "swipe/sound/SoundManager.hpp"

namespace Morwick::Swipe {

namespace {
void Play(SOUND_NAME sound) {
    // Without a sound manager the cue is skipped, so the mode also runs silent.
    if (SoundManager::share) SoundManager::share->playSoundSFX(sound);
}
}  // namespace

}  // namespace Morwick::Swipe

namespace Morwick::Oruno {

void SimpleSoundLogic::Start() {
    shoot_ = ShootEvents::EventShoot.Connect(this, [this] { OnShoot(); });
    keeper_ = KeeperEvents::EventBallHitGK.Connect(this, [this] { OnBallHitGK(); });
    goal_ = GoalDetermine::EventFinishShoot.Connect(this, [this](bool isGoal, Area area) { OnGoal(isGoal, area); });
}

void SimpleSoundLogic::OnDestroy() {
    ShootEvents::EventShoot.Disconnect(shoot_);
    KeeperEvents::EventBallHitGK.Disconnect(keeper_);
    GoalDetermine::EventFinishShoot.Disconnect(goal_);
}

void SimpleSoundLogic::OnShoot() { Play(SOUND_NAME::Shoot); }
void SimpleSoundLogic::OnBallHitGK() { Play(SOUND_NAME::GoalKeeper_Catch); }

void SimpleSoundLogic::OnGoal(bool isGoal, Area area) {
    if (!isGoal) {
        Play(SOUND_NAME::Crowd_Out);
        return;
    }
    // A goal starts two cues together; they can overlap because the manager keeps a separate
    // source for each sound name.
    Play(IsMarkedArea(area) ? SOUND_NAME::Ball_Hit_Goal_Extra : SOUND_NAME::Ball_Hit_Goal);
    Play(SOUND_NAME::Crowd_Goal);
}

}  // namespace Morwick::Oruno
