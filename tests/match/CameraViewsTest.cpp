// The shipped camera views, held to the pitch and the stadium: the ball stays well inside the picture
// wherever it is, nothing of the stadium stands between the lens and the ball, players read at a glance in
// the default view, and the stick's up is the picture's up.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Json.hpp"
#include "engine/assets/Model.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "match/camera/AddCameraSystem.hpp"
#include "match/camera/MatchCameraAsset.hpp"

namespace {

using namespace Morwick::MatchEngine::Camera;
namespace Math = Engine::Math;
using Engine::Vector3;

// The pitch has one corner at the origin, with its length along x and its width along z. The
// radius doubles as the height of the ball's centre when it lies on the grass.
constexpr float PitchLength = 85.0f, PitchWidth = 60.0f, BallRadius = 0.11f;

struct Aspect {
    const char* name;
    int width, height;
};
// One narrow and one wide screen, with ratios of about 1.33 and 2.33. The narrow one is the harder
// test at the sides, as it shows less of the pitch for the same vertical angle.
constexpr Aspect Aspects[] = {{"4:3", 1024, 768}, {"21:9", 2100, 900}};

/// The 9 x 7 grid over the pitch, lines included, with the ball on the grass and 4 m up.
std::vector<Vector3> BallGrid() {
    std::vector<Vector3> grid;
    for (float height : {BallRadius, 4.0f}) {
        // The steps are 85 / 8 = 10.625 m and 60 / 6 = 10 m, and the last index of each loop lands
        // exactly on the far line. Two heights make 126 positions.
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 7; ++j) grid.emplace_back(PitchLength * i / 8.0f, height, PitchWidth * j / 6.0f);
        }
    }
    return grid;
}

/// The parts of the stadium that could stand in a camera's way, as world-space triangles.
class StadiumSolids {
public:
    struct Hit {
        float distance;
        std::string part;
    };

    // Flattens the model into world-space triangles once, so that later queries need no scene
    // graph. If the model can't be loaded the list stays empty, and every ray would then pass
    // unhindered; callers must therefore check Loaded() first.
    StadiumSolids() {
        auto model = Engine::Assets::Load<Engine::ModelData>("models/stadium");
        if (!model) return;
        std::vector<Engine::Matrix4> world(model->nodes.size());
        for (size_t i = 0; i < model->nodes.size(); ++i) {
            const auto& node = model->nodes[i];
            const Engine::Matrix4 local = Math::TRS(node.position, node.rotation, node.scale);
            // Multiplying by the parent's finished matrix relies on parents standing before their
            // children in the node list. A child listed first would pick up a matrix that has not
            // been computed yet.
            world[i] = node.parent < 0 ? local : world[static_cast<size_t>(node.parent)] * local;
        }
        for (size_t i = 0; i < model->nodes.size(); ++i) {
            const auto& node = model->nodes[i];
            // A node without a mesh still matters as a parent, which is why matrices are built for
            // all nodes in the loop above and only this one skips.
            if (node.mesh < 0) continue;
            const std::string& part = node.name;
            if (!IsSolid(part)) continue;
            for (const auto& primitive : model->meshes[static_cast<size_t>(node.mesh)].primitives) {
                // Writing k + 2 on the left avoids subtracting from an unsigned size, which would
                // wrap around for an empty list. One or two leftover indices are ignored.
                for (size_t k = 0; k + 2 < primitive.indices.size(); k += 3) {
                    Triangle t;
                    for (int c = 0; c < 3; ++c) {
                        // The fourth component is 1 so that the node's translation applies to the
                        // corner as well as its rotation and scale.
                        t.corner[c] =
                            Vector3(world[i] * Engine::Vector4(primitive.positions[primitive.indices[k + c]], 1));
                    }
                    t.part = part;
                    triangles_.push_back(t);
                }
            }
        }
    }

    bool Loaded() const { return !triangles_.empty(); }

    /// The nearest solid that the ray from `origin` along the unit `direction` meets within `reach`.
    std::optional<Hit> FirstHit(Vector3 origin, Vector3 direction, float reach) const {
        std::optional<Hit> best;
        for (const Triangle& t : triangles_) {
            const std::optional<float> d = Intersect(t, origin, direction);
            // A hit replaces the best one only when it is strictly nearer, so of two at equal
            // distance the first in the list is kept.
            if (d && *d <= reach && (!best || *d < best->distance)) best = Hit{*d, t.part};
        }
        return best;
    }

private:
    struct Triangle {
        Vector3 corner[3];
        std::string part;
    };

