// The scene-wide services the match engine object carries for the rest of the match: the main camera's
// handle, the camera transition over restarts and the printer of the shirts' backs.
#include "MatchPlayFixture.hpp"

#include "core/graphics/CameraTransition.hpp"
#include "core/graphics/TextCreator.hpp"
#include "core/graphics/cameras/AbstractCamera.hpp"
#include "engine/render/Camera.hpp"

namespace MatchTests {
namespace {

using Morwick::CameraTransition;
using Morwick::Graphics::Cameras::MainCamera;
using Morwick::Graphics::RenderTextureCreators::TextCreator;

// Climbs from the component's own object through its parents to the root, so a component sitting
// directly on the engine object counts as well.
bool UnderEngine(const Engine::Component& component) {
    for (const Engine::Transform* at = &component.GetTransform(); at; at = at->Parent()) {
        if (at->Owner().Name() == MatchScenes::MatchEngineKey) return true;
    }
    return false;
}

TEST_F(MatchPlay, TheEngineObjectCarriesTheMainCameraTheTransitionAndTheShirtPrinter) {
    MainCamera* main = MainCamera::Current();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Owner().Name(), "MainCamera");
    // The handle must point at the camera component on the same object, not at some other camera
    // in the scene.
    EXPECT_EQ(main->Camera.Get(), main->Owner().GetComponent<Engine::Camera>());
    ASSERT_NE(CameraTransition::Current(), nullptr);
    EXPECT_TRUE(UnderEngine(*CameraTransition::Current()));
    EXPECT_FLOAT_EQ(CameraTransition::Current()->GetFloat(), 0.0f) << "nothing covers the pitch between cuts";
    // The players' backs were printed with it, not with a stray one of their own.
    ASSERT_NE(TextCreator::Current(), nullptr);
    EXPECT_TRUE(UnderEngine(*TextCreator::Current()));
}

TEST_F(MatchPlay, AThrowInIsSetUpUnderTheFadingStillAndPlayWaitsForItsEnd) {
    CameraTransition& transition = *CameraTransition::Current();
    TheBall().ResetBall({40.0f, 0.11f, 59.4f});
    // Toucher and velocity are set after ResetBall, so the reset cannot undo them. A last touch by
    // the home side is what gives the away side the throw checked at the end.
    TheBall().LastTouchedPlayer = &Outfield(Home(), 5);
    Manager().MatchFlags = Enums::MatchStatus::Playing;
    TheBall().rigidbody->SetVelocity({0.0f, 0.0f, 6.0f});

    ASSERT_TRUE(RunUntil([&] { return transition.GetFloat() > 0.0f; }, 4.0f)) << "the cut is covered";
    EXPECT_NE(transition.Still(), nullptr);
    EXPECT_TRUE(Enums::HasFlag(Manager().MatchFlags, Enums::MatchStatus::Freeze));
    float lastAlpha = transition.GetFloat();
    bool faded = true;
    // The condition runs before each frame, so it also serves as the observer: it follows the
    // alpha from frame to frame while waiting for the restart.
    ASSERT_TRUE(RunUntil(
        [&] {
            const float alpha = transition.GetFloat();
            // Stays false after a single rise, so a still that flashes up again is caught even if
            // it fades out later.
            faded = faded && alpha <= lastAlpha;
            lastAlpha = alpha;
            // Play may not wait for the kick-off while any of the still is showing; the restart
            // opens only when the alpha has reached zero.
            if (alpha > 0.0f) EXPECT_NE(Manager().MatchFlags, Enums::MatchStatus::WaitingForKickOff);
            return Manager().MatchFlags == Enums::MatchStatus::WaitingForKickOff;
        },
        6.0f));
    EXPECT_TRUE(faded) << "the still only fades";
    EXPECT_FLOAT_EQ(transition.GetFloat(), 0.0f);
    EXPECT_EQ(transition.Still(), nullptr) << "the faded still is let go";
    EXPECT_EQ(TheBall().HolderTeam(), &Away());
    EXPECT_EQ(NewErrors(), 0u);
}

}  // namespace
}  // namespace MatchTests
