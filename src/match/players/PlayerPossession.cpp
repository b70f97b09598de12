// The player's dealings with the ball and with opponents: taking and losing it, the first touch, kick
// orders and their release at the clip's ball-hit moment, shoulder duels and sliding tackles.
#include <algorithm>
#include <cmath>

#include "core/events/EventManager.hpp"
#include "core/utilities/EnumNames.hpp"
#include "engine/log/Log.hpp"
#include "engine/math/Random.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/task/Waits.hpp"
#include "engine/ui/Slider.hpp"
#include "match/ball/Ball.hpp"
#include "match/events/PlayerEvents.hpp"
#include "match/graphics/EventRenderers.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/players/controller/PlayerAnimator.hpp"
#include "match/settings/EngineOptions_BallHitAnimations.hpp"
#include "match/settings/EngineSettings.hpp"
#include "match/settings/Tags.hpp"
#include "match/tactics/TeamTactics.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::MatchEngine::Players {

using Engine::Vector3;
using Morwick::Events::EventManager;
using Variable = PlayerController::PlayerAnimatorVariable;

namespace {

// Without a ball the status reads as Playing, so callers that test it carry on and must check the
// ball themselves.
Enums::MatchStatus CurrentStatus() {
    const Ball* ball = Ball::Current();
    return ball ? ball->Status() : Enums::MatchStatus::Playing;
}

/// Pending waits of a match end with it: they belong to the match when there is one, else to the ball.
Engine::Ref<Engine::Object> MatchOwner() {
    Ball* ball = Ball::Current();
    if (!ball) return {};
    // The cast gives null both when the ball has no match and when the match is not an engine
    // object; the ball then owns the wait. With no ball at all the returned owner is empty.
    if (auto* match = dynamic_cast<Engine::Object*>(ball->Match())) return Engine::Ref<Engine::Object>(match);
    return Engine::Ref<Engine::Object>(ball);
}

using ControllerRef = Engine::Ref<PlayerBase::Controller>;

void SetPhysics(const ControllerRef& controller, bool enabled) {
    // The body can be destroyed while a wait is running, so the reference is tested at the moment
    // of the switch.
    if (controller) controller->SetPhysicsEnabled(enabled);
}

// The flag picks the clock: unscaled time for tackle recoveries, game time for a hold that begins
// while the game is paused. The controller is taken by value so that the reference lives in the
// task across the wait.
Engine::Task<> PhysicsBackAfter(ControllerRef controller, float seconds, bool unscaled) {
    if (unscaled) {
        co_await Engine::UnscaledTime(seconds);
    } else {
        co_await Engine::GameTime(seconds);
    }
    SetPhysics(controller, true);
}

Engine::Task<> PhysicsBackAfterRealTime(ControllerRef controller, int milliseconds) {
    co_await Engine::RealTime(Engine::Milliseconds(milliseconds));
    SetPhysics(controller, true);
}

template <class Event, class... Args>
void Raise(Args&&... args) {
    EventManager::Trigger<Event>(Morwick::Events::MakeRecord<Event>(std::forward<Args>(args)...));
}

}  // namespace

void PlayerBase::OnBallHold() {
    IsHoldingBall = true;
    // This stamp is handed to the controller's HitBall with each later kick of this possession.
    ballHoldTime = static_cast<float>(Engine::Time::GameTime());
    if (HitSlider) {
        // The bar must be active before the fill starts, because a fill ends as soon as it finds
        // its bar hidden.
        HitSlider->SetActive(true);
        StartHitSliderAnimation();
    }
    ResetBehaviours();
}

void PlayerBase::OnBallRelease() {
    IsHoldingBall = false;
    if (HitSlider) {
        StopHitSliderAnimation();
        HitSlider->SetActive(false);
    }
}

float PlayerBase::HitSliderValue() const {
    const Engine::Slider* slider = HitSlider ? HitSlider->GetComponentInChildren<Engine::Slider>(true) : nullptr;
    return slider ? slider->Value() : 0.0f;
}

void PlayerBase::SetHitSliderValue(float value) {
    if (Engine::Slider* slider = HitSlider ? HitSlider->GetComponentInChildren<Engine::Slider>(true) : nullptr)
        slider->SetValue(value, false);
}

