// The small scene components: the board slideshow, the finger trail, the kit applier, the cut-scene
// controls and the routine-as-task utility.
#include <memory>
#include <vector>
#include "ShellFixture.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/task/Waits.hpp"
#include "engine/ui/Builder.hpp"
#include "shell/components/CharacterKitApplier.hpp"
#include "shell/components/DrawLine.hpp"
#include "shell/components/RoutineUtils.hpp"
#include "shell/components/TextureLooper.hpp"
#include "shell/components/TimelineControls.hpp"

using namespace Morwick::Shell;
using Engine::GameObject;
using Engine::Vector3;

// Runs each component on bare objects and replaces what it would normally reach, such as the
// material, the camera ray or the character's renderer, with a lambda or a small local type. The
// tests then read back what the component handed over. Global settings made here, such as the kit
// choice, outlive the objects that use them.
class SceneComponentsTest : public ShellTest::ShellTest {};

TEST_F(SceneComponentsTest, SlideshowAdvancesOnGameTimeAndStopsWhilePaused) {
    std::vector<std::shared_ptr<Engine::Texture>> pictures;
    for (int i = 0; i < 3; ++i) pictures.push_back(Engine::Texture::Solid(Engine::Color(0.1f * i)));
    const Engine::Texture* shown = nullptr;
    auto& looper = GameObject::Create("Boards").AddComponent<TextureLooper>();
    looper.textures = pictures;
    // The looper hands its picture to this function, and the pointer tells which of the three it
    // was.
    looper.material = [&](const std::shared_ptr<Engine::Texture>& texture) { shown = texture.get(); };
    // Picture 0 is where the show starts, so the first change brings 1, and after 2 it wraps round
    // to 0.
    const Engine::Texture* expected[] = {pictures[1].get(), pictures[2].get(), pictures[0].get()};
    for (const Engine::Texture* next : expected) {
        Seconds(1.02);
        EXPECT_EQ(shown, next);
    }
    Engine::Time::SetTimeScale(0.0f);
    Seconds(3.0);
    EXPECT_EQ(shown, pictures[0].get());
}

TEST_F(SceneComponentsTest, TrailKeepsPointsAtLeastFiveCentimetresApartAndClearsOnlyWhenAsked) {
    GameObject& object = GameObject::Create("Trail");
    const auto& renderer = object.AddComponent<Engine::LineRenderer>();
    auto& line = object.AddComponent<DrawLine>();
    // Counts what the renderer was given, as opposed to the line's own Points(). The cast lets it
    // be compared with unsigned sizes.
    const auto published = [&renderer] { return static_cast<size_t>(renderer.PositionCount()); };
    line.deleteOnRelease = false;
    line.StartLine(Vector3(0.0f));
    line.AddPoint(Vector3(0.03f, 0.0f, 0.0f));
    EXPECT_EQ(line.Points().size(), 1u);
    // Distance is measured from the last point that was kept. This one is 0.06 from the origin and
    // stays, though it is just 0.03 from the point refused above.
    line.AddPoint(Vector3(0.06f, 0.0f, 0.0f));
    ASSERT_EQ(line.Points().size(), 2u);
    EXPECT_FLOAT_EQ(line.Points()[1].y, 0.01f) << "lifted off the plane";
    line.EndLine();
    EXPECT_EQ(published(), 2u) << "the trail stays after release";
    line.StartLine(Vector3(1.0f));
    // StartLine drops the two old points, so the new start is the only one left.
    EXPECT_EQ(published(), 1u) << "and is replaced by the next one";
    // The flag is read on release, so changing it in the middle of a line still counts.
    line.deleteOnRelease = true;
    line.EndLine();
    EXPECT_EQ(published(), 0u);
}

