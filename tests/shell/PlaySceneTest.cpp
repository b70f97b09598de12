// The shell's parts of a swipe-shot play scene: the chosen ball, and the kick sound on the shot signal.
#include "ShellFixture.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "shell/components/KickSoundOnShoot.hpp"
#include "shell/profile/ProfileStore.hpp"
#include "shell/scenes/PlaySceneParts.hpp"

using namespace Morwick::Shell;
using Engine::GameObject;

// Builds the shell's parts around a bare signal and three plain objects, then fires the signal by
// hand in place of a real kick.
class PlaySceneTest : public ShellTest::ShellTest {};

TEST_F(PlaySceneTest, PartsShowTheChosenBallAndRestartTheSwipeSoundOnEachKick) {
    if (!Engine::Audio::Open()) GTEST_SKIP() << "no audio device";
    // Ball ids start at 1, so the stored 2 stands for balls[1]. It is stored before the parts are
    // added, so they find it there.
    Engine::Prefs::SetInt(ProfileStore::kSelectedBall, 2);
    Engine::Signal<> shot;
    PlaySceneParts parts;
    parts.shotEvent = &shot;
    auto& swipe = GameObject::Create("Swipe").AddComponent<Engine::AudioSource>();
    swipe.clip = Engine::Assets::Load<Engine::AudioClip>("Sound/BG_crowd");
    parts.swipeSound = &swipe;
    for (int i = 0; i < 3; ++i) parts.balls.push_back(&GameObject::Create("Ball", nullptr, false));
    GameObject& root = AddPlaySceneParts(parts);
    EXPECT_TRUE(parts.balls[1]->ActiveSelf());
    EXPECT_FALSE(parts.balls[0]->ActiveSelf());
    ASSERT_NE(root.GetComponent<KickSoundOnShoot>(), nullptr);

    EXPECT_FALSE(swipe.IsPlaying());
    shot();
    EXPECT_TRUE(swipe.IsPlaying());
    // Silenced first, so that sound after the next shot could only come from that shot.
    swipe.Stop();
    // Switching the root off must cut the link to the signal, which itself lives on and fires
    // again.
    root.SetActive(false);
    shot();
    EXPECT_FALSE(swipe.IsPlaying()) << "a disabled kick sound hears no shots";
    Engine::Audio::Close();
}
