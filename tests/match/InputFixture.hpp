#pragma once
// A small pitch for the human control: one side of a keeper and a few outfield players on the real body,
// each carrying the six input behaviours, a ball, both goals, the game's action set joined for player 0,
// and the side's step run late in every frame as the match runs it. Input is fed frame by frame.
#include <functional>
#include <memory>
#include <vector>

#include "BallFixture.hpp"
#include "core/input/GameInput.hpp"
#include "core/joystick/InputMobile.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/input/Gamepads.hpp"
#include "engine/input/PlayerInput.hpp"
#include "engine/input/RawInput.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UiSystem.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/input/TeamInputListener.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/players/controller/CodeBasedController.hpp"
#include "match/players/input/InputBehaviours.hpp"
#include "match/scenes/IMatchScene.hpp"
#include "match/statistics/StatisticsManager.hpp"
#include "match/team/GameTeam.hpp"

namespace MatchTests {

/// An outfield player whose list is the input behaviours alone, stepping his body as a role does.
class InputPlayer final : public PlayerBase {
public:
    InputPlayer(GameTeam* side, Morwick::MatchEngine::MatchPlayer record)
        : PlayerBase(side, std::move(record), nullptr) {
        using namespace Players::InputBehaviours;
        std::vector<std::unique_ptr<Behaviour>> list;
        list.push_back(std::make_unique<Players::Behaviours::InputTackleBehaviour>());
        list.push_back(std::make_unique<InputCrossBehaviour>());
        list.push_back(std::make_unique<InputShortPassBehaviour>());
        list.push_back(std::make_unique<InputThroughtPassBehaviour>());
        list.push_back(std::make_unique<Players::Behaviours::InputShootBehaviour>());
        list.push_back(std::make_unique<InputBlockRestBehaviour>());
        SetBaseBehaviours(std::move(list));
    }
    void Behave(bool inputControlled, float time, float deltaTime, int fieldEndX, int fieldEndY,
                Enums::MatchStatus status, Tactics::TeamBehaviour tactics, float offsideLine, Ball& ball,
                GoalNet* goalNet, GoalNet* targetGoalNet, std::span<PlayerBase* const> teammates,
                std::span<PlayerBase* const> opponents) override {
        ProcessMovement(time, deltaTime);
        PlayerBase::Behave(inputControlled, time, deltaTime, fieldEndX, fieldEndY, status, tactics, offsideLine, ball,
                           goalNet, targetGoalNet, teammates, opponents);
    }
};

/// Runs the side's step late in the frame, as the match manager does.
class SideStep final : public Engine::Component {
public:
    GameTeam* side = nullptr;
    Ball* ball = nullptr;
    GoalNet* own = nullptr;
    GoalNet* target = nullptr;
    Tactics::TeamBehaviour situation = Tactics::TeamBehaviour::Attacking;
    std::vector<PlayerBase*> opponents;

