/*
 * Runs the turns: drivers hear the verdict and new-turn events, queue a delayed call through
 * `RunAfter`, and that call resets the scene or makes the computer shoot. A reset moves the ball
 * first, then the parts placed by it. Other parts are reached through their `share` pointers,
 * tested before use, so a scene may lack a wall or slow motion. The four drivers drop their
 * connections and pending calls when disabled, so that none acts on another's turn. The waits
 * count game time and stand still while time is paused.
 */
#include "swipe/flow/Drivers.hpp"

#include "ads/AdManager.hpp"
#include "engine/scene/World.hpp"
#include "engine/task/Waits.hpp"
#include "swipe/ai/ShootAI.hpp"
#include "swipe/camera/CameraManager.hpp"
#include "swipe/camera/SlowMotion.hpp"
#include "swipe/flow/RunAfter.hpp"
#include "swipe/goal/GoalDetermine.hpp"
#include "swipe/keeper/GoalKeeper.hpp"
#include "swipe/keeper/GoalKeeperHorizontalFly.hpp"
#include "swipe/keeper/GoalKeeperLevel.hpp"
#include "swipe/replay/ShootRecord.hpp"
#include "swipe/shot/BallPosition.hpp"
#include "swipe/wall/Wall.hpp"

namespace Morwick::Swipe {

namespace {

inline constexpr const char* WallSceneName = "2.ShootWall";
constexpr float replayCheck = 0.25f;   ///< s of game time between looks at whether a replay has ended.
constexpr float replayLanding = 1.5f;  ///< s the replayed ball flies on before it goes back on its spot.

void ApplyKeeperControl() {
    if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->SetIsAIControl(true);
}

void ShowView(bool front) {
    if (SwitchCamera::share) SwitchCamera::share->SetIsFront(front);
}

// Queues one computer shot that yields to a replay. `afterReplay` is true only on the repeated
// looks, and tells the call that finds the replay over that it must bring a new turn instead of
// shooting at once.
void ShootAfter(Engine::Component& owner, float seconds, bool afterReplay = false) {
    Engine::Ref<Engine::Component> self = &owner;
    RunAfter::runAfter(
        &owner,
        [self, afterReplay] {
            if (!self) return;
            // A replay on screen is watched to its end, and its ball to its landing; then the ball goes back on
            // its spot, and that new turn brings the shot.
            if (RecordDebug::share && RecordDebug::share->Showing()) {
                // Looks again every 0.25 s, so a replay that ends 0.6 s after the first look is
                // noticed at 0.75 s.
                ShootAfter(*self, replayCheck, true);
            } else if (afterReplay) {
                // Every shot that waited for the replay leads to this one new turn.
                RunAfter::removeTasks(*self);
                RunAfter::runAfter(
                    self.Get(),
                    [] {
                        if (DemoShoot::share) DemoShoot::share->Reset(false);
                    },
                    replayLanding);
            } else if (ShootAI::shareAI) {
                ShootAI::shareAI->shoot();
            }
        },
        seconds);
}

}  // namespace

}  // namespace Morwick::Swipe

