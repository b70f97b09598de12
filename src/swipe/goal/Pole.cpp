/*
 * Passes a post touch on to whichever of the judge, sound and keeper exist.
 */
#include "swipe/goal/Pole.hpp"

#include "swipe/goal/GoalDetermine.hpp"
#include "swipe/keeper/GoalKeeper.hpp"
#include "swipe/sound/SoundManager.hpp"

namespace Morwick::Oruno {

void Pole::BallTouched(Engine::Vector3 contact) {
    if (GoalDetermine::share) GoalDetermine::share->hitPole(_myPole, contact);
    if (SoundManager::share) SoundManager::share->playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
    // Stops the hands without announcing a keeper touch.
    if (GoalKeeper::share) GoalKeeper::share->ClearTouched();
}

}  // namespace Morwick::Oruno