    // Names must match exactly. A part that is renamed or added in the model is left out of the
    // sight checks until it is listed here.
    static bool IsSolid(const std::string& part) {
        for (const char* name : {"Stands", "Crowd", "Roof", "Floodlights", "Boards", "Dugouts", "Tunnel"}) {
            if (part == name) return true;
        }
        return false;
    }
    // A Möller-Trumbore ray test that accepts both faces of the triangle. For corners (0,0,0),
    // (1,0,0), (0,1,0) and a ray from (0.25, 0.25, -2) along +z, det is -1, u and v are 0.25 and d
    // is 2. Because d counts in lengths of the direction, it is metres only for a unit vector.
    static std::optional<float> Intersect(const Triangle& t, Vector3 origin, Vector3 direction) {
        const Vector3 e1 = t.corner[1] - t.corner[0], e2 = t.corner[2] - t.corner[0];
        const Vector3 p = glm::cross(direction, e2);
        const float det = glm::dot(e1, p);
        // A determinant near zero means that the ray runs parallel to the triangle or that the
        // triangle has no area, and dividing by it would give useless numbers.
        if (std::abs(det) < 1e-9f) return std::nullopt;
        const Vector3 s = origin - t.corner[0];
        const float u = glm::dot(s, p) / det;
        if (u < 0.0f || u > 1.0f) return std::nullopt;
        const Vector3 q = glm::cross(s, e1);
        const float v = glm::dot(direction, q) / det;
        if (v < 0.0f || u + v > 1.0f) return std::nullopt;
        const float d = glm::dot(e2, q) / det;
        // Solids behind the origin give a negative distance and don't count.
        return d > 0.0f ? std::optional<float>(d) : std::nullopt;
    }

    std::vector<Triangle> triangles_;
};

class CameraViews : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Clear();
        Engine::DataErrors::Reset();
        Engine::GameObject& object = Engine::GameObject::Create("MainCamera");
        lens = &object.AddComponent<Engine::Camera>();
    }
    void TearDown() override {
        Engine::World::Clear();
        Engine::Screen::Set(1280, 720);
    }

    // Looks the view up by its Id and loads the path stored beside it. An unknown name gives an
    // empty pointer, so callers assert on the result before using it.
    static Engine::AssetPtr<MatchCamera> View(const std::string& name) {
        for (const auto& entry : ShippedCameraTable().Entries) {
            if (entry.Id == name) return Engine::Assets::Load<MatchCamera>(entry.Val);
        }
        return nullptr;
    }

    /// Places the lens where the view stands for a ball at `ball` (as a cut does) on a screen of `aspect`.
    CameraShot Aim(const MatchCamera& view, Vector3 ball, const Aspect& aspect) {
        // The projection depends on the screen's shape, so the size must be set before any
        // WorldToViewportPoint call made for this shot.
        Engine::Screen::Set(aspect.width, aspect.height);
        const CameraShot shot = view.Behave(0.02f, ball);
        lens->GetTransform().SetPositionAndRotation(shot.position, shot.rotation);
        lens->fieldOfView = shot.fieldOfView;
        return shot;
    }

    Engine::Camera* lens = nullptr;
};

TEST_F(CameraViews, EveryShippedViewLoadsUnderItsOwnName) {
    const std::vector<std::string> expected = {"Stadium",      "Corner",         "Broadcast View",
                                               "Classic View", "Telephoto View", "Panoramic View"};
    // Equal sizes together with finding each name below rule out an extra view as well as a
    // missing one, without fixing their order.
    ASSERT_EQ(ShippedCameraTable().Entries.size(), expected.size());
    for (const std::string& name : expected) {
        auto view = View(name);
        ASSERT_TRUE(view) << name;
        EXPECT_EQ(view->CameraName(), name);
    }
    EXPECT_EQ(Engine::DataErrors::Count(), 0);
}

TEST_F(CameraViews, TheBallStaysWellInsideThePictureAllOverThePitch) {
    const auto grid = BallGrid();
    for (const auto& entry : ShippedCameraTable().Entries) {
        auto view = View(entry.Id);
        ASSERT_TRUE(view) << entry.Id;
        for (const Aspect& aspect : Aspects) {
            float worst = 1.0f;
            Vector3 worstBall{};
            for (const Vector3 ball : grid) {
                Aim(*view, ball, aspect);
                const Vector3 p = lens->WorldToViewportPoint(ball);
                // The ball must be at least a metre in front of the lens; behind it, the viewport
                // coordinates used next would mean nothing.
                ASSERT_GT(p.z, 1.0f) << entry.Id << " has the ball behind it at " << ball.x << "," << ball.z;
                const float margin = std::min({p.x, 1.0f - p.x, p.y, 1.0f - p.y});
                if (margin < worst) worst = margin, worstBall = ball;
            }
            // A tenth of the picture is about 102 pixels at the sides and 77 at the top and bottom
            // of a 1024 x 768 screen.
            EXPECT_GE(worst, 0.10f) << entry.Id << " at " << aspect.name << ": the ball comes within " << worst
                                    << " of an edge at (" << worstBall.x << ", " << worstBall.y << ", " << worstBall.z
                                    << ")";
        }
    }
}