void PlayerBase::StartHitSliderAnimation() {
    // Stopping first bumps fillGeneration, which ends a running stoppable fill. The new fill
    // carries the bumped number: the first start passes 1, so it is not mistaken for the
    // unstoppable 0.
    StopHitSliderAnimation();
    StartFill(fillGeneration);
}

void PlayerBase::StopHitSliderAnimation() {
    // A running fill compares its number with this counter after its next frame wait and quits
    // without touching the bar, so the zero written below stays.
    ++fillGeneration;
    SetHitSliderValue(0.0f);
    isFilling = false;
}

void PlayerBase::StartFill(int generation) {
    if (!HitSlider) return;
    // The bar's object is given as the task's owner, while the player travels as a reference that
    // the fill checks again each frame.
    Engine::Tasks::Start(FillHitSlider(Engine::Ref<PlayerBase>(this), generation),
                         Engine::Ref<Engine::Object>(HitSlider.Get()));
}

void PlayerBase::ShowHitSliderForKick() {
    if (!HitSlider) return;
    HitSlider->SetActive(true);
    SetHitSliderValue(0.0f);
    // Generation 0 is exempt from the counter, so StopHitSliderAnimation does not end this fill;
    // it runs until the bar is full, hidden or gone, or the player is dead.
    StartFill(0);
}

Engine::Task<> PlayerBase::FillHitSlider(Engine::Ref<PlayerBase> self, int generation) {
    // A dead player counts as stopped. This test has to run before the hidden one, which
    // dereferences the player.
    const auto stopped = [&] { return !self || (generation != 0 && self->fillGeneration != generation); };
    const auto hidden = [&] { return !self->HitSlider || !self->HitSlider->ActiveSelf(); };
    self->isFilling = true;
    float elapsed = 0.0f;
    while (true) {
        co_await Engine::NextFrame();
        if (stopped()) co_return;  // A stop has emptied the bar and marked it idle already.
        if (hidden()) break;
        elapsed += Engine::Time::DeltaTime();
        // The floor keeps the division below valid when fillDuration is zero or negative; such a
        // bar fills on the first frame in which time advances enough.
        const float duration = std::max(self->fillDuration, 1e-4f);
        if (elapsed >= duration) {
            self->SetHitSliderValue(self->maxFillValue);
            break;
        }
        const float t = elapsed / duration;
        // Smoothstep easing, slow at both ends. With a duration of 2.5 s, 0.625 s elapsed gives t
        // = 0.25 and s = 0.0625 * 2.5 = 0.156, so a 0 to 1 bar shows about 16%, and exactly half
        // at t = 0.5.
        const float s = std::clamp(t * t * (3.0f - 2.0f * t), 0.0f, 1.0f);
        self->SetHitSliderValue(self->minFillValue + s * (self->maxFillValue - self->minFillValue));
    }
    self->isFilling = false;
}

bool PlayerBase::OnBallTouch(float touchHeight, float impulse, Ball& /*ball*/) {
    if (!IsHoldingBall) {
        Engine::Log::Debug("Ball control: impulse:{0}, height:{1}", impulse, touchHeight);
        const auto& settings = *EngineSettings::Current();
        // Beyond the configured maximum a faster ball gets no harder to control, and the curve is
        // not evaluated past that speed.
        const float capped = std::min(impulse, settings.BallControlMaxBallImpulse);
        const float difficulty = settings.BallControlHeightMultiplierCurve.Evaluate(touchHeight) *
                                 settings.BallControlDifficultyCurveByImpactPulseCurve.Evaluate(capped);
        // The roll lies between half the difficulty and all of it. At difficulty 120 it falls in
        // 60 to 120, so a ball control of 75 succeeds only in the lowest quarter of that span, one
        // below 60 fails, and one above 120 succeeds.
        const float roll = Engine::Random::Gameplay().Range(difficulty * 0.5f, difficulty);
        if (roll < static_cast<float>(MatchPlayer.ActualBallControl)) return true;
    }
    DisablePlayerForAWhile(BALL_CONTROL_FAIL_DISABLING_TIME);
    return false;
}

