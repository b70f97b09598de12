#pragma once
// The scene drivers: small components that listen to the mode's events and call the other parts back
// after fixed delays. A scene holds several; in "1.Shoot" the drawer switches between them, and a driver
// listens only while it is enabled, so only one runs at a time.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Renderer.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Signal.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/flow/Shootout.hpp"
#include "swipe/goal/Area.hpp"

namespace Morwick::Swipe {

/// Shows a text on an interface label; empty where the scene has no such label.
using Label = std::function<void(const std::string&)>;

}  // namespace Morwick::Swipe

namespace Morwick::Oruno {

/// The turn reset the other drivers share, and the wall kick.
class DemoShoot : public Engine::Component {
public:
    static inline Engine::Ref<DemoShoot> share;
    int initialGKLevel = 0;

    void Awake() override;
    void Start() override;

    bool IsWallKick() const { return _isWallKick; }
    void SetIsWallKick(bool wall);
    /// New turn: on a new random spot, or the same spot again; then slow motion, keeper, judge, wall, cameras.
    void Reset(bool shouldRandomNewPos);
    void OnClick_NewTurnRandomPosition() { Reset(true); }
    void OnClick_NewTurnSamePosition() { Reset(false); }

private:
    bool _isWallKick = false;
};

/// The plain turn loop: 1.5 s after each verdict, a new turn on a new spot.
class AutoResetAfterShootFinish : public Engine::Component {
public:
    float resetAfter = 1.5f;
    bool RandomNewPos = true;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShootFinished(bool isGoal, Area area);
    void OnNewTurn();
    Engine::Connection finish_ = 0, turn_ = 0;
};

}  // namespace Morwick::Oruno

namespace Morwick::Swipe {

/// The user keeps goal; the computer shoots 1.5 s after each placement.
class DemoGoalKeeper : public Engine::Component {
public:
    float shootAfter = 1.5f;
    bool forceGKAtInit = true;
    /// The back of the goal's net, and how it looks seen from behind it (`GoalFront_Mat`, the net at the front
    /// of the view) and from the kicker's side (`GoalBack_Mat`).
    Engine::Ref<Engine::Renderer> GoalNet_Back;
    std::shared_ptr<Engine::Material> GoalFront_Mat, GoalBack_Mat;
    bool AutoShoot() const { return _autoShoot; }
    void SetAutoShoot(bool on) { _autoShoot = on; }
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Flips the view, dressing the back net for the view it leaves toward.
    void ToggleCamera();

private:
    void OnNewTurn();
    bool _autoShoot = true;
    Engine::Connection turn_ = 0;
};

/// The computer shoots at the computer keeper 1.5 s after each placement.
class DemoShootAI : public Engine::Component {
public:
    bool forceShootByAI = true;
    float shootAfter = 1.5f;
    bool AutoShoot() const { return _autoShoot; }
    void SetAutoShoot(bool on) { _autoShoot = on; }
    void Awake() override { _autoShoot = forceShootByAI; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNewTurn();
    bool _autoShoot = true;
    Engine::Connection turn_ = 0;
};

}  // namespace Morwick::Swipe

namespace Morwick::Oruno {

/// A shoot-out of five pairs of kicks, the user first in each pair, the computer from the same spot.
class SimpleMatchLogic : public Engine::Component {
public:
    Label textCountGoalMe, textCountGoalAI, textLevelShootAI, textCountTurn, textResult;
    Engine::Ref<Engine::GameObject> panelResult;
    /// Told when the shoot-out starts (true) and stops (false), to show its score.
    std::function<void(bool)> onRunning;
    float turnDelay = 2.0f;  ///< s of game time between a verdict and the next kick, and before the computer's.
    float _curveLevels[4] = {0.0f, 0.4f, 0.8f, 1.0f};
    float _difficultyShootLevels[4] = {0.0f, 0.4f, 0.8f, 1.0f};

    void OnEnable() override;
    void OnDisable() override;

    void OnChange_ShootAILevel(float val);
    void OnClick_RestartGame();
    const Shootout& Count() const { return shootout_; }

private:
    void NextTurn();
    void Reset();
    void DoShootAI();
    void EventShootFinish(bool isGoal, Area area);
    void Finalize();
    void ShowScores();

    Shootout shootout_;
    float _curveLevel = 0.0f, _difficultyShootLevel = 0.0f;
    Engine::Connection finish_ = 0;
};

}  // namespace Morwick::Oruno

namespace Morwick::Swipe {

/// The mode's scene buttons and their ads: the banner shows when the scene is built, and the way out
/// starts the interstitial's count-down. Without an ad manager the ads are skipped.
class LoadScene : public Engine::Component {
public:
    void Awake() override;
    /// Replaces the current scene with the named one; an unknown name does nothing.
    void LoadSceneName(const std::string& sceneName);
    void ShowInterAd();
};

/// Enables one driver of the scene and disables the others.
void RunOnlyDriver(Engine::GameObject& drivers, Engine::Component* chosen);

}  // namespace Morwick::Swipe
