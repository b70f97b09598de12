/*
 * Checks what a match puts on screen: materials and colour lists, the loaded ball and stadium,
 * grass marks, ground shadows, the head look and the keeper's hands. Tests on live objects build
 * them in a test world, let frames run and then read back transforms, materials or render counts.
 * The frames matter, because loads finish in later frames and components set themselves up and
 * ease their values as frames pass. The closing tests put the same parts together on the real
 * figure and on a ball that is kicked and tackled for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/CoreTestSupport.hpp"
#include "core/graphics/PlatformDependentMaterialSwitcher.hpp"
#include "core/graphics/timeofday/TimeOfDaySystem.hpp"
#include "core/utilities/Rotate.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/math/Random.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/SpawnModel.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "match/BallFixture.hpp"
#include "match/ball/Ball.hpp"
#include "match/graphics/MatchGraphics.hpp"

using namespace Morwick::MatchEngine;
using namespace Morwick::MatchEngine::Graphics;
using Engine::Vector3;

namespace {

class GraphicsTest : public CoreTest::WorldTest {
protected:
    // Gives loads, component starts and removals the frames they need before a test looks at the
    // result.
    static void Settle(int frames = 3) { Frames(frames); }

    /// Degrees from +z toward +x of the level direction from `from` to `to`.
    static float Yaw(Vector3 from, Vector3 to) {
        // Height is dropped first, so a target above or below the start gives the same yaw as one
        // level with it.
        return Engine::Math::SignedAngle(Engine::Math::Forward, Vector3(to.x - from.x, 0.0f, to.z - from.z),
                                         Engine::Math::Up);
    }
};

TEST_F(GraphicsTest, KitMaterialsCarryThePatternAndColoursOfTheKit) {
    const auto* kits = InGameKitMaterial::Current();
    ASSERT_TRUE(kits);
    ASSERT_TRUE(kits->Material);
    const Engine::Color red(0.8f, 0.1f, 0.1f, 1.0f), white(1.0f);
    auto first = kits->GetMaterial("textures/kits/stripes", red, white);
    auto second = kits->GetMaterial("textures/kits/hoops", white, red);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second) << "every kit is a material of its own";
    // Colours are set on a copy. If the base itself were handed out, the second kit would repaint
    // the first.
    EXPECT_NE(first.get(), kits->Material.get());
    EXPECT_EQ(first->ShaderName(), "footballer");
    EXPECT_EQ(first->GetColor(InGameKitMaterial::KIT_FIRST_COLOR), red);
    EXPECT_EQ(first->GetColor(InGameKitMaterial::KIT_SECOND_COLOR), white);
    // This compares handles, so it relies on loading one path twice giving the same texture
    // object.
    EXPECT_EQ(first->GetTexture("_MaskTexture"), Engine::Assets::Load<Engine::Texture>("textures/kits/stripes"));
    EXPECT_EQ(second->GetTexture("_MaskTexture"), Engine::Assets::Load<Engine::Texture>("textures/kits/hoops"));
    // The base is left as the file has it.
    EXPECT_NE(kits->Material->GetColor(InGameKitMaterial::KIT_FIRST_COLOR), red);
    EXPECT_EQ(Engine::DataErrors::Count(), 0);
}

TEST_F(GraphicsTest, TheRefereeMaterialArrivesInALaterFrame) {
    const auto* kits = InGameKitMaterial::Current();
    ASSERT_TRUE(kits);
    Engine::Task<std::shared_ptr<Engine::Material>> load = kits->GetRefereeMaterial();
    // The material is not there when the call returns, so a caller has to wait for the task before
    // using it.
    EXPECT_FALSE(load.Done());
    Settle(2);
    ASSERT_TRUE(load.Done());
    // Takes the result without a coroutine, which is valid only because the task has just been
    // asserted as done.
    const auto referee = load.await_resume();
    ASSERT_TRUE(referee);
    EXPECT_EQ(referee->ShaderName(), "footballer");
    // Black, so the officials never share a colour with a kit's first colour by chance.
    const Engine::Color shirt = referee->GetColor(InGameKitMaterial::KIT_FIRST_COLOR);
    EXPECT_LT(shirt.r + shirt.g + shirt.b, 0.1f);
}

TEST_F(GraphicsTest, ColourListsHoldAColourPerValueAndSkinFollowsTheGradient) {
    const auto* boots = BootColors::Current();
    const auto* hair = PlayerHairColors::Current();
    const auto* socks = SockAccessoryColors::Current();
    const auto* skin = SkinColors::Current();
    ASSERT_TRUE(boots && hair && socks && skin);
    EXPECT_EQ(Engine::DataErrors::Count(), 0);
    // The list is indexed by the enum's value, so Red has to sit at index 1.
    EXPECT_EQ(boots->GetColor(Morwick::Data::BootColor::Red), boots->colors[1]);
    EXPECT_GT(boots->GetColor(Morwick::Data::BootColor::Red).r, 0.5f);
    EXPECT_LT(hair->GetColor(Morwick::Data::HairColors::Black).r, 0.05f);
    EXPECT_EQ(socks->GetColor(Morwick::Data::SockAccessoryColor::None).a, 0.0f) << "no band over the sock";

    const Engine::Color lightest = skin->GetColor(Morwick::Data::SkinColor::SuperBright);
    // The tone is turned into a place on the gradient from 0 to 1: the first value lands on the
    // start and the count value on the very end.
    const Engine::Color end = skin->GetColor(Morwick::Data::SkinColor::ParametersCount);
    EXPECT_EQ(lightest, skin->skinColorsGradient.Evaluate(0.0f));
    EXPECT_EQ(end, skin->skinColorsGradient.Evaluate(1.0f));
    // Starts above any sum of three channels between 0 and 1, so the first tone has something to
    // be darker than.
    float last = 10.0f;
    for (int tone = 0; tone <= 6; ++tone) {
        const Engine::Color c = skin->GetColor(static_cast<Morwick::Data::SkinColor>(tone));
        EXPECT_LT(c.r + c.g + c.b, last) << "each tone darker than the one before: " << tone;
        last = c.r + c.g + c.b;
    }
}

TEST_F(GraphicsTest, AColourListMissingAValueIsADataError) {
    // Two of the four values are named, and each one left out is counted as an error of its own.
    auto document = Engine::JsonDocument::Parse(R"({"colors": {"None": "#000000", "Black": "#000000"}})", "socks");
    ASSERT_TRUE(document);
    SockAccessoryColors list;
    list.Read(document->Root());
    EXPECT_EQ(Engine::DataErrors::Count(), 2) << "Gray and White are missing";
}

TEST_F(GraphicsTest, TheBallIsARandomModelUnderTheBallPointAndUnloadsAgain) {
    const auto* loaders = GraphicLoaders::Current();
    ASSERT_TRUE(loaders);
    EXPECT_EQ(Engine::DataErrors::Count(), 0);
    BallLoader& balls = loaders->ballLoader;
    // The brown leather ball is for the swipe-shot scenes: at broadcast distance it is lost on the grass.
    ASSERT_EQ(balls.balls.Entries.size(), 3u);

    auto& ball = Engine::GameObject::Create("Ball").AddComponent<Ball>();
    // LoadRandomBall takes no parent. The model ends up under this point, so the point has to be
    // set before the load begins.
    ball.ballAssetPoint = &Engine::GameObject::Create("BallAsset", &ball.GetTransform()).GetTransform();

    balls.UnloadBall();  // Nothing loaded: nothing happens.
    EXPECT_FALSE(balls.activeBall);

    std::vector<int> types;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Engine::Random::Cosmetic().Seed(seed);
        // A second generator with the same seed foretells the pick. This holds only while the
        // ball's type is the first number drawn from the cosmetic generator after seeding.
        Engine::Random expected(seed);
        const int type = expected.Range(0, 3);
        Engine::Task<> load = loaders->LoadRandomBall();
        Settle();
        ASSERT_TRUE(load.Done());
        ASSERT_TRUE(balls.activeBall);
        EXPECT_EQ(balls.activeBallType, type);
        EXPECT_EQ(balls.activeBall->GetTransform().Parent(), ball.ballAssetPoint.Get());
        types.push_back(type);
        Engine::GameObject* model = balls.activeBall.Get();
        // The handle is empty as soon as this returns, while the model itself is given one frame
        // to leave its parent.
        loaders->UnloadBall();
        EXPECT_FALSE(balls.activeBall);
        Settle(1);
        EXPECT_TRUE(ball.ballAssetPoint->Children().empty()) << "the model of seed " << seed << " is gone";
        (void)model;
    }
    // std::unique removes only neighbouring duplicates, so the types have to be sorted before the
    // distinct ones are counted.
    std::sort(types.begin(), types.end());
    EXPECT_GT(std::unique(types.begin(), types.end()) - types.begin(), 1) << "the seed picks the ball";
}

TEST_F(GraphicsTest, TheDrawnBallKeepsALeastSizeOnScreenWithinItsBounds) {
    const DrawnBallSize size;
    // Radius on screen as a share of its height, for a scale, a distance and a field of view.
    const auto share = [&](float scale, float distance, float fov) {
        // The view is 2 × distance × tan(fov / 2) high at the ball. At 28 m and 30° that is about
        // 15 m, and the scaled radius is divided by it.
        return size.radius * scale / (2.0f * distance * std::tan(fov * Engine::Math::Deg2Rad * 0.5f));
    };
    struct Case {
        float distance, fov;
    };
    // The distances run from touching the lens to far beyond the pitch. Zero is included because
    // the scale must stay within its bounds there too, although the share itself cannot be
    // computed.
    for (const Case c : {Case{2.0f, 35.0f}, Case{18.0f, 30.0f}, Case{28.0f, 30.0f}, Case{25.0f, 38.0f},
                         Case{40.0f, 24.0f}, Case{400.0f, 30.0f}, Case{0.0f, 30.0f}}) {
        const float scale = size.ScaleAt(c.distance, c.fov);
        EXPECT_GE(scale, size.baseScale) << c.distance;
        EXPECT_LE(scale, size.maxScale) << c.distance;
        // Strictly between the bounds the scale is just large enough to reach the least share. At
        // the upper bound nothing is checked, since a very distant ball may fall below it.
        if (scale > size.baseScale && scale < size.maxScale)
            EXPECT_NEAR(share(scale, c.distance, c.fov), size.minScreenShare, 1e-5f) << c.distance;
        if (scale == size.baseScale && c.distance > 0.0f)
            EXPECT_GE(share(scale, c.distance, c.fov), size.minScreenShare) << "large enough as it is";
    }
    EXPECT_EQ(size.ScaleAt(2.0f, 35.0f), size.baseScale) << "up close, only a little larger than life";
    EXPECT_EQ(size.ScaleAt(400.0f, 30.0f), size.maxScale) << "never so large that it sinks into the grass";

    // The loaded model follows the main camera's distance; the ball point it hangs from is not scaled.
    const auto* loaders = GraphicLoaders::Current();
    ASSERT_TRUE(loaders);
    Engine::Transform& point = Engine::GameObject::Create("BallAsset").GetTransform();
    Engine::Task<> load = loaders->ballLoader.LoadBall(0, &point);
    Settle();
    ASSERT_TRUE(load.Done() && loaders->ballLoader.activeBall);
    Engine::GameObject& lens = Engine::GameObject::Create("MainCamera");
    // The tag is what makes this the main camera, whose distance decides the model's scale.
    lens.SetTag("MainCamera");
    auto& camera = lens.AddComponent<Engine::Camera>();
    // Has to match the 30 given to ScaleAt in the loop below.
    camera.fieldOfView = 30.0f;
    const Engine::Transform& model = loaders->ballLoader.activeBall->GetTransform();
    for (const float distance : {3.0f, 45.0f}) {
        // The model lies at the origin, so moving the camera back along z makes its position equal
        // to the distance being tested.
        lens.GetTransform().SetPosition({0.0f, 0.0f, -distance});
        Settle(1);
        EXPECT_NEAR(model.LossyScale().x, size.ScaleAt(distance, 30.0f), 1e-4f) << distance;
    }
    EXPECT_EQ(point.LossyScale(), Vector3(1.0f));
    loaders->UnloadBall();
}

TEST_F(GraphicsTest, TheStadiumLoadsLitAndUnloadsToTheDefaultScene) {
    const auto* loaders = GraphicLoaders::Current();
    ASSERT_TRUE(loaders);
    Engine::Task<> load = loaders->LoadStadium(StadiumType::SmallStadium);
    // Waits for as many frames as the load needs, but at most ten, so a load that never finishes
    // fails the next assertion instead of hanging the run.
    for (int i = 0; i < 10 && !load.Done(); ++i) Settle(1);
    ASSERT_TRUE(load.Done());
    EXPECT_EQ(Engine::World::ActiveScene(), StadiumSceneName);
    EXPECT_EQ(CountLines(Engine::Log::Level::Info, "Load Stadium type SmallStadium"), 1);
    auto* lights = Morwick::Graphics::TimeOfDay::TimeOfDaySystem::Current();
    ASSERT_TRUE(lights);
    EXPECT_TRUE(lights->MainLight);
    EXPECT_EQ(lights->SpotLight.size(), 4u);
    // The sky is drawn on its own and drifts about the centre spot; the grass is the one for this system.
    ASSERT_TRUE(lights->SkyRenderer);
    EXPECT_TRUE(lights->SkyRenderer->Enabled());
    // The turning component sits on the sky's parent. That parent is at the centre of the 85 by 60
    // pitch, so the sky turns about that point and not about its own origin.
    auto* turn = lights->SkyRenderer->GetTransform().Parent()->Owner().GetComponent<Morwick::Utilities::Rotate>();
    ASSERT_NE(turn, nullptr);
    EXPECT_LT(Engine::Math::Distance(turn->GetTransform().Position(), {42.5f, 0.0f, 30.0f}), 1e-3f);
    const Vector3 facing = lights->SkyRenderer->GetTransform().Forward();
    // Sixty frames make one second, so the change in yaw can be compared directly with a speed in
    // degrees per second. The absolute value leaves the sense of the turn open.
    Settle(60);
    EXPECT_NEAR(std::abs(Yaw({}, lights->SkyRenderer->GetTransform().Forward()) - Yaw({}, facing)), turn->speed, 0.05f);
    Engine::Transform* pitch = lights->GetTransform().FindDeep("Pitch");
    ASSERT_NE(pitch, nullptr);
    auto* grass = pitch->Owner().GetComponent<Morwick::Graphics::PlatformDependentMaterialSwitcher>();
    ASSERT_NE(grass, nullptr);
    // The platform is passed in by name, so both choices can be checked on whichever machine runs
    // the test.
    EXPECT_EQ(grass->Choose("Android"), Engine::Material::Load("grass_phone"));
    EXPECT_EQ(grass->Choose("Linux"), Engine::Material::Load("grass"));

    loaders->UnloadStadium();
    Settle();
    EXPECT_EQ(Engine::World::ActiveScene(), Morwick::Loaders::SceneLoader::DEFAULT_SCENE_NAME);
    // The lights belong to the stadium scene, so the current system must be gone with it and not
    // left pointing at an unloaded one.
    EXPECT_FALSE(Morwick::Graphics::TimeOfDay::TimeOfDaySystem::Current());
}

TEST_F(GraphicsTest, PooledMarksAndShadowsComeRoundInTurn) {
    RegisterGraphicsTemplates();
    Engine::GameObject& root = BuildMatchGraphics(nullptr);
    auto* dirt = root.GetComponentInChildren<DirtRenderer>();
    ASSERT_TRUE(dirt);
    // The sizes are set before the first frame, because the pools are filled when the components
    // start.
    dirt->poolSize = 3;
    auto* shadows = root.GetComponentInChildren<ShadowRenderer>();
    shadows->poolSize = 3;
    Settle(1);
    // Pool 0 holds the marks of kicks and pool 1 those of tackles, so a run of kicks cannot push
    // out a tackle's mark.
    ASSERT_EQ(dirt->pool.size(), 2u);
    // Some drawing may already have happened during the start, so the test counts from here and
    // not from zero.
    const int drawnAtStart = dirt->RenderCount();

    // Five kicks and one tackle: the three kick marks are the last three kicks.
    for (int i = 0; i < 5; ++i) dirt->SetPosition(0, {10.0f * i, 0.1f, 5.0f}, Engine::Quaternion(0, 0, 0, 0));
    const Engine::Quaternion tackler = Engine::Math::Euler(0.0f, 30.0f, 0.0f);
    dirt->SetPosition(1, {40.0f, 0.0f, 20.0f}, tackler);
    EXPECT_EQ(dirt->RenderCount(), drawnAtStart + 6) << "the camera draws once per mark";

    std::vector<float> xs;
    for (const auto& mark : dirt->pool[0].Members()) {
        xs.push_back(mark->GetTransform().Position().x);
        EXPECT_EQ(mark->GetTransform().Position().y, 0.0f);
        EXPECT_TRUE(Engine::Math::Approximately(
            Engine::Math::Angle(mark->GetTransform().Rotation(), Engine::Math::Identity), 0.0f));
    }
    // The kicks went to x = 0, 10, 20, 30 and 40, and with three slots the first two were
    // overwritten. Sorting keeps the check free of the order in which the pool lists its marks.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{20.0f, 30.0f, 40.0f}));
    const Engine::GameObject* tackle = dirt->pool[1].Members()[0].Get();
    EXPECT_EQ(tackle->GetTransform().Position(), Vector3(40.0f, 0.0f, 20.0f));
    EXPECT_LT(Engine::Math::Angle(tackle->GetTransform().Rotation(), tackler), 0.01f);
    EXPECT_FALSE(dirt->holder->Owner().ActiveSelf()) << "no other camera sees the marks";
    // The grass shader reads the marked area from a global, so the component has to publish its
    // rectangle there.
    EXPECT_EQ(Engine::Shader::GetGlobalVector(DirtRenderer::DIRT_RECT), dirt->ground);

    std::vector<Engine::Transform*> handed;
    // With three shadows in the pool, the fourth request comes back to the first one, even though
    // it was handed out already.
    for (int i = 0; i < 4; ++i) handed.push_back(shadows->Get().Get());
    EXPECT_EQ(handed[3], handed[0]);
    EXPECT_NE(handed[1], handed[0]);
    EXPECT_NE(handed[2], handed[1]);
    EXPECT_TRUE(handed[1]->Owner().ActiveSelf()) << "a shadow handed out is shown";

    Engine::GameObject::Destroy(&root);
    // The global outlives the object that set it, so it is cleared on destruction. No frame runs
    // in between, which means the reset happens within the call.
    EXPECT_EQ(Engine::Shader::GetGlobalVector(DirtRenderer::DIRT_RECT), Engine::Vector4(0.0f));
}

TEST_F(GraphicsTest, AShadowFollowsItsPlayerAndGoesWithHim) {
    RegisterGraphicsTemplates();
    BuildMatchGraphics(nullptr);
    Engine::GameObject& body = Engine::GameObject::Create("Player");
    auto& shadows = body.AddComponent<PlayerShadows>();
    // The component takes its three shadows when it starts, which needs a frame.
    Settle(1);
    ASSERT_TRUE(shadows.shadow && shadows.footLShadow && shadows.footRShadow);
    EXPECT_NE(shadows.footLShadow.Get(), shadows.footRShadow.Get());
    // The height of 0.4 stands for a body off the ground and must not carry over to the shadow,
    // which follows x and z only.
    body.GetTransform().SetPosition({12.0f, 0.4f, 7.0f});
    Settle(1);
    EXPECT_EQ(shadows.shadow->Position().x, 12.0f);
    EXPECT_EQ(shadows.shadow->Position().z, 7.0f);
    EXPECT_LT(shadows.shadow->Position().y, 0.05f) << "on the grass, whatever the body's height";
    // Body and feet share one material, each kind's darkness in its tint, so all of them draw at once.
    auto* bodyShadow = shadows.shadow->Owner().GetComponent<Engine::MeshRenderer>();
    auto* footShadow = shadows.footLShadow->Owner().GetComponent<Engine::MeshRenderer>();
    ASSERT_TRUE(bodyShadow && footShadow);
    EXPECT_EQ(bodyShadow->SharedMaterial(), footShadow->SharedMaterial());
    EXPECT_FLOAT_EQ(bodyShadow->vertexTint.a, PlayerShadows::BodyShadowAlpha);
    // A foot's darkness is scaled by how close it is to the grass, so the constant is an upper
    // limit, whereas the body's alpha is matched exactly.
    EXPECT_LE(footShadow->vertexTint.a, PlayerShadows::FootShadowAlpha);
    // Kept as a plain pointer because the component that holds the handle is about to be
    // destroyed. The shadow belongs to the pool, so it outlives the player and is only switched
    // off.
    Engine::Transform* ground = shadows.shadow.Get();
    Engine::GameObject::Destroy(&body);
    EXPECT_FALSE(ground->Owner().ActiveSelf());

    EXPECT_FLOAT_EQ(PlayerShadows::FootShadowPower(0.08f), 1.0f);  // Planted.
    EXPECT_FLOAT_EQ(PlayerShadows::FootShadowPower(0.15f), 0.0f);
    EXPECT_FLOAT_EQ(PlayerShadows::FootShadowPower(0.6f), 0.0f);
    // The fade is linear from 0.08 m to 0.15 m, and 0.115 is halfway: (0.15 - 0.115) / 0.07 = 0.5.
    // Outside that range the value is clamped.
    EXPECT_NEAR(PlayerShadows::FootShadowPower(0.115f), 0.5f, 1e-5f);
}

TEST_F(GraphicsTest, TheHeadTurnsAtMostFortyDegreesAndTwoMetresAhead) {
    // Each target is paired with the yaw expected for a head facing +z. {3, 0, 10} is atan(3 / 10)
    // = 16.699° and passes unchanged, while {10, 5, 0} lies at 90° and is held at 40. Targets
    // behind keep the side they are on.
    struct Case {
        Vector3 target;
        float yaw;
    } cases[] = {
        {{0.0f, 1.6f, 10.0f}, 0.0f},    {{3.0f, 0.0f, 10.0f}, 16.699f}, {{10.0f, 5.0f, 0.0f}, 40.0f},
        {{-10.0f, 1.6f, 0.5f}, -40.0f}, {{0.3f, 1.6f, -10.0f}, 40.0f},  {{-0.3f, 9.0f, -10.0f}, -40.0f},
    };
    const Vector3 head(0.0f, 1.6f, 0.0f);
    for (const Case& c : cases) {
        const Vector3 point = HeadLook::LookPoint(head, Engine::Math::Forward, c.target);
        EXPECT_NEAR(Yaw(head, point), c.yaw, 0.01f) << c.target.x << "," << c.target.z;
        // The distance is the same for clamped and unclamped targets, so a near or far target
        // changes only the direction of the look.
        EXPECT_NEAR(Engine::Math::Distance(point, head), HeadLook::FORWARD_DIST, 1e-4f);
        EXPECT_FLOAT_EQ(point.y, head.y) << "the target's height is not followed";
    }
    // Straight behind: one side, never round.
    EXPECT_NEAR(std::abs(Yaw(head, HeadLook::LookPoint(head, Engine::Math::Forward, {0.0f, 1.6f, -10.0f}))), 40.0f,
                0.01f);

    // On a body turned 90° the clamp is about its own forward, and both values ease in.
    Engine::GameObject& body = Engine::GameObject::Create("Player");
    body.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    auto& look = body.AddComponent<HeadLook>();
    // The body faces yaw 90 and the target lies at yaw 180, so the clamp stops at 90 + 40 = 130.
    // The first argument is the time step, and the first step lifts the weight from 0 to 0.05.
    look.SetTarget(0.05f, {0.0f, 0.0f, -20.0f}, 1.0f);  // Behind his right shoulder.
    EXPECT_NEAR(look.weight, 0.05f, 1e-5f);
    // Forty more steps of 0.05 s add two seconds, enough for both the direction and the weight to
    // come close to their goals.
    for (int i = 0; i < 40; ++i) look.SetTarget(0.05f, {0.0f, 0.0f, -20.0f}, 1.0f);
    EXPECT_NEAR(Yaw(Vector3(0.0f), look.target), 130.0f, 0.1f);
    EXPECT_GT(look.weight, 0.85f);
}

TEST_F(GraphicsTest, TheKeepersHandWeightEasesTowardItsTarget) {
    Engine::GameObject& keeper = Engine::GameObject::Create("Keeper");
    // The controller hangs its hand targets under the child with this name, so the child has to
    // exist before the controller starts.
    Engine::GameObject& point = Engine::GameObject::Create("GK", &keeper.GetTransform());
    point.GetTransform().SetLocalPosition({0.0f, 1.1f, 0.35f});
    auto& hands = keeper.AddComponent<IKController>();
    // At 60 frames a second the change takes 30 frames, so the 40 frames run below are enough to
    // finish it.
    hands.curveSpeed = 2.0f;  // Half a second.
    Settle(1);
    ASSERT_TRUE(hands.leftHand && hands.rightHand);
    EXPECT_EQ(hands.leftHand->Parent(), &point.GetTransform()) << "the hands grip the held ball";
    EXPECT_LT(hands.leftHand->Position().x, hands.rightHand->Position().x);

    hands.LerpTo(1.0f);
    std::vector<float> weights;
    for (int i = 0; i < 40; ++i) {
        Settle(1);
        weights.push_back(hands.weight);
    }
    // The easing may change pace but must never step back on its way up.
    EXPECT_TRUE(std::is_sorted(weights.begin(), weights.end()));
    // After six frames, a tenth of a second, the weight is under way but not there, which rules
    // out a jump straight to the target.
    EXPECT_GT(weights[5], 0.0f);
    EXPECT_LT(weights[5], 1.0f);
    EXPECT_FLOAT_EQ(weights.back(), 1.0f);
    // The finished animation must end by itself and not go on writing the weight.
    EXPECT_FALSE(hands.currentAnimation.IsRunning());

    // Let go half-way through taking it: the weight turns back from where it is, not from 1.
    hands.weight = 0.0f;
    hands.LerpTo(1.0f);
    // Ten of the thirty frames put the weight somewhere in the middle, and the two assertions
    // below make sure of that before the turn is tested.
    Settle(10);
    const float midway = hands.weight;
    ASSERT_GT(midway, 0.1f);
    ASSERT_LT(midway, 0.9f);
    // The new request replaces the one still running. If both went on, or if the new one started
    // from 1, the weight one frame later would not be below the midway value.
    hands.LerpTo(0.0f);
    Settle(1);
    EXPECT_LT(hands.weight, midway);
    Settle(40);
    EXPECT_FLOAT_EQ(hands.weight, 0.0f);
}

}  // namespace

namespace {

// The real figure: the head look and the hand IK act in its animator's IK pass, together.
TEST_F(GraphicsTest, OnTheFigureTheHeadTurnsAndTheKeepersHandsReachTheBall) {
    Engine::GameObject* figure = Engine::SpawnModel("models/footballer");
    ASSERT_TRUE(figure);
    auto& animator = figure->AddComponent<Engine::Animator>();
    animator.controller = Engine::Assets::Load<Engine::AnimatorController>("animations/PlayerAnimator");
    // The keeper's ball point is not part of the model, so the test adds it before the hand
    // controller starts.
    Engine::GameObject& point = Engine::GameObject::Create("GK", &figure->GetTransform());
    point.GetTransform().SetLocalPosition({0.0f, 1.1f, 0.35f});
    auto& look = figure->AddComponent<HeadLook>();
    auto& hands = figure->AddComponent<IKController>();
    Settle(2);

    hands.LerpTo(1.0f);
    // The head needs a new call with a time step in every frame, while the hands ease on their own
    // after one request. One second is enough for both to settle.
    for (int i = 0; i < 60; ++i) {
        look.SetTarget(1.0f / 60.0f, {10.0f, 1.6f, 0.0f}, 1.0f);  // Square to his right.
        Settle(1);
    }
    Engine::Transform* head = animator.GetBoneTransform("Head");
    ASSERT_TRUE(head);
    // Measured on the bone itself, after animation and look have been blended. The target is 90°
    // to the right, so the turn is limited by the clamp and the range leaves room for the pose
    // underneath.
    const float turned = Yaw(Vector3(0.0f), head->Forward());
    EXPECT_GT(turned, 20.0f);
    EXPECT_LT(turned, 45.0f) << "never past the 40° of the look point";

    ASSERT_FLOAT_EQ(hands.weight, 1.0f);
    Engine::Transform* left = animator.GetBoneTransform("LeftHand");
    Engine::Transform* right = animator.GetBoneTransform("RightHand");
    ASSERT_TRUE(left && right);
    // Compares the model's hand bone with the target under the ball point. At full weight the arm
    // has to bring the two within 5 cm.
    EXPECT_LT(Engine::Math::Distance(left->Position(), hands.leftHand->Position()), 0.05f);
    EXPECT_LT(Engine::Math::Distance(right->Position(), hands.rightHand->Position()), 0.05f);
}

}  // namespace

namespace {

class GraphicsBallScene : public MatchTests::BallScene {
protected:
    DirtRenderer& Marks() {
        Engine::GameObject& graphics = BuildMatchGraphics(nullptr);
        auto* dirt = graphics.GetComponentInChildren<DirtRenderer>();
        // Set before the frame below runs, since the pool is filled at the start.
        dirt->poolSize = 3;
        RunFrames(1);
        return *dirt;
    }
};

// A hard low kick marks the grass where the ball lay; a lofted ball and a tackle leave their own.
TEST_F(GraphicsBallScene, HardLowKicksAndSlideTacklesMarkTheGrass) {
    DirtRenderer& dirt = Marks();
    const int before = dirt.RenderCount();
    // The ball rests on the grass, its centre one radius up, so the shot counts as low.
    Ball& ball = MakeBall({40.0f, MatchTests::BallRadius, 30.0f});
    Players::PlayerBase& shooter = MakePlayer({39.5f, 0.0f, 30.0f});
    ball.Hold(shooter);
    ball.Shoot({120.0f, 0.0f, 0.0f}, shooter);  // Past 100 m/s a low kick always tears the turf.
    ASSERT_EQ(dirt.RenderCount(), before + 1);
    const Engine::GameObject* mark = nullptr;
    // The pool also holds copies that have not been used yet, so the mark is searched for by the
    // ball's x and by lying at ground height.
    for (const auto& copy : dirt.pool[0].Members()) {
        if (copy->GetTransform().Position().y == 0.0f && copy->GetTransform().Position().x == 40.0f) mark = copy.Get();
    }
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->GetTransform().Position().z, 30.0f);

    Ball& high = MakeBall({60.0f, 1.4f, 30.0f});
    Players::PlayerBase& volleyer = MakePlayer({59.5f, 0.0f, 30.0f});
    high.Hold(volleyer);
    // Puts the ball back at 1.4 m after the hold, so the shot starts in the air whatever the hold
    // did to its position.
    high.GetTransform().SetPosition({60.0f, 1.4f, 30.0f});
    high.Shoot({120.0f, 0.0f, 0.0f}, volleyer);
    EXPECT_EQ(dirt.RenderCount(), before + 1) << "a ball in the air leaves no mark";

    Players::PlayerBase& holder = MakePlayer({20.0f, 0.0f, 10.0f});
    Players::PlayerBase& tackler = MakePlayer({19.0f, 0.0f, 10.0f});
    // The first ball is given to a new holder, so the tackle has someone to take it from.
    ball.Hold(holder);
    tackler.Tackle(ball);
    EXPECT_EQ(dirt.RenderCount(), before + 2);
    // Read after the tackle, because the streak is placed at the body's position. Only x and z are
    // used, as the mark lies at height 0.
    const Vector3 at = tackler.PlayerController->BodyObject().GetTransform().Position();
    bool found = false;
    for (const auto& copy : dirt.pool[1].Members())
        found = found || copy->GetTransform().Position() == Vector3(at.x, 0, at.z);
    EXPECT_TRUE(found) << "the tackle's streak lies where the tackler went down";
}

}  // namespace
