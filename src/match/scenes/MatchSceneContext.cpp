// The scenes' view of the live match: the match manager, its players and ball, the match camera, the
// camera fade and the on-screen stick. Every call reads `MatchManager::Current` afresh, so the scenes may
// be made before the manager is current; without a match each call does nothing.
#include <vector>

#include "core/events/EventManager.hpp"
#include "core/events/UIEvents.hpp"
#include "core/graphics/CameraTransition.hpp"
#include "core/joystick/InputMobile.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/task/Waits.hpp"
#include "match/ball/Ball.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/players/controller/PlayerAnimator.hpp"
#include "match/scenes/IMatchScene.hpp"
#include "match/scenes/IMatchSceneContext.hpp"
#include "match/statistics/StatisticsManager.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::MatchEngine::MatchScenes {

namespace {

using Morwick::Events::EventManager;
using Players::PlayerBase;

// `done` is taken by value, so the coroutine holds its own copy across the wait. If the routine is
// ended first, `done` never runs.
Engine::Task<> AfterGameTime(double seconds, std::function<void()> done) {
    co_await Engine::GameTime(seconds);
    done();
}

Engine::Task<> AfterRealSeconds(double seconds, std::function<void()> done) {
    // `RealTime` counts milliseconds: 1.5 seconds becomes 1500.
    co_await Engine::RealTime(Engine::Milliseconds(seconds * 1000.0));
    done();
}

// The restart's announcement: whistle and info board, which closes again after 4 s of real time, unless the
// final whistle came meanwhile: the board is then the final one, with the scorers, and stays.
Engine::Task<> AnnounceRestart() {
    // The two waits add up: the whistle and the board come 1 s after this routine starts, and the
    // board closes at 5 s.
    co_await Engine::RealTime(Engine::Milliseconds(1000));
    EventManager::Trigger<Events::RefereeShortWhistleEvent>(std::make_shared<Events::RefereeShortWhistleEvent>());
    EventManager::Trigger<UI::Events::InfoboardEvent>(std::make_shared<UI::Events::InfoboardEvent>());
    co_await Engine::RealTime(Engine::Milliseconds(4000));
    // The manager is looked up again after the wait, because the match may have ended or changed
    // meanwhile. With no manager the board is still closed.
    if (const MatchManager* m = MatchManager::Current(); m && m->IsOver()) co_return;
    // An event object opens the board; a null one closes it.
    EventManager::Trigger<UI::Events::InfoboardEvent>(nullptr);
}

// Holds no match state, only a scratch list of points, so one instance can outlive a match and
// serve the next. Queries fall back to a neutral value when there is no match, player or ball.
// Player arguments are positions in `MatchManager::AllPlayers`, resolved again on each call
// through `At` or `Body`.
class MatchSceneContext final : public IMatchSceneContext {
public:
    Enums::MatchStatus Status() const override {
        const MatchManager* m = MatchManager::Current();
        return m ? m->MatchFlags : Enums::MatchStatus::NotPlaying;
    }
    void SetStatus(Enums::MatchStatus status) override {
        if (MatchManager* m = MatchManager::Current()) m->MatchFlags = status;
    }
    void AddGoal(int side) override {
        // The conditional yields the score field itself, so `++` changes the manager's count. Only
        // 1 means away; any other value counts for the home side.
        if (MatchManager* m = MatchManager::Current()) ++(side == 1 ? m->awayTeamScore : m->homeTeamScore);
    }
    void SetKickOffSide(int whichTeamStarted) override {
        // Stored unchecked, and numbered 1 and 2, unlike the 0 and 1 that `AddGoal` takes.
        if (MatchManager* m = MatchManager::Current()) m->whichTeamStarted = whichTeamStarted;
    }
    float Minutes() const override {
        const MatchManager* m = MatchManager::Current();
        return m ? m->minutes() : 0.0f;
    }
    float Now() const override { return static_cast<float>(Engine::Time::GameTime()); }
    Engine::Vector2 FieldEnd() const override {
        const MatchManager* m = MatchManager::Current();
        // The fallback equals the default length and width in `MatchEngineSettings`; change them
        // together.
        return m ? m->SizeOfField() : Engine::Vector2{85.0f, 60.0f};
    }
    void SetGoalColliders(bool enabled) override {
        if (MatchManager* m = MatchManager::Current()) m->SetGoalColliders(enabled);
    }
    // The returned span views `points_`, so the next call overwrites what an earlier span shows.
    // Copy a point that has to be kept.
    std::span<const Engine::Vector3> CelebrationPoints() const override {
        // Cleared before the match is looked up, so without one the span is empty instead of
        // showing the last match's points.
        points_.clear();
        if (const MatchManager* m = MatchManager::Current())
            for (const auto& point : m->celebrationPoints)
                if (point) points_.push_back(point->Position());
        return points_;
    }
    void RestartFromCentre(Engine::Vector3 point) override {
        MatchManager* m = MatchManager::Current();
        if (!m) return;
        if (m->ball) m->ball->ResetBall(point);
        m->PrePositionTeamsForKickOff();
        // Last on purpose: the ball and both sides must already stand on their new places, or the
        // jump there would count as play.
        if (MatchManager::Statistics) MatchManager::Statistics->ResetPositions();
    }
    void ReleaseBall() override {
        if (MatchManager* m = MatchManager::Current(); m && m->ball) m->ball->Release();
    }
    Engine::Vector3 BallPosition() const override {
        const MatchManager* m = MatchManager::Current();
        // The origin is also a real corner of the pitch, so this value cannot tell a caller that
        // there is no ball.
        return m && m->ball ? m->ball->GetTransform().Position() : Engine::Vector3{0.0f};
    }
    void After(float seconds, std::function<void()> done) override {
        // A routine of the match manager: it ends with the match.
        if (MatchManager* m = MatchManager::Current()) m->StartRoutine(AfterGameTime(seconds, std::move(done)));
    }
    void AfterRealTime(float seconds, std::function<void()> done) override {
        if (MatchManager* m = MatchManager::Current()) m->StartRoutine(AfterRealSeconds(seconds, std::move(done)));
    }

