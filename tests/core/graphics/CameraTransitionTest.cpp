// The still covers the cut at once, fades on unscaled time, and no still outlives its use.
#include "core/CoreTestSupport.hpp"
#include "core/graphics/CameraTransition.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

using Morwick::CameraTransition;

namespace {

class CameraTransitionTest : public CoreTest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto& cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<Engine::Camera>();
        auto& canvas = Engine::GameObject::Create("Transition");
        canvas.AddComponent<Engine::Canvas>();
        group = &canvas.AddComponent<Engine::CanvasGroup>();
        // Begins unseen, so any alpha above 0 later comes from a transition.
        group->alpha = 0.0f;
        auto& still = Engine::GameObject::Create("Still", &canvas.GetTransform());
        still.AddComponent<Engine::RectTransform>().Stretch();
        transition = &canvas.AddComponent<CameraTransition>();
        transition->rawImage = Engine::Ref<Engine::Image>(&still.AddComponent<Engine::Image>());
        transition->canvasGroup = Engine::Ref<Engine::CanvasGroup>(group);
        transition->fadeOutSpeed = 2.0f;  // Half a second.
        // Gives the new components a frame to start in before a test uses them.
        Frames(1);
    }
    Engine::CanvasGroup* group = nullptr;
    CameraTransition* transition = nullptr;
};

TEST_F(CameraTransitionTest, CoversAtOnceAndCompletesOnlyWhenFadedOut) {
    Engine::Time::SetTimeScale(0.0f);  // The fade keeps going while the match is paused.
    int completed = 0;
    // A value no fade can reach, so a callback that never ran is not mistaken for one at alpha 0.
    float alphaAtCompletion = -1.0f;
    // At speed 2 a frame of 1/60 second takes off about 0.033, so alpha is near 0.967 when the
    // call returns.
    transition->StartTransition([&] {
        ++completed;
        alphaAtCompletion = group->alpha;
    });
    // The fade's first step runs inside the call, with this frame's unscaled time.
    EXPECT_GT(group->alpha, 0.95f);
    ASSERT_TRUE(transition->Still());
    // With the step inside the call that makes 21 steps, and alpha stands near 0.3: still fading,
    // not complete.
    Frames(20);  // A third of a second.
    EXPECT_EQ(completed, 0);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    // Now 41 steps, where 30 are enough to reach 0.
    Frames(20);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(alphaAtCompletion, 0.0f);
    Frames(10);
    EXPECT_EQ(completed, 1);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(CameraTransitionTest, TheBuiltOneLiesUnderTheInterfaceAndLetsPointersThrough) {
    // Makes way for the built transition to become the current one. The fixture's pointers must
    // not be used after this.
    Engine::GameObject::Destroy(&transition->Owner());
    CameraTransition& built = CameraTransition::Create();
    Frames(1);
    ASSERT_TRUE(built.rawImage && built.canvasGroup);
    EXPECT_EQ(CameraTransition::Current(), &built);
    EXPECT_FLOAT_EQ(built.canvasGroup->alpha, 0.0f) << "nothing shows before a cut";
    EXPECT_FALSE(built.canvasGroup->blocksRaycasts);
    // A negative order places it below canvases that sort at 0 or higher.
    EXPECT_LT(built.Owner().GetComponent<Engine::Canvas>()->SortOrder(), 0);
    int completed = 0;
    built.StartTransition([&] { ++completed; });
    EXPECT_GT(built.canvasGroup->alpha, 0.95f);
    EXPECT_TRUE(built.Still());
    Frames(40);
    EXPECT_EQ(completed, 1);
}

TEST_F(CameraTransitionTest, EachStillIsFreedOnceTheNextShowsOrItsFadeEnds) {
    transition->StartTransition();
    // A weak pointer watches the texture without keeping it alive, so it tells when the transition
    // lets go.
    std::weak_ptr<Engine::Texture> first = transition->Still();
    ASSERT_FALSE(first.expired());
    Frames(5);
    // Five frames into a fade of about thirty, so the first still is replaced while it is showing.
    transition->StartTransition();
    std::weak_ptr<Engine::Texture> second = transition->Still();
    EXPECT_TRUE(first.expired()) << "the earlier still is let go when the next one shows";
    EXPECT_FALSE(second.expired());
    // Twice the length of a fade, so the second still has certainly ended its own.
    Frames(60);
    EXPECT_TRUE(second.expired()) << "a still that has faded out is let go";
    EXPECT_FALSE(transition->Still());
    EXPECT_FALSE(Engine::Camera::Main()->targetTexture) << "the main camera draws to the screen again";
}

}  // namespace
