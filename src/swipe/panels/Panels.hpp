#pragma once
// The four tuning panels of the drawer: the shot's speed, spot and after-touch limit; the computer
// shooter's side, curve, difficulty and shoot button; the keeper's level and dive prediction; the user
// keeper's move buttons, be-goalkeeper switch and fly distance. Every On/on handler is bound to a control;
// the panels follow the mode's events to keep their sliders in step. Sliders run from 0 to 1.
#include <functional>
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Signal.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/flow/Drivers.hpp"
#include "swipe/keeper/KeeperLevels.hpp"

namespace Morwick::Swipe {

/// Moves a slider's handle without calling its handler back.
using SliderView = std::function<void(float)>;

/// "00.00": at least two digits before the point and exactly two after.
std::string FormatTwoTwo(float value);
/// "0.0000".
std::string FormatFour(float value);

/// Slider values to settings, as the panels map them.
namespace PanelMaps {
float SpeedZ(float slider, float speedMin, float speedMax);
/// The spot's z: -16.5 at the very start, then whole metres from -16 to -30.
float BallZ(float slider, float distanceMinZ, float distanceMaxZ);
float BallX(float slider, float distanceMinX, float distanceMaxX);
float ControlLimit(float slider);
int KeeperLevel(float slider);
float PredictFactor(float slider);
float FlyDistance(float slider);
}  // namespace PanelMaps

class ShootDebug : public Engine::Component {
public:
    SliderView sliderVelocityZ, sliderBallZ, sliderBallX, sliderBallControlLimit;
    Label labelSpeedZ, labelBallZ, labelBallX, labelBallControlLimit;

    void Start() override;
    void OnDestroy() override;
    void OnChange_SlideSpeedZ(float val);
    void OnChange_SliderBallZ(float val);
    void OnChange_SliderBallX(float val);
    void OnChange_SliderBallControlLimit(float val);

private:
    Engine::Connection speed_ = 0, limit_ = 0, contact_ = 0;
};

class ShootAIDebug : public Engine::Component {
public:
    SliderView sliderCurveRange;
    Label labelCurve, labelYMiddle, labelYEnd;

    void Start() override;
    void OnDestroy() override;
    void onValueChanged_PopupShootDirection(int val);
    void onChange_CurveLevel(float val);
    void onChange_Difficulty(float val);
    void onChange_TestForceGKAI(bool val);
    void onChange_yMiddle(float val);
    void onChange_yEnd(float val);
    void OnClick_Shoot();

private:
    Engine::Connection curve_ = 0;
};

class GKDebug : public Engine::Component {
public:
    SliderView sliderLevelGK, sliderPredictFactor;
    Label labelLevelGK, labelPredictFactor;

    void Start() override;
    void OnDestroy() override;
    void onValueChanged_LevelGK(float val);
    void onValueChange_PredictFactor(float val);

private:
    Engine::Connection level_ = 0;
};

class GKHorizontalFlyDebug : public Engine::Component {
public:
    static inline Engine::Ref<GKHorizontalFlyDebug> share;
    SliderView sliderGKDeltaDistance;
    Label labelGKDeltaDistance;
    Engine::Ref<Engine::GameObject> buttonGKLeft, buttonGKRight, buttonShoot;

    void Awake() override { share = this; }
    void Start() override;
    void OnDestroy() override;
    void OnToggle_BeGoalKeeper(bool val);
    void onValueChange_GKDeltaDistance(float val);
    void OnClick_GKMoveLeft();
    void OnClick_GKMoveRight();

private:
    void OnChangeIsAIControl(bool computer);
    Engine::Connection fly_ = 0, control_ = 0;
};

}  // namespace Morwick::Swipe