float PlayerBase::SpecialKickBlockTime(float blockSeconds, int agility) {
    // A block of 1 s lasts 1.25 s at agility 80 and 0.8 s at agility 125. The floor of 1 avoids
    // dividing by zero and limits the hold to a hundred times the setting.
    return blockSeconds / (static_cast<float>(std::max(agility, 1)) / 100.0f);
}

int PlayerBase::DisableMilliseconds(float seconds, float timeScale) {
    // Written as a negated comparison so that a NaN scale also returns 0. For a positive scale,
    // 1.5 s of game time at scale 2 becomes 750 real milliseconds.
    if (!(timeScale > 0.0f)) return 0;
    return Engine::Math::RoundToInt(seconds * 1000.0f / timeScale);
}

void PlayerBase::DisablePlayerForAWhile(float seconds) {
    if (!PlayerController) return;
    // The scale is sampled once, so a change of game speed during the hold does not alter a wait
    // already converted to real time.
    const float scale = Engine::Time::TimeScale();
    const int milliseconds = DisableMilliseconds(seconds, scale);
    Engine::Log::Debug("disable for :{0}", milliseconds);
    PlayerController->SetPhysicsEnabled(false);
    // Paused: wait on game time, which resumes with the match, rather than dividing by zero.
    if (scale > 0.0f) {
        Engine::Tasks::Start(PhysicsBackAfterRealTime(PlayerController, milliseconds), MatchOwner());
    } else {
        Engine::Tasks::Start(PhysicsBackAfter(PlayerController, seconds, false), MatchOwner());
    }
}

bool PlayerBase::PlayBallHitAnimation(Vector3 velocity, Variable request, bool disableVolley) {
    if (!PlayerController) return false;
    // The request may not be the clip that plays: latestHitAnim goes in with the call and is read
    // afterwards to tell headers and volleys apart. BallHitEvent reads it again at the launch, so
    // it must keep its value until then.
    if (!PlayerController->HitBall(velocity, request, latestHitAnim, ballHoldTime, disableVolley)) return false;
    Engine::Log::Debug("Ball hit animation: {0}", ::Morwick::Utilities::ToString(latestHitAnim));
    const auto* settings = EngineOptions::EngineOptions_BallHitAnimations::Current();
    // Missing settings only cost the block time; the clip has started, so the caller must still
    // store its kick.
    if (!settings) return true;
    const int agility = MatchPlayer.ActualAgility;
    if (latestHitAnim == Variable::Header_R) {
        DisablePlayerForAWhile(SpecialKickBlockTime(settings->BlockForHeader, agility));
    } else if (latestHitAnim == Variable::Volley_R) {
        DisablePlayerForAWhile(SpecialKickBlockTime(settings->BlockForVolley, agility));
    } else if (latestHitAnim == Variable::GroundHeader_R) {
        DisablePlayerForAWhile(SpecialKickBlockTime(settings->BlockForGroundHeader, agility));
    }
    return true;
}

void PlayerBase::Pass(Vector3 targetPoint, float speedMod) {
    // The holding test comes first, so a player without the ball starts no clip. The kick is
    // stored only after the clip has been accepted, which leaves an earlier pending kick untouched
    // when a blocker refuses this one.
    if (!IsHoldingBall || !PlayBallHitAnimation(targetPoint - Position(), Variable::Pass_R, true)) return;
    ShowHitSliderForKick();
    Engine::Log::Debug("[PlayerBase] Pass to ({0}, {1}, {2})", targetPoint.x, targetPoint.y, targetPoint.z);
    targetBallHitVector = targetPoint;
    targetBallHitSpeed = speedMod;
    ballHitAnimationEvent = BallHitAnimationEvent::Pass;
}

void PlayerBase::Cross(Vector3 targetPoint) {
    // A keeper holding the ball under protection uses his own clip; once IsGKUntouchable is off he
    // kicks long like any other player.
    const Variable kick = IsGK() && IsGKUntouchable ? Variable::GKDegage_R : Variable::LongBall_R;
    if (!IsHoldingBall || !PlayBallHitAnimation(targetPoint - Position(), kick, true)) return;
    Engine::Log::Debug("[PlayerBase] LongBall (Cross)!");
    targetBallHitVector = targetPoint;
    ballHitAnimationEvent = BallHitAnimationEvent::LongBall;
}

