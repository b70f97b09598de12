// The walk-out before kick-off: it dresses both sides, ends by itself on unscaled time, any press skips it,
// and it reports its end once.
#include <set>
#include <string>
#include <vector>
#include "ShellFixture.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/assets/Model.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/input/Gamepads.hpp"
#include "engine/input/RawInput.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "shell/components/CharacterKitApplier.hpp"
#include "shell/scenes/WalkOut.hpp"

using namespace Morwick::Shell;
using Engine::GameObject;

// Registers the walk-out with its default settings for each test and counts the end events in one
// number, which a test compares with the number of walk-outs it has started.
class WalkOutTest : public ShellTest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        WalkOutSettings settings;
        RegisterWalkOut(settings);
        // The event is static and outlives the fixture, while the handler writes to a member.
        // TearDown must disconnect it, or a later walk-out would write into a dead object.
        connection = WalkOutDirector::EventWalkOutEnded.Connect([this] { ++ended; });
    }
    void TearDown() override {
        WalkOutDirector::EventWalkOutEnded.Disconnect(connection);
        // Drops the kit chooser, which may hold references to a test's local kits that no longer
        // exist by now.
        SetKitChoice({});
        ShellTest::TearDown();
    }
    // Opens the input frame, feeds the presses into it and then runs the game frame that reads
    // them. Feeding before BeginFrame would put the press into the previous input frame.
    static void Frame(const std::function<void()>& feed) {
        Engine::RawInput::BeginFrame();
        Engine::Gamepads::BeginFrame();
        feed();
        Engine::Runtime::RunFrame(false);
    }
    int ended = 0;
    Engine::Connection connection = 0;
};

TEST_F(WalkOutTest, EndsByItselfOnUnscaledTimeAndDressesBothSides) {
    Morwick::Database::KitEntry home, away;
    home.Color1 = Engine::Color(1, 0, 0, 1);
    away.Color1 = Engine::Color(0, 0, 1, 1);
    SetKitChoice([&](bool isHome) { return isHome ? &home : &away; });
    Engine::Time::SetTimeScale(1.5f);  // The match mode's speed must not shorten it.
    GameObject* walkOut = Engine::Templates::Instantiate("IntroCutScene");
    ASSERT_NE(walkOut, nullptr);
    // The reference turns false once the object is destroyed. The raw pointer would dangle after
    // the walk-out has removed itself.
    Engine::Ref<GameObject> ref(walkOut);
    // Takes one renderer below the named line as a sample of that side's kit, and checks on the
    // way that the general tint has been left alone.
    const auto colourOf = [&](const char* line) {
        auto* figure = Engine::World::FindRoot("IntroCutScene")->GetTransform().Find(line);
        // The footballer's shader takes the kit's own colours and leaves its tint white.
        const auto& material = figure->Owner().GetComponentInChildren<Engine::Renderer>()->SharedMaterial();
        EXPECT_EQ(material->GetColor(), Engine::Color(1.0f));
        return material->GetColor("_FirstColor");
    };
    EXPECT_EQ(colourOf("HomeLine"), home.Color1);
    EXPECT_EQ(colourOf("AwayLine"), away.Color1);
    // 3.9 s of frames would be 5.85 s of game time at this speed, so a walk-out of about four
    // seconds on scaled time would already be gone. At 4.1 s it must have ended.
    Seconds(3.9);
    EXPECT_TRUE(ref) << "still walking";
    EXPECT_EQ(ended, 0);
    Seconds(0.2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ended, 1);
}