namespace Morwick::Oruno {

void DemoShoot::Awake() {
    share = this;
    // The wall may not exist yet, but the flag is kept for `Start` to apply.
    if (Engine::World::ActiveScene() == WallSceneName) SetIsWallKick(true);
}

void DemoShoot::Start() {
    // The component comes in as a parameter, not a capture: parameters are copied into the
    // coroutine's frame, while captures would die with the temporary lambda at the first wait. It
    // is tested after the wait because the component may be gone by then.
    StartRoutine([](Engine::Ref<DemoShoot> self) -> Engine::Task<> {
        co_await Engine::EndOfFrame();
        if (!self) co_return;
        if (GoalKeeperLevel::share) GoalKeeperLevel::share->setLevel(self->initialGKLevel);
        self->SetIsWallKick(self->_isWallKick);  // Now that the ball stands on its first spot.
        // The control rule comes last, so the goalkeeper scene always ends up on the user's level.
        ApplyKeeperControl();
    }(this));
}

void DemoShoot::SetIsWallKick(bool wall) {
    // Stored before the test for a wall, so the choice survives until a later call or `Reset`
    // finds one.
    _isWallKick = wall;
    if (!Wall::share) return;
    Wall::share->SetIsWall(wall);
    if (wall) Wall::share->setWall(BallWorldPosition());
}

void DemoShoot::Reset(bool shouldRandomNewPos) {
    if (Shoot::share) {
        if (shouldRandomNewPos) {
            Shoot::share->reset();
        } else {
            // Passing the ball's present coordinates back keeps the spot while still starting a
            // new turn.
            Shoot::share->reset(Shoot::share->BallPositionX(), Shoot::share->BallPositionZ());
        }
    }
    if (SlowMotion::share) SlowMotion::share->reset();
    if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->reset();
    if (GoalKeeper::share) GoalKeeper::share->reset();
    if (GoalDetermine::share) GoalDetermine::share->reset();
    if (Wall::share) {
        Wall::share->SetIsWall(_isWallKick);
        // Must follow the ball's reset above, since the wall is set from where the ball now
        // stands.
        if (_isWallKick) Wall::share->setWall(BallWorldPosition());
    }
    if (CameraManager::share) CameraManager::share->reset();
}

void AutoResetAfterShootFinish::OnEnable() {
    finish_ = GoalDetermine::EventFinishShoot.Connect(
        this, [this](bool isGoal, Area area) { OnShootFinished(isGoal, area); });
    turn_ = ShootEvents::EventDidPrepareNewTurn.Connect(this, [this] { OnNewTurn(); });
}

void AutoResetAfterShootFinish::OnShootFinished(bool, Area) {
    // Copied at the verdict: changing `RandomNewPos` during the wait affects the next verdict, not
    // the reset already queued.
    const bool random = RandomNewPos;
    RunAfter::runAfter(
        this,
        [random] {
            if (DemoShoot::share) DemoShoot::share->Reset(random);
        },
        resetAfter);
}

// A turn started some other way drops the pending reset.
void AutoResetAfterShootFinish::OnNewTurn() { RunAfter::removeTasks(*this); }

void AutoResetAfterShootFinish::OnDisable() {
    GoalDetermine::EventFinishShoot.Disconnect(finish_);
    ShootEvents::EventDidPrepareNewTurn.Disconnect(turn_);
    RunAfter::removeTasks(*this);
}

}  // namespace Morwick::Oruno