TEST_F(SceneComponentsTest, TrailOnlyTakesRaysThatMeetThePlaneAhead) {
    auto& line = GameObject::Create("Trail").AddComponent<DrawLine>();
    Vector3 at;
    EXPECT_FALSE(line.GetWorldPointFromScreen({0, 0}, at)) << "no camera";
    line.screenRay = [](Engine::Vector2 pixel) {
        // The ray starts at z = -10 and the plane lies at z = 0. Looking forward it meets the
        // plane after 10 units, at x = 0.5; looking back, the meeting point would be 10 units
        // behind the start and is refused.
        const float dz = pixel.x > 0 ? 1.0f : -1.0f;  // Right half looks at the plane, left half away.
        return std::optional<DrawLine::Ray>(DrawLine::Ray{Vector3(0.5f, 1.0f, -10.0f), Vector3(0.0f, 0.0f, dz)});
    };
    ASSERT_TRUE(line.GetWorldPointFromScreen({5, 0}, at));
    EXPECT_NEAR(at.z, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(at.x, 0.5f);
    EXPECT_FALSE(line.GetWorldPointFromScreen({-5, 0}, at)) << "behind the camera";
}

namespace {
// Records the last colour and counts the calls, so "never dressed" can be told from "dressed in
// black".
struct Surface final : KitSurface {
    bool material = true;
    Engine::Color color{0.0f};
    int applied = 0;
    bool HasMaterial() const override { return material; }
    void ApplyKit(std::shared_ptr<Engine::Texture>, Engine::Color value) override {
        color = value;
        ++applied;
    }
};
}  // namespace

TEST_F(SceneComponentsTest, KitAppliersDressEachSideInItsChosenKit) {
    Surface home, away;
    // The model comes back switched off, with its side and surface already set. The applier does
    // its work on activation, so the caller decides when that happens.
    auto make = [](Surface& surface, bool isHome) {
        GameObject& model = GameObject::Create("Model", nullptr, false);
        auto& applier = model.AddComponent<CharacterKitApplier>();
        applier.isHomeTeam = isHome;
        applier.characterRenderer = &surface;
        return &model;
    };
    // No kit has been chosen yet, as in a scene opened outside a match: the applier logs that and
    // leaves the surface alone.
    GameObject* outside = make(home, true);
    outside->SetActive(true);
    EXPECT_EQ(home.applied, 0);
    EXPECT_TRUE(Logged("UpcomingMatchPanel not found."));

    Morwick::Database::KitEntry red, blue;
    red.Color1 = Engine::Color(1, 0, 0, 1);
    blue.Color1 = Engine::Color(0, 0, 1, 1);
    // The function refers to the two local kits, so it must be taken back before they go out of
    // scope.
    SetKitChoice([&](bool isHome) { return isHome ? &red : &blue; });
    make(home, true)->SetActive(true);
    make(away, false)->SetActive(true);
    EXPECT_EQ(home.color, red.Color1);
    EXPECT_EQ(away.color, blue.Color1);

    Surface bare;
    bare.material = false;
    // A kit is available this time, so the missing material alone is what keeps it from being
    // applied.
    make(bare, true)->SetActive(true);
    EXPECT_EQ(bare.applied, 0);
    SetKitChoice({});
}

TEST_F(SceneComponentsTest, TimelineButtonsFollowPauseAndResume) {
    GameObject& director = GameObject::Create("Director");
    auto& player = director.AddComponent<Engine::TimelinePlayer>();
    auto& controller = director.AddComponent<TimelineController>();
    controller.timeline = &player;
    controller.resumeButton = &Engine::Ui::Button("Resume").Get<Engine::Button>();
    controller.NextButton = &Engine::Ui::Button("Next").Get<Engine::Button>();
    // The controller hides both buttons on its own at the start; nothing in the test switches them
    // off.
    Frames(1);
    EXPECT_FALSE(controller.resumeButton->Owner().ActiveSelf());
    EXPECT_FALSE(controller.NextButton->Owner().ActiveSelf());
    // The two pauses differ in the button they bring up: PauseTimeline2 shows Next, PauseTimeline
    // shows Resume.
    controller.PauseTimeline2();
    EXPECT_TRUE(controller.NextButton->Owner().ActiveSelf());
    controller.PauseTimeline();
    EXPECT_TRUE(controller.resumeButton->Owner().ActiveSelf());
    EXPECT_TRUE(controller.NextButton->Owner().ActiveSelf()) << "a pause shows its button and hides none";
    // The test adds no handler, so the controller must have hooked the button itself. One resume
    // clears both buttons.
    controller.resumeButton->Press();
    EXPECT_FALSE(controller.resumeButton->Owner().ActiveSelf());
    EXPECT_FALSE(controller.NextButton->Owner().ActiveSelf());
}

TEST_F(SceneComponentsTest, RoutineTaskCompletesAfterTheRoutineUnlessItsOwnerStops) {
    auto routine = []() -> Engine::Task<> { co_await Engine::Frames(3); };
    // The result is shared because the coroutine may outlive the caller's scope, and it is passed
    // as a parameter because captures would not live on in the coroutine. It stays -1 until the
    // task completes, then holds 1 for true or 0 for false.
    auto await = [](Engine::Task<bool> task, std::shared_ptr<int> result) -> Engine::Task<> {
        *result = (co_await task) ? 1 : 0;
    };
    // Any component can own routines; this one is here for nothing else.
    auto& owner = GameObject::Create("Owner").AddComponent<TimelineHandler>();
    auto done = std::make_shared<int>(-1);
    Engine::Tasks::Start(await(RoutineUtils::RunRoutineAsTask(owner, routine()), done));
    Frames(2);
    // The routine waits three frames, so after two the task must still be open.
    EXPECT_EQ(*done, -1);
    Frames(3);
    EXPECT_EQ(*done, 1);

    auto never = std::make_shared<int>(-1);
    GameObject& waiter = GameObject::Create("Waiter");  // Ends the wait that never completes, at the end.
    Engine::Tasks::Start(await(RoutineUtils::RunRoutineAsTask(owner, routine()), never),
                         Engine::Ref<Engine::Object>(&waiter));
    // Stopping the owner's routines does not complete the task with false: the waiting coroutine
    // simply never resumes, and the result stays -1.
    owner.StopAllRoutines();
    Frames(10);
    EXPECT_EQ(*never, -1);
    // The second wait was started with this object as its owner, so destroying it ends the wait
    // before the test does.
    GameObject::Destroy(&waiter);
    Frames(1);
}
