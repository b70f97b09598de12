/*
 * Ties sliders, labels and buttons to the live shot, shooter and keeper. Control handlers turn a
 * slider value into a setting through PanelMaps, write it to the shared component and show the
 * result; event handlers go the other way, turning a setting back into a slider position. Moving a
 * handle from code does not call its handler, so the two directions cannot chase each other.
 * Handlers that need a shared component do nothing while it is absent. Subscriptions made in or
 * after Start are dropped in OnDestroy.
 */
#include "swipe/panels/Panels.hpp"

#include <cmath>
#include <cstdio>

#include "engine/physics/Collision.hpp"
#include "engine/scene/GameObject.hpp"
#include "swipe/ai/ShootAI.hpp"
#include "swipe/keeper/GoalKeeper.hpp"
#include "swipe/keeper/GoalKeeperHorizontalFly.hpp"
#include "swipe/keeper/GoalKeeperLevel.hpp"
#include "swipe/sound/SoundManager.hpp"

namespace Morwick::Swipe {

namespace Math = Engine::Math;

// The lengths on either side of the point in the pattern set the padding and the decimals: "00.00"
// gives 2 and 2, hence a width of 5 with the point counted. A pattern without a point rounds to a
// whole number.
std::string FormatNumber(float value, std::string_view pattern) {
    const size_t point = pattern.find('.');
    const int before = static_cast<int>(point == std::string_view::npos ? pattern.size() : point);
    const int after = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    // The sign comes before the padded digits, so -5 reads "-05.00" as 5 reads "05.00".
    const int width = before + (after > 0 ? after + 1 : 0);
    char text[48];
    std::snprintf(text, sizeof text, "%s%0*.*f", value < 0.0f ? "-" : "", width, after,
                  std::abs(static_cast<double>(value)));
    return text;
}

std::string PlainNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

namespace PanelMaps {
float SpeedZ(float slider, float speedMin, float speedMax) {
    return speedMin + Math::Clamp01(slider) * (speedMax - speedMin);
}
float BallZ(float slider, float distanceMinZ, float distanceMaxZ) {
    if (slider == 0.0f) return -16.5f;
    // Truncated before the sign is turned, so with limits 16 and 30 a slider at 0.5 gives -23, and
    // one at 0.53 (23.42) gives -23 too.
    return -std::trunc(distanceMinZ + Math::Clamp01(slider) * (distanceMaxZ - distanceMinZ));
}
float BallX(float slider, float distanceMinX, float distanceMaxX) {
    // Truncation goes toward zero, so -1.7 becomes -1 and 1.7 becomes 1.
    return std::trunc(distanceMinX + Math::Clamp01(slider) * (distanceMaxX - distanceMinX));
}
float ControlLimit(float slider) { return std::trunc(Math::Clamp01(slider) * 10.0f); }
int KeeperLevel(float slider) {
    // The fraction is cut, so 0.5 gives 6.5 and thus level 6; the user's level 13 needs the slider
    // at its very end.
    return static_cast<int>(Math::Clamp01(slider) * static_cast<float>(KeeperLevels::MaxLevel()));
}
// Whole steps from 1 to 20: a slider at 0.5 gives 9 + 1 = 10. The lowest value, 1, leaves
// DiveStart's result unscaled.
float PredictFactor(float slider) { return std::trunc(Math::Clamp01(slider) * 19.0f) + 1.0f; }
float FlyDistance(float slider) { return Math::Clamp01(slider) * 4.0f; }
}  // namespace PanelMaps

namespace {
void Show(const Label& label, const std::string& text) {
    if (label) label(text);
}
// An unbound slider is skipped, because calling an empty std::function throws.
void Move(const SliderView& slider, float value) {
    if (slider) slider(value);
}
}  // namespace

void ShootDebug::Start() {
    speed_ = ShootEvents::EventChangeSpeedZ.Connect(this, [this](float v) { OnChangeSpeedZ(v); });
    ballZ_ = ShootEvents::EventChangeBallZ.Connect(this, [this](float v) { OnChangeBallZ(v); });
    ballX_ = ShootEvents::EventChangeBallX.Connect(this, [this](float v) { OnChangeBallX(v); });
    limit_ = ShootEvents::EventChangeBallLimit.Connect(this, [this](float v) { OnChangeBallControlLimit(v); });
    // This handler touches nothing of the panel; it picks a sound by the tag of whatever the ball
    // met, and other tags stay silent.
    contact_ = ShootEvents::EventBallContact.Connect(this, [](const Engine::Collision& collision) {
        if (!SoundManager::share) return;
        const Engine::GameObject& other = collision.Other();
        if (other.CompareTag("Wall")) SoundManager::share->playSoundSFX(SOUND_NAME::Ball_Hit_Player_Wall);
        if (other.CompareTag("Net")) SoundManager::share->playSoundSFX(SOUND_NAME::Ball_Hit_Net);
    });
    // Only the handles go to the middle; the ball itself is not moved.
    Move(_sliderBallZ, 0.5f);
    Move(_sliderBallX, 0.5f);
}

void ShootDebug::OnDestroy() {
    // The lambdas that capture this would otherwise run on a destroyed panel.
    ShootEvents::EventChangeSpeedZ.Disconnect(speed_);
    ShootEvents::EventChangeBallZ.Disconnect(ballZ_);
    ShootEvents::EventChangeBallX.Disconnect(ballX_);
    ShootEvents::EventChangeBallLimit.Disconnect(limit_);
    ShootEvents::EventBallContact.Disconnect(contact_);
}

void ShootDebug::OnChangeSpeedZ(float val) {
    if (!Shoot::share) return;
    // The inverse of PanelMaps::SpeedZ. The label reads the speed back from the shot instead of
    // using val.
    Move(_sliderVelocityZ, (val - Shoot::share->_speedMin) / (Shoot::share->_speedMax - Shoot::share->_speedMin));
    Show(_labelSpeedZ, FormatNumber(Shoot::share->ZVelocity(), "00.00") + "m");
}

void ShootDebug::OnChangeBallZ(float) {}
void ShootDebug::OnChangeBallX(float) {}

void ShootDebug::OnChangeBallControlLimit(float val) {
    // The inverse of PanelMaps::ControlLimit, whose values run from 0 to 10.
    Move(_sliderBallControlLimit, val / 10.0f);
    if (Shoot::share) Show(_labelBallControlLimit, std::to_string(static_cast<int>(Shoot::share->_ballControlLimit)));
}

void ShootDebug::OnChange_SlideSpeedZ(float val) {
    if (!Shoot::share) return;
    Shoot& shoot = *Shoot::share;
    shoot.SetZVelocity(PanelMaps::SpeedZ(val, shoot._speedMin, shoot._speedMax));
    Show(_labelSpeedZ, FormatNumber(shoot.ZVelocity(), "00.00") + "m");
}

void ShootDebug::OnChange_SliderBallZ(float val) {
    if (!Shoot::share) return;
    const float z = PanelMaps::BallZ(val, Shoot::share->_distanceMinZ, Shoot::share->_distanceMaxZ);
    Shoot::share->SetBallPositionZ(z);
    // The spot's z is negative, so the sign is turned to show a distance: -16.5 reads "16.50m".
    Show(_labelBallZ, FormatNumber(-z, "00.00") + "m");
}

void ShootDebug::OnChange_SliderBallX(float val) {
    if (!Shoot::share) return;
    const float x = PanelMaps::BallX(val, Shoot::share->_distanceMinX, Shoot::share->_distanceMaxX);
    Shoot::share->SetBallPositionX(x);
    Show(_labelBallX, FormatNumber(x, "00.00") + "m");
}

void ShootDebug::OnChange_SliderBallControlLimit(float val) {
    if (!Shoot::share) return;
    Shoot::share->_ballControlLimit = PanelMaps::ControlLimit(val);
    Show(_labelBallControlLimit, std::to_string(static_cast<int>(Shoot::share->_ballControlLimit)));
}

void ShootAIDebug::Start() {
    curve_ = ShootAI::EventChangeCurveRange.Connect(this, [this](float v) { onChange_CurveRange(v); });
}

void ShootAIDebug::onChange_CurveRange(float val) {
    if (!ShootAI::shareAI || !_sliderCurveRange) return;
    const float span = ShootAI::shareAI->MaxRight() - ShootAI::shareAI->MaxLeft();
    // Places the curve between the shooter's two limits; when they coincide the handle rests in
    // the middle, which avoids a division by zero.
    Move(_sliderCurveRange, span != 0.0f ? (val - ShootAI::shareAI->MaxLeft()) / span : 0.5f);
    Show(_labelCurve, FormatNumber(val, "0.0000"));
}

void ShootAIDebug::OnDestroy() { ShootAI::EventChangeCurveRange.Disconnect(curve_); }

void ShootAIDebug::onValueChanged_PopupShootDirection(int val) {
    if (!ShootAI::shareAI) return;
    // Any index other than 0 and 1 means both sides.
    ShootAI::shareAI->_shootDirection = val == 0 ? Direction::Left : val == 1 ? Direction::Right : Direction::Both;
}

void ShootAIDebug::onChange_CurveLevel(float val) {
    if (ShootAI::shareAI) ShootAI::shareAI->_curveLevel = val;
}

void ShootAIDebug::onChange_Difficulty(float val) {
    if (ShootAI::shareAI) ShootAI::shareAI->_difficulty = val;
}

void ShootAIDebug::onChange_TestForceGKAI(bool val) {
    if (ShootAI::shareAI) ShootAI::shareAI->willBeShootByUser = val;
}

void ShootAIDebug::onChange_yMiddle(float val) {
    if (!ShootAI::shareAI) return;
    // Maps the slider onto 0.145 to 4.3; the middle gives 2.2225.
    ShootAI::shareAI->yMiddle = 0.145f + Math::Clamp01(val) * 4.155f;
    Show(_labelYMiddle, PlainNumber(ShootAI::shareAI->yMiddle));
}

void ShootAIDebug::onChange_yEnd(float val) {
    if (!ShootAI::shareAI) return;
    // The same floor as yMiddle but a lower top: 0.145 to 3.5, with 1.8225 in the middle.
    ShootAI::shareAI->yEnd = 0.145f + Math::Clamp01(val) * 3.355f;
    Show(_labelYEnd, PlainNumber(ShootAI::shareAI->yEnd));
}

void ShootAIDebug::OnClick_Shoot() {
    if (ShootAI::shareAI) ShootAI::shareAI->shoot();
}

void GKDebug::Start() {
    // The panel comes in as a parameter and not a capture: a coroutine keeps its own copy of
    // parameters, while captures would die with the temporary lambda.
    StartRoutine([](Engine::Ref<GKDebug> self) -> Engine::Task<> {
        co_await Engine::EndOfFrame();
        // The panel may have been destroyed during the wait.
        if (!self) co_return;
        GKDebug* panel = self.Get();
        panel->level_ = KeeperEvents::EventChangeLevel.Connect(
            panel, [panel](LevelGK levelData, int level) { panel->OnChangeGKLevel(levelData, level); });
        // The level may have been set before the panel listened.
        if (GoalKeeperLevel::share) panel->OnChangeGKLevel({}, GoalKeeperLevel::share->Level());
    }(this));
}

void GKDebug::OnChangeGKLevel(LevelGK, int level) {
    Move(_sliderLevelGK, static_cast<float>(level) / static_cast<float>(KeeperLevels::MaxLevel()));
    Show(_labelLevelGK, std::to_string(level));
}

void GKDebug::OnDestroy() { KeeperEvents::EventChangeLevel.Disconnect(level_); }

void GKDebug::onValueChanged_LevelGK(float val) {
    if (!GoalKeeperLevel::share) return;
    const int level = PanelMaps::KeeperLevel(val);
    // The level event raised here comes back to OnChangeGKLevel, which snaps the handle to the
    // level's own place: 0.5 gives level 6 and the handle goes to 6/13, about 0.46.
    GoalKeeperLevel::share->setLevel(level);
    Show(_labelLevelGK, std::to_string(level));
}

void GKDebug::onValueChange_PredictFactor(float val) {
    if (!GoalKeeper::share) return;
    GoalKeeper::share->_predictFactor = PanelMaps::PredictFactor(val);
    Show(_labelPredictFactor, std::to_string(static_cast<int>(GoalKeeper::share->_predictFactor)));
}

void GKHorizontalFlyDebug::Start() {
    fly_ = KeeperEvents::EventChangeFlyDistance.Connect(this, [this](float v) { OnChangeFlyDistance(v); });
    control_ =
        KeeperEvents::EventChangeIsAIControl.Connect(this, [this](bool computer) { OnChangeIsAIControl(computer); });
}

// The value arrives as a share of 4 m and fits the slider as it is; the label is left alone.
void GKHorizontalFlyDebug::OnChangeFlyDistance(float val) { Move(_sliderGKDeltaDistance, val); }

void GKHorizontalFlyDebug::OnDestroy() {
    KeeperEvents::EventChangeFlyDistance.Disconnect(fly_);
    KeeperEvents::EventChangeIsAIControl.Disconnect(control_);
}

// The move buttons are for a user in goal, and the shoot button is for when the computer keeps.
void GKHorizontalFlyDebug::OnChangeIsAIControl(bool computer) {
    if (_buttonGKLeft) _buttonGKLeft->SetActive(!computer);
    if (_buttonGKRight) _buttonGKRight->SetActive(!computer);
    if (_buttonShoot) _buttonShoot->SetActive(computer);
}

void GKHorizontalFlyDebug::OnToggle_BeGoalKeeper(bool val) {
    // The switch says "user" where the keeper's flag says "computer", hence the negation.
    // SetIsAIControl then decides by the scene, so this reapplies that rule.
    if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->SetIsAIControl(!val);
}

void GKHorizontalFlyDebug::onValueChange_GKDeltaDistance(float val) {
    if (!GoalKeeperHorizontalFly::share) return;
    // SetDeltaDistance raises no event, unlike setFlyDistance, so the handle stays under the
    // user's finger. The value lasts until a level is next applied.
    GoalKeeperHorizontalFly::share->SetDeltaDistance(PanelMaps::FlyDistance(val));
    Show(_labelGKDeltaDistance, PlainNumber(GoalKeeperHorizontalFly::share->FlyDistance()));
}

void GKHorizontalFlyDebug::OnClick_GKMoveLeft() {
    // The walk goes on after this call until the keeper's Update sees the pointer released while
    // he stands.
    if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->MoveGKToLeft();
}

void GKHorizontalFlyDebug::OnClick_GKMoveRight() {
    if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->MoveGKToRight();
}

}  // namespace Morwick::Swipe