    int PlayerCount() const override { return static_cast<int>(MatchManager::AllPlayers().size()); }
    int TeamOf(int player) const override {
        const PlayerBase* p = At(player);
        // -1 covers both a bad index and a player without a team, and equals neither side.
        return p && p->Team ? p->Team->TeamId : -1;
    }
    Engine::Vector3 PositionOf(int player) const override {
        const PlayerBase* p = At(player);
        return p ? p->Position() : Engine::Vector3{0.0f};
    }
    Database::PlayerPtr RecordOf(int player) const override {
        const PlayerBase* p = At(player);
        return p ? p->MatchPlayer.Player : nullptr;
    }
    // Turns the manager's player pointer into the list index the scenes use. The result is empty
    // when nobody is credited or the scorer is not in the list.
    std::optional<int> GoalScorer(int side) const override {
        const MatchManager* m = MatchManager::Current();
        const PlayerBase* scorer = m ? m->GoalScorer(side) : nullptr;
        const auto players = MatchManager::AllPlayers();
        for (size_t i = 0; scorer && i < players.size(); ++i)
            if (players[i] == scorer) return static_cast<int>(i);
        return std::nullopt;
    }
    bool MoveTo(int player, Engine::Vector3 to, MovementType effort, float deltaTime) override {
        PlayerBase* p = At(player);
        // A missing player counts as arrived, so a scene waiting for him does not wait for ever.
        return !p || p->MoveTo(deltaTime, to, true, effort);
    }
    void ProcessMovement(int player, float deltaTime) override {
        if (PlayerBase* p = At(player)) p->ProcessMovement(Now(), deltaTime);
    }
    void SetPhysics(int player, bool enabled) override {
        if (auto* body = Body(player)) body->SetPhysicsEnabled(enabled);
    }
    void SetArrowActive(int player, bool active) override {
        if (PlayerBase* p = At(player)) p->SetArrowActive(active);
    }
    void SetAnimatorBool(int player, Players::PlayerController::PlayerAnimatorVariable variable, bool value) override {
        if (auto* body = Body(player)) body->Animator().SetBool(variable, value);
    }
    void SetLayerWeight(int player, int layer, float weight) override {
        if (auto* body = Body(player)) body->Animator().SetLayerWeight(layer, weight);
    }
    void PlayState(int player, std::string_view state) override {
        if (auto* body = Body(player)) body->Animator().Play(state);
    }

    void StartCelebrationCamera(int player, Camera::CelebrationCamStyle style, Engine::Vector3 offset,
                                float duration) override {
        auto* camera = Camera::CameraSystem::Current();
        auto* body = Body(player);
        // The camera is given the transform of the controller's body object, so both a camera and
        // a body are needed.
        if (camera && body) camera->SetCelebrationCamStyle(&body->BodyObject().GetTransform(), style, offset, duration);
    }
    void SetCelebrationAnimStarted(bool started) override {
        if (auto* camera = Camera::CameraSystem::Current()) camera->CelebrationAnimStarted = started;
    }
    void SetZoomMultiplier(float zoom) override {
        if (auto* camera = Camera::CameraSystem::Current()) camera->ZoomMultiplier = zoom;
    }
    void ReturnCameraToPlay() override {
        if (auto* camera = Camera::CameraSystem::Current()) {
            camera->StopCelebrationFollow();
            camera->FocusToBall();
        }
        // Captures nothing, so it can run after this context is gone. The manager is looked up
        // when the fade calls it: if the match has ended by then, nothing is announced.
        auto announce = [] {
            // The announcement is ownerless only once the match is gone; until then it dies with it.
            if (MatchManager* m = MatchManager::Current()) m->StartRoutine(AnnounceRestart());
        };
        if (auto* fade = Morwick::CameraTransition::Current())
            fade->StartTransition(announce);
        else
            announce();
    }
    void ResetJoystick() override { ::Morwick::Input::InputMobile::ResetJoystickPosition(); }
    void ShowJoystick(bool shown) override {
        if (auto* input = ::Morwick::Input::InputMobile::instance()) input->Owner().SetActive(shown);
    }

private:
    // Null for an index outside the list: with 22 players, 0 to 21 are valid. Callers must test
    // the result.
    static PlayerBase* At(int player) {
        const auto players = MatchManager::AllPlayers();
        return player >= 0 && static_cast<size_t>(player) < players.size() ? players[static_cast<size_t>(player)]
                                                                           : nullptr;
    }
    // Null when there is no such player or he has no controller, so the physics and animator calls
    // above skip him.
    static Players::PlayerController::IPlayerController* Body(int player) {
        PlayerBase* p = At(player);
        return p ? p->PlayerController.Get() : nullptr;
    }

    mutable std::vector<Engine::Vector3> points_;  ///< Reused: the points are read once per goal.
};

}  // namespace

// Defined here because `MatchSceneContext` is visible only inside this source file. The other
// constructor does the rest of the setup.
MatchSceneManager::MatchSceneManager() : MatchSceneManager(std::make_shared<MatchSceneContext>()) {}

}  // namespace Morwick::MatchEngine::MatchScenes
