#pragma once
// The four tuning panels of the drawer: the shot's speed, spot and after-touch limit; the computer
// shooter's side, curve, difficulty and shoot button; the keeper's level and dive prediction; the user
// keeper's move buttons, be-goalkeeper switch and fly distance. Every On/on handler is bound to a control;
// the panels follow the mode's events to keep their sliders in step. Sliders run from 0 to 1.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Signal.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/flow/Drivers.hpp"
#include "swipe/keeper/KeeperLevels.hpp"

namespace Morwick::Swipe {

/// Moves a slider's handle without calling its handler back.
using SliderView = std::function<void(float)>;

/// A number written after a pattern of zeros: as many digits before the point as the pattern has there at
/// least, and exactly as many after. "00.00" writes 5 as "05.00" and -5 as "-05.00"; "0.0000" writes 1.5
/// as "1.5000".
std::string FormatNumber(float value, std::string_view pattern);
/// A number in its shortest ordinary form: 2.8 as "2.8", 0.145 as "0.145".
std::string PlainNumber(float value);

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
    SliderView _sliderVelocityZ, _sliderBallZ, _sliderBallX, _sliderBallControlLimit;
    Label _labelSpeedZ, _labelBallZ, _labelBallX, _labelBallControlLimit;

    void Start() override;
    void OnDestroy() override;
    void OnChangeSpeedZ(float val);
    /// A new spot is not shown: the sliders keep the spot the tester chose.
    void OnChangeBallZ(float val);
    void OnChangeBallX(float val);
    void OnChangeBallControlLimit(float val);
    void OnChange_SlideSpeedZ(float val);
    void OnChange_SliderBallZ(float val);
    void OnChange_SliderBallX(float val);
    void OnChange_SliderBallControlLimit(float val);

private:
    Engine::Connection speed_ = 0, ballZ_ = 0, ballX_ = 0, limit_ = 0, contact_ = 0;
};

class ShootAIDebug : public Engine::Component {
public:
    SliderView _sliderCurveRange;
    Label _labelCurve, _labelYMiddle, _labelYEnd;

    void Start() override;
    void OnDestroy() override;
    void onChange_CurveRange(float val);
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
    SliderView _sliderLevelGK, _sliderPredictFactor;
    Label _labelLevelGK, _labelPredictFactor;

    void Start() override;
    void OnDestroy() override;
    void OnChangeGKLevel(LevelGK levelData, int level);
    void onValueChanged_LevelGK(float val);
    void onValueChange_PredictFactor(float val);

private:
    Engine::Connection level_ = 0;
};

class GKHorizontalFlyDebug : public Engine::Component {
public:
    static inline Engine::Ref<GKHorizontalFlyDebug> share;
    SliderView _sliderGKDeltaDistance;
    Label _labelGKDeltaDistance;
    Engine::Ref<Engine::GameObject> _buttonGKLeft, _buttonGKRight, _buttonShoot;

    void Awake() override { share = this; }
    void Start() override;
    void OnDestroy() override;
    void OnToggle_BeGoalKeeper(bool val);
    void onValueChange_GKDeltaDistance(float val);
    void OnClick_GKMoveLeft();
    void OnClick_GKMoveRight();

private:
    /// The distance already divided by 4.
    void OnChangeFlyDistance(float val);
    void OnChangeIsAIControl(bool computer);
    Engine::Connection fly_ = 0, control_ = 0;
};

}  // namespace Morwick::Swipe