    void LateUpdate() override {
        side->Behave(static_cast<float>(Engine::Time::GameTime()), Engine::Time::DeltaTime(), 85, 60,
                     Enums::MatchStatus::Playing, situation, 40.0f, Vector3(80.0f, 0.0f, 0.0f),
                     Vector3(5.0f, 0.0f, 0.0f), *ball, *own, *target, opponents);
    }
};

class InputScene : public BallScene {
protected:
    void SetUp() override {
        BallScene::SetUp();
        UseTheMatchBody();
        Engine::RawInput::Reset();
        Engine::Gamepads::Reset();
        Engine::EventSystem::Reset();
        Engine::Screen::Set(844, 390, 1.0f);
        Engine::UiSystem::Install();
        actionsHook = Engine::Runtime::AddHook(Engine::FrameHook::Actions, [] { Engine::PlayerInput::UpdateAll(); });
        actions = Engine::Assets::Load<Engine::InputActionAsset>("input/engine");
        ASSERT_TRUE(actions);
        Engine::PlayerInput::Join(actions, "MatchEngine", "Keyboard&Mouse");
        Morwick::Input::InputMobile::RegisterTemplate();
        Input::TeamInputListener::RegisterPointerTemplate();
        Engine::Time::SetTimeScale(MatchPause::MatchModeTimeScale);

        Ground();
        // A match in open play, with no sides of its own: the side below is stepped by `SideStep`.
        Engine::GameObject::Create("Match").AddComponent<MatchManager>().MatchFlags = Enums::MatchStatus::Playing;
        ball = &MakeBall({30.6f, BallRadius, 30.0f});
        own = &MakeGoal(0.0f, 90.0f);
        target = &MakeGoal(85.0f, -90.0f);
        for (const float z : {27.5f, 30.0f, 32.5f}) {  // Aim points in the attacked goal's mouth.
            Engine::GameObject& aim = Engine::GameObject::Create("Aim");
            aim.GetTransform().SetPosition({85.0f, 1.2f, z});
            target->goalPoints.emplace_back(&aim.GetTransform());
        }
        GameTeam::MakeRole = [](GameTeam& team, const MatchPlayer& record, std::shared_ptr<Engine::Material>) {
            return std::unique_ptr<PlayerBase>(std::make_unique<InputPlayer>(&team, record));
        };
        Engine::GameObject& home = Engine::GameObject::Create("Home");
        side = &home.AddComponent<GameTeam>();
        MatchTeam team;
        team.AILevel = Enums::AILevel::Legendary;  // The user's side never skips a behaviour run.
        const Morwick::Data::Positions positions[] = {Morwick::Data::Positions::GK, Morwick::Data::Positions::CM,
                                                      Morwick::Data::Positions::ST, Morwick::Data::Positions::LW};
        int number = 1;
        for (auto position : positions) {
            auto entry = std::make_shared<Morwick::Database::PlayerEntry>();
            entry->id = number - 1;
            MatchPlayer record(number++, entry, position);
            record.ActualPassing = record.ActualBallControl = record.ActualAgility = 90;
            record.ActualAcceleration = record.ActualTopSpeed = 90;
            team.Players.push_back(record);
        }
        side->SetTeam(std::move(team));
        const int ids[] = {0, 1, 2, 3};
        MatchManager::Statistics = std::make_shared<StatisticsManager>(ids, *ball);
        // Keeper at his goal; the others in a line across the pitch, facing the attacked goal (+x).
        const Vector3 places[] = {{3, 0, 30}, {30, 0, 30}, {45, 0, 30}, {30, 0, 45}};
        for (size_t i = 0; i < side->GamePlayers().size(); ++i) {
            PlayerBase& player = *side->GamePlayers()[i];
            player.PlayerController->SetInstantPosition(places[i]);
            player.PlayerController->SetInstantRotation(Engine::Math::LookRotation({1, 0, 0}));
            player.PlayerController->SetPhysicsEnabled(true);
            player.toGoalXDirection = 1.0f;
        }
        auto& step = home.AddComponent<SideStep>();
        step.side = side;
        step.ball = ball;
        step.own = own;
        step.target = target;
        RunFrames(2);
    }

    void TearDown() override {
        side = nullptr;
        Engine::World::Clear();
        GameTeam::MakeRole = nullptr;
        MatchManager::Statistics.reset();
        if (Morwick::MatchEngine::MatchPause::IsPaused()) MatchPause::Pause();
        Engine::PlayerInput::LeaveAll();
        Engine::Runtime::RemoveHook(actionsHook);
        Engine::EventSystem::Reset();
        Engine::RawInput::Reset();
        Engine::Gamepads::Reset();
        BallScene::TearDown();
    }

    static GoalNet& MakeGoal(float x, float yaw) {
        Engine::GameObject& object = Engine::GameObject::Create("Goal");
        Engine::GameObject& middle = Engine::GameObject::Create("Middle");
        middle.GetTransform().SetPosition({x, 0.0f, 30.0f});
        middle.GetTransform().SetRotation(Engine::Math::Euler(0.0f, yaw, 0.0f));
        GoalNet& goal = object.AddComponent<GoalNet>();
        goal.middlePoint = &middle.GetTransform();
        return goal;
    }

    /// One frame: `feed` sets this frame's devices after last frame's presses are retired.
    static void Frame(const std::function<void()>& feed = [] {}) {
        Engine::RawInput::BeginFrame();
        Engine::Gamepads::BeginFrame();
        feed();
        Engine::Runtime::RunFrame(false);
    }
    static void Key(const char* name, bool down) {
        Frame([=] { Engine::RawInput::SetKey(name, down); });
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    /// The human listener of slot 0 (made by the side, as the match creation asks).
    Input::TeamInputListener& Listener() {
        side->AddInputListener(0);
        listener = side->InputListenerAt(0);
        return *listener;
    }
    PlayerBase& Outfield(int index) { return *side->GamePlayers()[static_cast<size_t>(index)]; }

    std::shared_ptr<const Engine::InputActionAsset> actions;
    int actionsHook = 0;
    GameTeam* side = nullptr;
    Input::TeamInputListener* listener = nullptr;
    Ball* ball = nullptr;
    GoalNet* own = nullptr;
    GoalNet* target = nullptr;
};

}  // namespace MatchTests