void PlayerBase::Shoot(Vector3 targetVelocity) {
    // The vector is a launch velocity, not a point, so it goes to the animation as it is, without
    // subtracting the position. Unlike Pass and Cross, a shot does not disable volleys.
    if (!IsHoldingBall || !PlayBallHitAnimation(targetVelocity, Variable::Shoot_R, false)) return;
    ShowHitSliderForKick();
    targetBallHitVector = targetVelocity;
    ballHitAnimationEvent = BallHitAnimationEvent::Shoot;
    Engine::Log::Debug("[PlayerBase] Shoot!");
}

bool PlayerBase::PassToTarget(float deltaTime, Vector3 targetPosition) {
    // LookTo takes a direction, hence the subtraction. While the player is still turning this
    // returns false, and the caller has to call again on a later frame. True means he faced the
    // point, not that a kick clip started.
    const bool facing = LookTo(deltaTime, targetPosition - Position());
    if (facing) Pass(targetPosition, 1.0f);
    return facing;
}

float PlayerBase::SpeedModForPassing() const {
    const auto& settings = *EngineSettings::Current();
    // Top speed counts four times as much as acceleration: 60 acceleration and 80 top speed
    // evaluate the curve at 12 + 64 = 76.
    return settings.PassPowerReceiverSpeedCurve.Evaluate(0.2f * static_cast<float>(MatchPlayer.ActualAcceleration) +
                                                         0.8f * static_cast<float>(MatchPlayer.ActualTopSpeed));
}

void PlayerBase::BallHitEvent() {
    if (CurrentStatus() == Enums::MatchStatus::NotPlaying) return;
    Ball* ball = Ball::Current();
    // The clip may reach its hit moment after the ball has been lost; the stored kick is then
    // dropped at the end of the method instead of moving someone else's ball.
    if (ball && ball->HolderPlayer == this && ballHitAnimationEvent != BallHitAnimationEvent::None) {
        const BallHitAnimationEvent kick = ballHitAnimationEvent;
        // Clear first: the launch releases the ball, and nothing it calls may see the kick as pending.
        ballHitAnimationEvent = BallHitAnimationEvent::None;
        if (kick == BallHitAnimationEvent::Pass && IsThrowHolder) {
            const Vector3 from = Position();
            const Vector3 toTarget = targetBallHitVector - from;
            const float distance = Engine::Math::Magnitude(toTarget);
            // A throw aimed too far keeps its direction and is shortened: a target 20 m away is
            // scaled by 15 / 20 and lands on the 15 m limit. The test also guarantees a non-zero
            // divisor.
            if (distance > MAX_THROWIN_DISTANCE)
                targetBallHitVector = from + toTarget * (MAX_THROWIN_DISTANCE / distance);
        }
        const bool header = latestHitAnim == Variable::GroundHeader_R || latestHitAnim == Variable::Header_R;
        const auto* settings = EngineOptions::EngineOptions_BallHitAnimations::Current();
        // A header scales a shot's velocity; a header pass or long ball keeps its target point.
        if (header && kick == BallHitAnimationEvent::Shoot && settings)
            targetBallHitVector *= settings->Header_VelMulti;

        if (kick == BallHitAnimationEvent::Pass) {
            bool passAndRun = false;
            // The chance is rolled before the launch, with the ball progress of the moment of the
            // kick, and acted on after it. Throw-ins and players without a team or tactics do not
            // roll.
            if (!IsThrowHolder && Team && Team->Team.TeamTactics)
                passAndRun = Team->Team.TeamTactics->RollPassAndRunChance(Team->BallProgress());
            ball->Pass(targetBallHitVector, *this, targetBallHitSpeed, IsThrowHolder);
            if (passAndRun) ActivateBehaviour("PassAndRunBehaviour");
        } else if (kick == BallHitAnimationEvent::LongBall) {
            ball->Cross(targetBallHitVector, *this, IsThrowHolder);
        } else {
            ball->Shoot(targetBallHitVector, *this);
        }
        // The intended receiver is sent after the ball once it has left the foot. The target is
        // then cleared so that a later kick does not wake the same player.
        if (PlayerBase* receiver = PassingTarget.Get()) receiver->ActivateBehaviour("BallChasingWithoutCondition");
        PassingTarget.Reset();
        // The restart flags end with the kick. They are cleared only here because the distance
        // limit and the launch calls above still read IsThrowHolder.
        IsThrowHolder = false;
        IsGoalKickHolder = false;
        IsCornerHolder = false;
        IsGKUntouchable = false;
    }
    ballHitAnimationEvent = BallHitAnimationEvent::None;
}

