/*
 * Builds the goalkeeper's behaviour list and handles his contact with the ball. Each frame he
 * moves, runs the base step and then notes whether he stands in the protected area, which the hold
 * handler reads later. Whether he is diving comes from the shield behaviour and affects both the
 * strength of a touch and the animations. His hand weight rises on a secured hold and returns to
 * zero on release.
 */
#include "match/players/roles/GK.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "match/ball/Ball.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/graphics/MatchGraphics.hpp"
#include "match/players/behaviours/BehaviourRules.hpp"
#include "match/players/behaviours/BehaviourSlot.hpp"
#include "match/players/behaviours/GoalkeeperBehaviours.hpp"
#include "match/players/controller/PlayerAnimator.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::MatchEngine::Players {

using namespace Behaviours;

GK::GK(GameTeam* gameTeam, MatchEngine::MatchPlayer matchPlayer, std::shared_ptr<Engine::Material> kitMaterial)
    : PlayerBase(gameTeam, std::move(matchPlayer), std::move(kitMaterial)),
      ballHeightToImpactCurve({{0, 2}, {0.5f, 10}, {1, 25}, {1.5f, 60}, {2, 120}}) {
    auto shield = std::make_unique<GKShieldBehaviour>();
    // Taken before ownership moves into `own_`; moving a `unique_ptr` leaves the object where it
    // is, so this pointer stays valid.
    shield_ = shield.get();
    own_.push_back(std::make_unique<GKGoalKick>());
    own_.push_back(std::make_unique<GKBallHoldStay>());
    own_.push_back(std::make_unique<GKGoToPenaltyPoint>());
    own_.push_back(std::make_unique<GKDegage>());
    own_.push_back(MakeBehaviour(RunSlot{0.0f, RunningForwardCurve::Wingman, BewareMod::Normal, false, 0.8f, 0.65f,
                                         PlayerController::MovementType::BestHeCanDo}));
    own_.push_back(std::make_unique<GKSendAway>());
    own_.push_back(MakeBehaviour(PlainSlot{"BallChasingWithoutCondition"}));
    own_.push_back(MakeBehaviour(PlainSlot{"TryToTackleBehaviour"}));
    own_.push_back(std::move(shield));
    // Filled last, as a behaviour added to `own_` after this loop would be missing from the view.
    for (const auto& b : own_) view_.push_back(b.get());
}

GK::~GK() = default;

bool GK::IsDiving() const { return shield_ && shield_->IsOnJump; }

void GK::Behave(bool inputControlled, float frameTime, float deltaTime, int fieldEndX, int fieldEndY,
                Enums::MatchStatus matchStatus, Tactics::TeamBehaviour tactics, float offsideLine, Ball& ball,
                GoalNet* goalNet, GoalNet* targetGoalNet, std::span<PlayerBase* const> teammates,
                std::span<PlayerBase* const> opponents) {
    // Set first, so that a touch reported during this step is timed by the current frame.
    lastTime = frameTime;
    ProcessMovement(frameTime, deltaTime);
    PlayerBase::Behave(inputControlled, frameTime, deltaTime, fieldEndX, fieldEndY, matchStatus, tactics, offsideLine,
                       ball, goalNet, targetGoalNet, teammates, opponents);
    // Without a goal net, the area and `canWeSecureTheBall` keep their last values.
    if (!goalNet) return;
    secureAreaRect = Rules::ProtectedArea(goalNet->Position(), goalNet->Direction().x);
    canWeSecureTheBall = secureAreaRect.Contains(Position());
}

Engine::Vector3 GK::GetFieldPosition(bool, Tactics::TeamBehaviour, int, int, Engine::Vector3, PlayerBase*, float,
                                     GoalNet& goalNet, GoalNet&) {
    return goalNet.Position() + goalNet.Direction();
}

bool GK::OnBallTouch(float touchHeight, float impulse, Ball& ball) {
    // A refused touch does not move the gate, so constant contact cannot keep it shut.
    if (lastTime < nextBallTouch) return false;
    nextBallTouch = lastTime + NEXT_BALL_TOUCH_OFFSET;
    // Cubing weakens soft touches and boosts hard ones: 0.5 becomes 0.125, while 2 becomes 8.
    float hard = impulse * impulse * impulse;
    if (IsDiving()) hard += ballHeightToImpactCurve.Evaluate(touchHeight) * BALL_HEIGHT_TO_IMPACT_MOD;
    if (PlayerBase::OnBallTouch(touchHeight, hard, ball)) return true;
    // The base did not take the touch; a miss is played just for a high enough ball, and not
    // during a dive.
    if (!IsDiving() && touchHeight >= MIN_Y_FOR_REACT_BALL_MISS && PlayerController)
        PlayerController->Animator().SetTrigger(PlayerController::PlayerAnimatorVariable::GKMiss);
    return false;
}

void GK::OnBallHold() {
    PlayerBase::OnBallHold();
    const Ball* ball = Ball::Current();
    const PlayerBase* last = ball ? ball->LastHolder.Get() : nullptr;
    Engine::Log::Debug("Ball hold {}", canWeSecureTheBall);
    Engine::Log::Debug("Last holder {}", last ? last->MatchPlayer.Number : -1);
    // A ball last held by another player of his team, or one held outside the area, gives no
    // protection. With no last holder, the area alone decides.
    if ((last && last != this && last->Team == Team) || !canWeSecureTheBall) return;
    IsGKUntouchable = true;
    // A goal-kick holder stays untouchable, but gets no hand weight and no save clip.
    if (IsGoalKickHolder) return;
    SetHandWeight(1.0f);
    // His own ball, dropped for a drop-kick, is no save: the save clip would cut the kick short.
    if (last == this) return;
    if (ball && ball->Position().y < MAX_BALL_HEIGHT_FOR_LOW_SAVE && !IsDiving() && PlayerController)
        PlayerController->Animator().SetTrigger(PlayerController::PlayerAnimatorVariable::GKBallSave_Low);
}

void GK::OnBallRelease() {
    PlayerBase::OnBallRelease();
    SetHandWeight(0.0f);
    Engine::Log::Debug("Ball released.");
}

void GK::SetHandWeight(float weight) {
    if (!PlayerController) return;
    if (auto* ik = PlayerController->Animator().GKIKController()) ik->LerpTo(weight);
}

}  // namespace Morwick::MatchEngine::Players