// The model carries every hair style and beard: each figure wears one style and at most one beard, and the
// line is not one man copied.
TEST_F(WalkOutTest, EachFigureWearsOneHairStyleAndTheLineIsOfDifferentMen) {
    GameObject* walkOut = Engine::Templates::Instantiate("IntroCutScene");
    ASSERT_NE(walkOut, nullptr);
    std::set<std::string> looks;
    for (const char* line : {"HomeLine", "AwayLine"}) {
        Engine::Transform* figures = walkOut->GetTransform().Find(line);
        ASSERT_NE(figures, nullptr);
        for (int i = 0; i < figures->ChildCount(); ++i) {
            Engine::Transform& figure = *figures->Child(i);
            // Spells out what a figure wears, for instance "H2B1" for the second hair style with
            // the first beard, or "H2" without a beard. The set then counts the different
            // combinations.
            std::string look;
            int hair = 0, beards = 0;
            for (int style = 1; style <= 6; ++style) {
                Engine::Transform* node = figure.FindDeep("Hair" + std::to_string(style));
                // A style counts when its node exists and is active along with its parents. The
                // comma keeps the count and the text under the same condition.
                if (node && node->Owner().ActiveInHierarchy()) ++hair, look += "H" + std::to_string(style);
            }
            for (int style = 1; style <= 3; ++style) {
                Engine::Transform* node = figure.FindDeep("Beard" + std::to_string(style));
                if (node && node->Owner().ActiveInHierarchy()) ++beards, look += "B" + std::to_string(style);
            }
            EXPECT_EQ(hair, 1) << figure.Owner().Name();
            EXPECT_LE(beards, 1) << figure.Owner().Name();
            looks.insert(look);
        }
    }
    // Six styles with no beard or one of three allow 24 looks, so six different ones among the
    // figures leave room for some repeats.
    EXPECT_GE(looks.size(), 6u);
}

// The walk-out films with its own camera: every figure stays in view from the tunnel to the end, and the match
// camera, off meanwhile, comes back.
TEST_F(WalkOutTest, ItsCameraKeepsBothLinesInViewAndGivesTheScreenBack) {
    // The match camera has to exist before the walk-out is created, which switches it off during
    // Instantiate: the check below runs without a frame in between.
    GameObject& matchView = GameObject::Create("MainCamera");
    matchView.SetTag("MainCamera");
    auto& matchCamera = matchView.AddComponent<Engine::Camera>();
    Engine::Ref<GameObject> ref(Engine::Templates::Instantiate("IntroCutScene"));
    ASSERT_TRUE(ref);
    EXPECT_FALSE(matchCamera.Enabled());
    auto* camera = ref->GetTransform().Find("WalkOutCamera")->Owner().GetComponent<Engine::Camera>();
    ASSERT_NE(camera, nullptr);
    std::vector<Engine::Animator*> figures;
    ref->GetComponentsInChildren(figures, true);
    ASSERT_EQ(figures.size(), 10u);
    double at = 0.0;
    // The steps add up, so the checks fall at 0.1 s, 2.0 s and 3.8 s, the last one shortly before
    // the end.
    for (const double step : {0.1, 1.9, 1.8}) {  // Out of the tunnel, half-way, the last frames.
        Seconds(step);
        at += step;
        for (Engine::Animator* figure : figures) {
            for (const float height : {0.1f, 1.8f}) {  // Feet and head.
                const Engine::Vector3 p = camera->WorldToViewportPoint(figure->Owner().GetTransform().Position() +
                                                                       Engine::Vector3(0.0f, height, 0.0f));
                // In viewport space x and y run from 0 to 1 across the picture and z is the
                // distance in front of the camera. The limits keep a figure 3 m away from the lens
                // and 5% of the picture away from its edges.
                EXPECT_GT(p.z, 3.0f) << at << " s";
                EXPECT_TRUE(p.x > 0.05f && p.x < 0.95f && p.y > 0.05f && p.y < 0.95f)
                    << at << " s: " << figure->Owner().Name() << " at " << p.x << ", " << p.y;
            }
        }
    }
    Seconds(0.4);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(matchCamera.Enabled());
    GameObject::Destroy(&matchView);
}

// Whatever of the stadium a figure could walk into, as boxes on the ground: the boards, the dugouts, the
// tunnel's walls, the goals and the flags, up to head height. The tunnel's dark back is left out: the lines
// come out of it.
std::vector<std::pair<Engine::Vector2, Engine::Vector2>> Scenery() {
    const auto model = Engine::Assets::Load<Engine::ModelData>("models/stadium");
    std::vector<std::pair<Engine::Vector2, Engine::Vector2>> boxes;
    std::vector<Engine::Matrix4> world(model->nodes.size(), Engine::Matrix4(1.0f));
    for (size_t n = 0; n < model->nodes.size(); ++n) {
        const Engine::NodeData& node = model->nodes[n];
        const Engine::Matrix4 local = Engine::Math::TRS(node.position, node.rotation, node.scale);
        // Relies on a parent standing before its children in the node list. A parent that came
        // later would still be the identity matrix here, and the child would land in the wrong
        // place.
        world[n] = node.parent >= 0 ? world[static_cast<size_t>(node.parent)] * local : local;
        static const std::set<std::string> solid = {"Boards", "Dugouts", "Tunnel", "Goal1", "Goal2", "CornerFlags"};
        // The skip comes after the matrix is stored, because a node without a mesh or outside the
        // list may still be the parent of a solid one.
        if (node.mesh < 0 || !solid.contains(node.name)) continue;
        for (const Engine::MeshPrimitiveData& part : model->meshes[static_cast<size_t>(node.mesh)].primitives) {
            if (part.material == "tunnel_dark") continue;
            for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
                // The limits start inside out, so the first corner replaces both of them.
                Engine::Vector3 low(1e9f), high(-1e9f);
                for (size_t k = 0; k < 3; ++k) {
                    const Engine::Vector3 p = world[n] * Engine::Vector4(part.positions[part.indices[i + k]], 1.0f);
                    low = glm::min(low, p);
                    high = glm::max(high, p);
                }
                // A triangle counts if its lowest corner is below head height. One reaching from 0
                // to 3 m is kept, while one that starts at 2 m is passed over, since a figure fits
                // under it.
                if (low.y < 1.8f) boxes.push_back({{low.x, low.z}, {high.x, high.z}});
            }
        }
    }
    return boxes;
}

