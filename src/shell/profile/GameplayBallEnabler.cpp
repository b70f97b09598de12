/*
 * On enabling, reads the stored ball id, turns one outside 1 to the list's size into 1, and leaves
 * active just the object at index id minus one.
 */
#include "shell/profile/GameplayBallEnabler.hpp"

#include "engine/platform/Prefs.hpp"
#include "shell/profile/ProfileStore.hpp"

namespace Morwick::Shell {

void GameplayBallEnabler::OnEnable() {
    BallId = Engine::Prefs::GetInt(ProfileStore::kSelectedBall, 0);
    if (BallId < 1 || BallId > static_cast<int>(NewBalls.size())) BallId = 1;
    for (size_t i = 0; i < NewBalls.size(); ++i) {
        if (NewBalls[i]) NewBalls[i]->SetActive(static_cast<int>(i) == BallId - 1);
    }
}

}  // namespace Morwick::Shell