namespace Morwick::Swipe {

void DemoGoalKeeper::Awake() { _autoShoot = forceGKAtInit; }

void DemoGoalKeeper::Start() {
    StartRoutine([](Engine::Ref<DemoGoalKeeper> self) -> Engine::Task<> {
        co_await Engine::EndOfFrame();
        if (!self) co_return;
        ApplyKeeperControl();
        if (self->forceGKAtInit) ShowView(false);
    }(this));
}

void DemoGoalKeeper::OnEnable() {
    turn_ = ShootEvents::EventDidPrepareNewTurn.Connect(this, [this] { OnNewTurn(); });
}

// Unlike the other drivers it keeps a shot already pending: a new turn only adds one.
void DemoGoalKeeper::OnNewTurn() {
    // The switch is read at the placement, so turning it off later does not stop a shot already
    // queued.
    if (_autoShoot) ShootAfter(*this, shootAfter);
}

void DemoGoalKeeper::OnDisable() {
    ShootEvents::EventDidPrepareNewTurn.Disconnect(turn_);
    RunAfter::removeTasks(*this);
}

void DemoGoalKeeper::ToggleCamera() {
    if (!SwitchCamera::share) return;
    // The view before the flip. From the front, the net takes `GoalFront_Mat` and the camera goes
    // behind the goal; from behind, it takes `GoalBack_Mat` and the camera returns. An unset
    // material leaves the net as it was.
    const bool front = SwitchCamera::share->IsFront();
    if (GoalNet_Back) {
        const std::shared_ptr<Engine::Material>& look = front ? GoalFront_Mat : GoalBack_Mat;
        if (look) GoalNet_Back->SetSharedMaterial(look);
    }
    ShowView(!front);
}

void DemoShootAI::OnEnable() {
    // Connected before the reset at the end of this method, so that a new-turn event raised by
    // that reset is already heard and queues the first shot.
    turn_ = ShootEvents::EventDidPrepareNewTurn.Connect(this, [this] { OnNewTurn(); });
    ApplyKeeperControl();
    if (ShootAI::shareAI) ShootAI::shareAI->willBeShootByUser = false;
    ShowView(true);
    if (DemoShoot::share) DemoShoot::share->Reset(true);
}

void DemoShootAI::OnDisable() {
    ShootEvents::EventDidPrepareNewTurn.Disconnect(turn_);
    RunAfter::removeTasks(*this);
    // Hands the kick back to the user; otherwise the next driver would inherit a shooter still set
    // to the computer.
    if (ShootAI::shareAI) ShootAI::shareAI->willBeShootByUser = true;
}

void DemoShootAI::OnNewTurn() {
    // Only the latest placement brings a shot: with placements at 0 s and 1 s, the shot due at 1.5
    // s is dropped and one comes at 2.5 s.
    RunAfter::removeTasks(*this);
    if (_autoShoot) ShootAfter(*this, shootAfter);
}

}  // namespace Morwick::Swipe

namespace Morwick::Oruno {

void SimpleMatchLogic::OnEnable() {
    finish_ =
        GoalDetermine::EventFinishShoot.Connect(this, [this](bool goal, Area area) { EventShootFinish(goal, area); });
    // Each match begins with the keeper and the computer's shots at level 0, whatever was chosen
    // before.
    if (GoalKeeperLevel::share) GoalKeeperLevel::share->setLevel(0);
    OnChange_ShootAILevel(0.0f);
    if (onRunning) onRunning(true);
    OnClick_RestartGame();
}

void SimpleMatchLogic::OnDisable() {
    GoalDetermine::EventFinishShoot.Disconnect(finish_);
    RunAfter::removeTasks(*this);
    if (ShootAI::shareAI) ShootAI::shareAI->willBeShootByUser = true;
    if (panelResult) panelResult->SetActive(false);
    if (onRunning) onRunning(false);
}

void SimpleMatchLogic::OnChange_ShootAILevel(float val) {
    // The clamp keeps the index within the four-entry tables. The cast cuts off the fraction: 0.5
    // gives 1.5 and so level 1, with curve and difficulty 0.4, while level 3 needs the full 1.0.
    const int level = static_cast<int>(Engine::Math::Clamp01(val) * 3.0f);
    if (textLevelShootAI) textLevelShootAI(std::to_string(level));
    _curveLevel = _curveLevels[level];
    _difficultyShootLevel = _difficultyShootLevels[level];
}

void SimpleMatchLogic::OnClick_RestartGame() {
    shootout_.Restart();
    ShowScores();
    if (panelResult) panelResult->SetActive(false);
    // A next turn or computer kick still waiting from the old match would otherwise break into the
    // new one.
    RunAfter::removeTasks(*this);
    NextTurn();
}

void SimpleMatchLogic::ShowScores() {
    if (textCountGoalMe) textCountGoalMe(std::to_string(shootout_.CountGoalMe()));
    if (textCountGoalAI) textCountGoalAI(std::to_string(shootout_.CountGoalAi()));
}

void SimpleMatchLogic::NextTurn() {
    // Tested before anything is reset, so after the last kick the scene stays as it is and no
    // further turn is queued.
    if (shootout_.Finished()) {
        Finalize();
        return;
    }
    if (textCountTurn) textCountTurn(std::to_string(shootout_.Pair()));
    Reset();
    ApplyKeeperControl();
    const bool user = shootout_.UserKicks();
    ShowView(user);
    // The computer's kick must really be taken by the computer, not wait for a swipe.
    if (ShootAI::shareAI) ShootAI::shareAI->willBeShootByUser = user;
    // This wait adds to the one after the verdict: when the user's kick is judged at 0 s, the turn
    // changes at 2 s and the computer shoots at 4 s.
    if (!user)
        RunAfter::runAfter(
            this, [this] { DoShootAI(); }, turnDelay);
}

void SimpleMatchLogic::Reset() {
    if (Shoot::share) {
        // The user opens each pair on a new spot; the computer then gets the same coordinates
        // back, so both kick from one place. The wall and cameras are reset after the ball because
        // they are placed by it.
        if (shootout_.UserKicks()) {
            Shoot::share->reset();
        } else {
            Shoot::share->reset(Shoot::share->BallPositionX(), Shoot::share->BallPositionZ());
        }
    }
    if (Wall::share) {
        Wall::share->SetIsWall(shootout_.WallUp());
        if (shootout_.WallUp()) Wall::share->setWall(BallWorldPosition());
    }
    if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->reset();
    if (GoalKeeper::share) GoalKeeper::share->reset();
    if (GoalDetermine::share) GoalDetermine::share->reset();
    if (CameraManager::share) CameraManager::share->reset();
    if (SlowMotion::share) SlowMotion::share->reset();
}

void SimpleMatchLogic::DoShootAI() {
    // The levels are read when the kick is taken, so a change made during the delay still counts.
    if (ShootAI::shareAI) ShootAI::shareAI->shoot(Direction::Both, _curveLevel, _difficultyShootLevel);
}

void SimpleMatchLogic::EventShootFinish(bool isGoal, Area) {
    // The verdict is counted before the next turn is queued, because `NextTurn` asks the shoot-out
    // who kicks and whether it is over.
    shootout_.Judged(isGoal);
    ShowScores();
    RunAfter::runAfter(
        this, [this] { NextTurn(); }, turnDelay);
}

void SimpleMatchLogic::Finalize() {
    if (textResult) textResult(std::string(shootout_.Result()));
    if (panelResult) panelResult->SetActive(true);
}

}  // namespace Morwick::Oruno