TEST_F(WalkOutTest, TheLinesWalkOutOfTheTunnelThroughNothing) {
    const auto scenery = Scenery();
    // Guards against an empty pass: if the model's node names changed, there would be nothing left
    // to touch and the test would succeed without checking anything.
    ASSERT_GT(scenery.size(), 100u);
    Engine::Ref<GameObject> ref(Engine::Templates::Instantiate("IntroCutScene"));
    std::vector<Engine::Animator*> figures;
    ref->GetComponentsInChildren(figures, true);
    ASSERT_EQ(figures.size(), 10u);
    constexpr float kBody = 0.3f;  // m: half a figure's width, shoulders and elbows.
    int touches = 0;
    Frames(1);  // The timeline places the lines when it starts.
    // The figures are raw pointers into the walk-out, so the reference is checked before they are
    // used. The loop stops when the walk-out has gone, or after 240 frames at the latest.
    for (int frame = 0; ref && frame < 4 * 60; ++frame) {
        for (Engine::Animator* figure : figures) {
            const Engine::Vector3 at = figure->Owner().GetTransform().Position();
            for (const auto& [low, high] : scenery) {
                // Tests a square of 0.6 m round the figure against the box. For a flat wall at x =
                // 2.0, whose box has no width, the figure touches it from 1.7 to 2.3.
                const bool inside =
                    at.x + kBody > low.x && at.x - kBody < high.x && at.z + kBody > low.y && at.z - kBody < high.y;
                // Each touch is counted, but just the first five are printed, so a line that walks
                // along a wall doesn't flood the output.
                if (inside && touches++ < 5) ADD_FAILURE() << figure->Owner().Name() << " at " << at.x << ", " << at.z;
            }
        }
        Frames(1);
    }
    EXPECT_EQ(touches, 0);
}

TEST_F(WalkOutTest, AnyPressSkipsItOnce) {
    // One press per kind of device: a finger, the mouse, a key and a gamepad button.
    const std::function<void()> presses[] = {
        [] {
            Engine::RawInput::PointerDown(1, {100, 100});
        },
        [] {
            Engine::RawInput::PointerDown(Engine::Pointer::MouseId, {10, 10});
        },
        [] { Engine::RawInput::SetKey("Space", true); },
        [] {
            Engine::Gamepads::SetButton(Engine::Gamepads::Connect("pad", false), Engine::GamepadButton::South, true);
        },
    };
    int expected = 0;
    for (const auto& press : presses) {
        Engine::Ref<GameObject> ref(Engine::Templates::Instantiate("IntroCutScene"));
        Seconds(0.5);
        Frame(press);
        Frame([] {});
        EXPECT_FALSE(ref);
        EXPECT_EQ(ended, ++expected);
        // Runs past the time at which the walk-out would have ended by itself, so a second report
        // from an unfinished timeline would be counted here.
        Seconds(5.0);
        EXPECT_EQ(ended, expected) << "one end per walk-out";
        // Lets go of the key and the pointers, so that none of them is still held down when the
        // next walk-out starts.
        Frame([] {
            Engine::RawInput::SetKey("Space", false);
            Engine::RawInput::PointerUp(1, {100, 100});
            Engine::RawInput::PointerUp(Engine::Pointer::MouseId, {10, 10});
        });
    }
}