TEST_F(CameraViews, NoViewStandsInsideTheStadiumOrBehindIt) {
    // Built once and shared by all views, since it loads the model and transforms its triangles.
    const StadiumSolids stadium;
    ASSERT_TRUE(stadium.Loaded());
    for (const auto& entry : ShippedCameraTable().Entries) {
        auto view = View(entry.Id);
        ASSERT_TRUE(view);
        for (const Vector3 ball : BallGrid()) {
            const Vector3 eye = view->Behave(0.02f, ball).position;
            const Vector3 toBall = ball - eye;
            // The reach ends at the ball, so stands or boards beyond it do not count as hiding it.
            const auto blocked = stadium.FirstHit(eye, Math::Normalized(toBall), Math::Magnitude(toBall));
            // The message is evaluated only when the check fails, so blocked->part is read only
            // when there is a hit.
            EXPECT_FALSE(blocked) << entry.Id << ": " << blocked->part << " hides the ball at (" << ball.x << ", "
                                  << ball.y << ", " << ball.z << ")";
            // Room under the lens, and no roof beneath it: it hangs in the open or under the roof.
            const auto below = stadium.FirstHit(eye, Math::Down, 100.0f);
            if (below) {
                EXPECT_GE(below->distance, 1.0f) << entry.Id << " sits on " << below->part;
                EXPECT_NE(below->part, "Roof") << entry.Id << " is above the roof";
            }
            const auto above = stadium.FirstHit(eye, Math::Up, 100.0f);
            if (above) EXPECT_GE(above->distance, 0.5f) << entry.Id << " touches " << above->part;
            if (blocked || (below && below->distance < 1.0f)) return;  // One report per view is enough.
        }
    }
}

TEST_F(CameraViews, ThePlayersOfTheDefaultViewStandAtLeastSixPercentOfTheScreen) {
    auto view = View("Classic View");
    ASSERT_TRUE(view);
    for (const Aspect& aspect : Aspects) {
        float smallest = 1.0f;
        for (const Vector3 ball : BallGrid()) {
            Aim(*view, ball, aspect);
            const Vector3 feet(ball.x, 0.0f, ball.z), head(ball.x, 1.8f, ball.z);
            // The difference in viewport height is the player's share of the screen: 0.06 is about
            // 46 pixels on a screen 768 high. He stands under the ball even when it is 4 m up, so
            // shots raised for a high ball are held to the same size.
            smallest = std::min(smallest, lens->WorldToViewportPoint(head).y - lens->WorldToViewportPoint(feet).y);
        }
        EXPECT_GE(smallest, 0.06f) << aspect.name;
    }
}

// The human side turns the stick by the camera's yaw: (x, 0, y) about the up axis.
TEST_F(CameraViews, StickUpIsScreenUpAndStickRightIsScreenRightInEveryView) {
    Engine::GameObject& holder = Engine::GameObject::Create("Cameras");
    // This system sits on an object of its own and serves only to turn a rotation into Yaw(). The
    // shot is therefore copied to its transform as well as to the lens.
    CameraSystem& system = AddCameraSystem(holder);
    for (const auto& entry : ShippedCameraTable().Entries) {
        auto view = View(entry.Id);
        ASSERT_TRUE(view);
        for (const Vector3 ball : BallGrid()) {
            const CameraShot shot = Aim(*view, ball, Aspects[0]);
            system.GetTransform().SetPositionAndRotation(shot.position, shot.rotation);
            const Engine::Quaternion turn = Math::AngleAxis(system.Yaw(), Math::Up);
            const Vector3 at = lens->WorldToViewportPoint(ball);
            const Vector3 up = lens->WorldToViewportPoint(ball + turn * Vector3(0, 0, 1)) - at;
            const Vector3 right = lens->WorldToViewportPoint(ball + turn * Vector3(1, 0, 0)) - at;
            // Viewport x is a share of the width and y of the height, so x is scaled by 4/3 to
            // compare them, which ties this line to Aspects[0]. A rightward step of (0.06, 0.01)
            // becomes 0.08 against 0.01, about 7 degrees. Keeping the sign of up.y means an
            // inverted view gives more than 90 degrees and fails.
            const float upAngle = std::atan2(std::abs(up.x) * 4.0f / 3.0f, up.y) * Math::Rad2Deg;
            const float rightAngle = std::atan2(std::abs(right.y), right.x * 4.0f / 3.0f) * Math::Rad2Deg;
            EXPECT_LT(upAngle, 12.0f) << entry.Id << " at (" << ball.x << ", " << ball.z << ")";
            EXPECT_LT(rightAngle, 12.0f) << entry.Id << " at (" << ball.x << ", " << ball.z << ")";
        }
    }
}

}  // namespace
