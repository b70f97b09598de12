/*
 * Loads the goalkeeper mode's full scene and checks two things a player or developer sees there:
 * the markers along the computer's shot and the material on the back net. Both tests act through
 * the scene's own objects and compare what those objects hold afterwards.
 */
#include "SceneSupport.hpp"

#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"
#include "swipe/ai/ShootAI.hpp"
#include "swipe/camera/CameraManager.hpp"
#include "swipe/flow/Drivers.hpp"

using namespace Morwick::Swipe;

namespace {

class ComputerShotScene : public SwipeTest::SceneTest {};

TEST_F(ComputerShotScene, EachShotReplacesThePathMarkersWithOnePerPoint) {
    Load(GoalKeeperModeSceneName);
    ShootAI& shooter = *ShootAI::shareAI;
    auto& markers = *shooter.Owner().GetComponent<MyMultiSelection>();
    std::vector<Engine::Ref<Engine::GameObject>> first;
    // The second shot shows that markers are replaced and not added to: the count must again equal
    // the new path's length.
    for (int shot = 0; shot < 2; ++shot) {
        shooter.shoot();
        const auto& path = shooter.BallPath();
        ASSERT_GT(path.size(), 2u);
        EXPECT_EQ(markers.count, static_cast<int>(path.size()));
        ASSERT_EQ(markers._gos.size(), path.size());
        for (size_t i = 0; i < path.size(); ++i) {
            ASSERT_TRUE(markers._gos[i]);
            EXPECT_LT(Engine::Math::Distance(markers._gos[i]->GetTransform().Position(), path[i]), 1e-4f) << i;
        }
        EXPECT_EQ(shooter._debugPath.size(), 12u);
        // Keeps references to the first shot's markers. They must read as destroyed after the
        // second shot and one more frame.
        if (shot == 0) first = markers._gos;
        Frames(1);
    }
    for (const auto& marker : first) EXPECT_FALSE(marker);
}

TEST_F(ComputerShotScene, TheBackNetIsDressedForTheViewTheToggleLeavesToward) {
    Load(GoalKeeperModeSceneName);
    Frames(2);
    auto& keeper = *Engine::World::FindObjectOfType<DemoGoalKeeper>();
    ASSERT_TRUE(keeper.GoalNet_Back);
    // If the two materials were the same, the comparisons below would hold whatever the toggle
    // did.
    ASSERT_NE(keeper.GoalFront_Mat, keeper.GoalBack_Mat);
    EXPECT_GT(keeper.GoalNet_Back->Owner().GetComponent<Engine::MeshRenderer>()->mesh->TriangleCount(), 0);
    // The scene opens behind the goal.
    ASSERT_FALSE(SwitchCamera::share->IsFront());
    // The names run opposite to the current view: from behind the goal the net wears the front
    // material, and after a toggle to the front it wears the back one.
    EXPECT_EQ(keeper.GoalNet_Back->SharedMaterial(), keeper.GoalFront_Mat);
    keeper.ToggleCamera();
    EXPECT_TRUE(SwitchCamera::share->IsFront());
    EXPECT_EQ(keeper.GoalNet_Back->SharedMaterial(), keeper.GoalBack_Mat);
    keeper.ToggleCamera();
    EXPECT_FALSE(SwitchCamera::share->IsFront());
    EXPECT_EQ(keeper.GoalNet_Back->SharedMaterial(), keeper.GoalFront_Mat);
}

}  // namespace