namespace Morwick::Swipe {

void LoadScene::Awake() {
    if (auto* ads = Ads::AdManager::Instance()) ads->ShowBanner();
}

void LoadScene::ShowInterAd() {
    if (auto* ads = Ads::AdManager::Instance()) ads->StartRoutine(ads->ShowadAfterCounterPanel());
}

void LoadScene::LoadSceneName(const std::string& sceneName) {
    // Started without an owner, so the load is not tied to this component, which belongs to the
    // scene being replaced.
    if (Engine::World::HasScene(sceneName)) Engine::Tasks::Start(Engine::World::LoadScene(sceneName));
}

void RunOnlyDriver(Engine::GameObject& drivers, Engine::Component* chosen) {
    // Disable first, so that the chosen one starts with nothing else listening.
    for (const auto& component : drivers.Components()) {
        auto* c = component.get();
        // Only these four types count as drivers, and other components keep their state. A new
        // driver type must be added here, or it would stay enabled beside the chosen one.
        const bool driver = dynamic_cast<AutoResetAfterShootFinish*>(c) || dynamic_cast<DemoShootAI*>(c) ||
                            dynamic_cast<SimpleMatchLogic*>(c) || dynamic_cast<DemoGoalKeeper*>(c);
        if (driver && c != chosen) c->SetEnabled(false);
    }
    // Enabling last also protects the shooter flag: a driver being disabled may set
    // `willBeShootByUser` to true, which would undo the false that `DemoShootAI` sets when
    // enabled. A null `chosen` leaves all four drivers off.
    if (chosen) chosen->SetEnabled(true);
}

}  // namespace Morwick::Swipe