void PlayerBase::Struggle() {
    // The pending kick goes first, so a hit event from the interrupted clip finds nothing to
    // launch.
    ballHitAnimationEvent = BallHitAnimationEvent::None;
    // Only a holder lets go. The loser of a shoulder duel can be the challenger, and his fall must
    // leave the ball with the other player.
    if (IsHoldingBall) {
        if (Ball* ball = Ball::Current()) ball->Release();
    }
    Raise<Events::PlayerDisbalancedEvent>(this);
    if (PlayerController) PlayerController->Animator().SetTrigger(Variable::Struggle);
    DisablePlayerForAWhile(STRUGGLE_TIME);
}

void PlayerBase::OnBodyCollision(const Engine::Collision& collision) {
    // Only the holder's side of a contact judges the duel, so one collision is not decided twice.
    // With physics off he is already down or sliding and cannot be challenged.
    if (!PlayerController || !PlayerController->IsPhysicsEnabled() || !IsHoldingBall) return;
    if (!Enums::HasFlag(CurrentStatus(), Enums::MatchStatus::Playing)) return;
    const Engine::GameObject& other = collision.Other();
    if (other.Layer() != Engine::Layers::Index(Tags::PLAYER_LAYER)) return;
    auto* otherController = other.GetComponentInParent<Controller>();
    PlayerBase* opponent = otherController ? otherController->BasePlayer() : nullptr;
    // Keepers take no part in duels on either side, and neither do team-mates.
    if (!opponent || opponent == this || IsGK() || opponent->IsGK() || opponent->Team == Team) return;

    const float allowance =
        0.1f * static_cast<float>(MatchPlayer.ActualBallKeeping) + static_cast<float>(MatchPlayer.ActualStrength);
    // The strength surplus over the allowance raises the lower end of the roll. A holder with ball
    // keeping 80 and strength 60 has an allowance of 68; against strength 90, m is 22 and a roll
    // in 22 to 50 exceeds 30 about 71% of the time. With no surplus the holder still loses about
    // 40%, and with more than 30 he always does.
    const float m = std::clamp(static_cast<float>(opponent->MatchPlayer.ActualStrength) - allowance, 0.0f, 50.0f);
    if (Engine::Random::Gameplay().Range(m, 50.0f) > 30.0f) {
        // Both events are raised before Struggle releases the ball.
        Raise<Events::PlayerWinTheBallEvent>(opponent);
        Raise<Events::PlayerLossTheBallEvent>(this);
        Struggle();
    } else {
        opponent->Struggle();
    }
}

void PlayerBase::Tackle(Ball& ball) {
    if (ball.HolderPlayer) DoTackle(ball);
}

void PlayerBase::DoTackle(Ball& ball) {
    PlayerBase* holder = ball.HolderPlayer.Get();
    if (!holder || holder == this || IsHoldingBall || !PlayerController) return;
    Raise<Events::PlayerSlideTackleEvent>(this);
    CurrentAct = Acts::Tackling;
    // From here the tackler's body is off, so each way a slide can end has to schedule its return:
    // directly for a keeper, otherwise through JudgeTackle.
    PlayerController->SetPhysicsEnabled(false);
    PlayerController->Animator().SetTrigger(Variable::Tackling);
    if (auto* dirt = Graphics::DirtRenderer::Current()) {
        const Engine::Transform& body = PlayerController->BodyObject().GetTransform();
        dirt->SetPosition(1, body.Position(), body.Rotation());
    }
    const Engine::Ref<PlayerBase> self(this);
    const Engine::Ref<Ball> ballRef(&ball);
    // A slide at a keeper is shown but not judged; the tackler just gets up after his recovery
    // time.
    if (holder->IsGK()) {
        Engine::Tasks::Start(PhysicsBackAfter(PlayerController, TACKLING_RECOVERY_TIME_FOR_TACKLER, true),
                             MatchOwner());
        return;
    }
    Engine::Tasks::Start(
        [](Engine::Ref<PlayerBase> tackler, Engine::Ref<Ball> target) -> Engine::Task<> {
            co_await Engine::UnscaledTime(TACKLING_RESPONSE_TIME);
            if (tackler && target) tackler->JudgeTackle(*target);
        }(self, ballRef),
        MatchOwner());
}

void PlayerBase::JudgeTackle(Ball& ball) {
    // The holder is read afresh, since the ball may have changed feet during the response time;
    // the tackle is judged against whoever has it now.
    PlayerBase* holder = ball.HolderPlayer.Get();
    const ControllerRef tacklerBody = PlayerController;
    const auto restoreTackler = [&] {
        Engine::Tasks::Start(PhysicsBackAfter(tacklerBody, TACKLING_RECOVERY_TIME_FOR_TACKLER, true), MatchOwner());
    };
    // No holder, a protected keeper, a team-mate or the tackler himself as holder, or a gap of 2 m
    // or more means a miss. The tackler still needs his recovery.
    if (!holder || holder->IsGKUntouchable || holder->Team == Team ||
        Engine::Math::Distance(holder->Position(), Position()) >= TACKLING_DISTANCE) {
        restoreTackler();
        return;
    }
    Engine::Random& random = Engine::Random::Gameplay();
    const auto keeping = static_cast<float>(holder->MatchPlayer.ActualBallKeeping);
    const auto tackling = static_cast<float>(MatchPlayer.ActualTackling);
    // The floor keeps the division below finite. With difficulty 2, a tackling of 80 rolls between
    // 40 and 80, while a ball keeping of 90 rolls between 45 and 90; a higher difficulty lowers
    // only the tackler's bottom end.
    const float difficulty = std::max(EngineSettings::Current()->Tackling_Difficulty, 0.001f);
    const float k = random.Range(keeping * 0.5f, keeping);
    const float t = random.Range(tackling / difficulty, tackling);
    // A tie leaves the ball with the holder.
    if (k < t) {
        restoreTackler();
        Raise<Events::PlayerWinTheBallEvent>(this);
        Raise<Events::PlayerLossTheBallEvent>(holder);
        Raise<Events::PlayerTackledEvent>(holder);
        // The holder's kick clip may still be running; without this his stored kick would stay
        // pending through the fall.
        holder->ClearPendingKick();
        if (holder->PlayerController) {
            holder->PlayerController->SetPhysicsEnabled(false);
            holder->PlayerController->Animator().SetTrigger(Variable::Tackled);
        }
        Engine::Tasks::Start(
            [](Engine::Ref<PlayerBase> tackled) -> Engine::Task<> {
                // Both waits start now, so the tackler is up after 1.2 s and the tackled player
                // after 2.25 s, which gives the tackler about a second's advantage. Unscaled time
                // makes this independent of game speed.
                co_await Engine::UnscaledTime(TACKLING_RECOVERY_TIME_FOR_TACKLED);
                if (!tackled) co_return;
                tackled->CurrentAct = Acts::Stunned;
                SetPhysics(tackled->PlayerController, true);
            }(Engine::Ref<PlayerBase>(holder)),
            MatchOwner());
        // The ball comes loose rather than passing to the tackler, and only after the events have
        // been raised and the holder's kick dropped.
        ball.Release();
        return;
    }
    // The holder spins away only when moving faster than 2 m/s, with no kick waiting for its
    // clip's hit event and no spin already playing. Otherwise he simply keeps the ball.
    if (holder->MoveSpeed() > 2.0f && holder->ballHitAnimationEvent == BallHitAnimationEvent::None &&
        holder->PlayerController && !holder->PlayerController->Animator().IsCurrentClipBlocker(spinBlockers))
        holder->PlayerController->Animator().SetTrigger(Variable::Spin);
    CurrentAct = Acts::TacklingFailed;
    restoreTackler();
}

}  // namespace Morwick::MatchEngine::Players
