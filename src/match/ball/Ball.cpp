/*
 * Moves the ball between being held, being launched and rolling free under physics. `Pass`,
 * `Cross` and `Shoot` each prepare a velocity and end in `BallHit`, which releases any holder
 * before pushing the body. Collision callbacks only note the nearest player of a step;
 * `FixedUpdate` or `Update` settles that note later, and it may end in `Hold`. Trigger volumes
 * raise goal, out and throw-in events behind a flag that a hold, launch or reset clears.
 * `LateUpdate` then bounds position and velocity and feeds the shaders.
 */
#include "match/ball/Ball.hpp"

#include <algorithm>
#include <cmath>

#include "core/events/EventManager.hpp"
#include "engine/log/Log.hpp"
#include "engine/math/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Shader.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "engine/task/Waits.hpp"
#include "match/events/EndLine.hpp"
#include "match/events/PlayerEvents.hpp"
#include "match/graphics/EventRenderers.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/settings/EngineOptions_CrossBallSettings.hpp"
#include "match/settings/EngineSettings.hpp"
#include "match/settings/Tags.hpp"

namespace Morwick::MatchEngine {

using Engine::Vector3;
using Morwick::Events::EventManager;
using Players::PlayerBase;

namespace {

constexpr float DefaultRadius = 0.11f;

// Game time, used for the contact delay and the cross grace period. The hold blocker runs on
// unscaled time instead, so the two clocks must not be compared with each other.
float Now() { return static_cast<float>(Engine::Time::GameTime()); }

Vector3 Horizontal(Vector3 v) { return {v.x, 0.0f, v.z}; }

/// Re-enables contacts between the ball and a releasing holder once he is clear of it.
Engine::Task<> RestoreCollision(Engine::Ref<Engine::Collider> ball, Engine::Ref<Engine::Collider> holder) {
    co_await Engine::UnscaledTime(Ball::IGNORE_COLLISION_TIME_FOR_BALL_HITTER);
    // Either collider may be destroyed during the wait, so both references are checked again.
    if (ball && holder) Engine::Physics::IgnoreCollision(*ball, *holder, false);
}

}  // namespace

// Uses the range equation v² = h * g / sin(2θ), with the height difference first folded into h. A
// level target 20 m away at 45 degrees under 9.81 gives v² = 196.2, so about 14 m/s, split into
// about 9.9 forward and 9.9 up.
Vector3 Ball::calcBallisticVelocityVector(Vector3 source, Vector3 target, float angle, float g) {
    const float dx = target.x - source.x;
    const float dz = target.z - source.z;
    const float dy = target.y - source.y;
    const float h = std::sqrt(dx * dx + dz * dz);
    const float theta = angle * Engine::Math::Deg2Rad;
    const float tangent = std::tan(theta);
    // An angle of 0 to a level target divides zero by zero here and yields NaN. The test below is
    // written as a negated comparison so that NaN is refused along with negative values.
    const float speedSquared = (h + (dy * 0.5f) / tangent) * g / std::sin(2.0f * theta);
    // An angle of 0 or 90 degrees, or a target above the arc, has no ballistic answer.
    if (!(speedSquared >= 0.0f) || !std::isfinite(speedSquared)) return Vector3(0.0f);
    // The vertical part is h * tan(θ) rather than dy, so the launch leaves at exactly the
    // requested angle whatever the target's height.
    const Vector3 direction = Engine::Math::Normalized(Vector3(dx, h * tangent, dz));
    return std::sqrt(speedSquared) * direction;
}

IBallMatch* Ball::Match() const {
    // Only a successful search is cached. In a scene without a match the search is repeated on
    // every call.
    if (!match_) match_ = Engine::World::FindObjectOfType<IBallMatch>();
    return match_.Get();
}

Enums::MatchStatus Ball::Status() const {
    const IBallMatch* match = Match();
    return match ? match->Status() : Enums::MatchStatus::Playing;
}

// The returned y is the pitch's extent along world z, so callers compare it with a position's z.
Engine::Vector2 Ball::FieldEnd() const {
    const IBallMatch* match = Match();
    return match ? match->FieldSize() : Engine::Vector2(85.0f, 60.0f);
}

Vector3 Ball::Velocity() const { return rigidbody ? rigidbody->Velocity() : Vector3(0.0f); }

GameTeam* Ball::HolderTeam() const { return HolderPlayer ? HolderPlayer->Team : nullptr; }

float Ball::Radius() const { return Collider ? Collider->Radius() : DefaultRadius; }

bool Ball::IsHoldBlocked() const { return Engine::Time::UnscaledTime() < holdBlockerUntil; }

void Ball::SetCrossMode(bool on) {
    m_isOnCrossMode = on;
    if (crossIndicator) crossIndicator->SetActive(on);
}

// Does not look at the hold blocker itself; `SettleSteppedTouch` does that before a touch can lead
// here. A direct call therefore takes the ball even just after a release.
void Ball::Hold(PlayerBase& player) {
    // The previous holder is let go first, so he gets his `OnBallRelease` before the new one gets
    // `OnBallHold`.
    if (HolderPlayer) Release();
    LastTouchedPlayer = &player;
    if (IBallMatch* manager = Match()) manager->ResetOffsides();
    Engine::Log::Debug("[Ball] Hold by {0}", player.MatchPlayer.Number);
    HolderPlayer = &player;
    // The carry blends from this fixed point, so together with the progress reset below the ball
    // starts from where it was taken instead of jumping to the player.
    holdedPosition = Position();
    if (rigidbody) rigidbody->SetKinematic(true);
    if (Collider) Collider->SetEnabled(false);
    followSpeedProgress = 0.0f;
    volumeReported = false;
    player.OnBallHold();
    if (IBallMatch* manager = Match()) manager->ResetBehaviours();
}

// Also runs without a holder, as after a loose ball is struck. The body still becomes dynamic, the
// blocker is renewed and `LastHolder` becomes empty.
void Ball::Release() {
    if (rigidbody) rigidbody->SetKinematic(false);
    if (Collider) Collider->SetEnabled(true);
    PlayerBase* holder = HolderPlayer.Get();
    if (holder && Collider && holder->PlayerController) {
        Engine::Collider& body = holder->PlayerController->BodyCollider();
        // The ball's collider has just come back on close to the holder's body. Ignoring that pair
        // lets the ball leave him without bouncing off; `RestoreCollision` undoes it after one
        // unscaled second.
        Engine::Physics::IgnoreCollision(*Collider, body, true);
        Engine::Tasks::Start(RestoreCollision(Engine::Ref<Engine::Collider>(Collider.Get()), &body), this);
    }
    LastHolder = holder;
    // Cleared before the callback, so the player already finds the ball free inside
    // `OnBallRelease`. The local pointer keeps him reachable for that call.
    HolderPlayer.Reset();
    if (holder) holder->OnBallRelease();
    holdBlockerUntil = Engine::Time::UnscaledTime() + HOLD_BLOCKER_TIME;
}

bool Ball::HolderBehave(Vector3 position, Engine::Quaternion rotation, float deltaTime, float speedMod) {
    const Enums::MatchStatus status = Status();
    if (!HolderPlayer || status == Enums::MatchStatus::NotPlaying || status == Enums::MatchStatus::WaitingForKickOff)
        return false;
    // With a follow speed and modifier of 1, steps of 0.02 s need about 50 steps to complete the
    // carry.
    followSpeedProgress = std::min(1.0f, followSpeedProgress + deltaTime * holdedBallFollowSpeed * speedMod);
    followSpeed = followSpeedCurve.Evaluate(followSpeedProgress);
    if (rigidbody) rigidbody->SetVelocity(Vector3(0.0f));
    // The blend runs from the point where the ball was taken to the current ball point, not from
    // the ball's last position. At a factor of 0.5 it lies halfway between them; at 1 it sits on
    // the ball point and follows it exactly.
    Vector3 next = holdedPosition + (position - holdedPosition) * std::clamp(followSpeed, 0.0f, 1.0f);
    // In open play a holder cannot carry the ball over a line. In other statuses it may be held
    // outside the pitch.
    if (Enums::HasFlag(status, Enums::MatchStatus::Playing)) {
        const Engine::Vector2 end = FieldEnd();
        next.x = std::clamp(next.x, 0.0f, end.x);
        next.z = std::clamp(next.z, 0.0f, end.y);
    }
    if (rigidbody) {
        rigidbody->MovePosition(next);
        rigidbody->MoveRotation(rotation);
    }
    // The transform is written as well as the body, because `Position()` reads the transform and
    // must give the new place at once.
    GetTransform().SetPosition(next);
    GetTransform().SetRotation(rotation);
    // Tests the curve's value, not the progress, so a curve that ends below 1 never reports the
    // carry as finished.
    return followSpeed >= 1.0f;
}

Engine::Quaternion Ball::GetDirectionError(float magnitude, float skill) {
    const auto* settings = EngineSettings::Current();
    if (!settings || !settings->IsDirectionErrorEnabled) return Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    const float a = settings->DirectionErrorModByVelocityCurve.Evaluate(magnitude);
    const float b = settings->DirectionErrorSkillModCurve.Evaluate(skill / 100.0f);
    Engine::Random& random = Engine::Random::Gameplay();
    // The size lies between a quarter and the whole of a * b: with a = 4 and b = 0.5, from 0.5 to
    // 2. Pitch and yaw share that size but draw their signs separately. These draws come from the
    // gameplay generator, so adding or reordering them shifts its later results.
    const float angle = random.Range(0.25f * a * b, a * b);
    const float yawSign = random.Range(0, 10) > 4 ? -1.0f : 1.0f;
    const float pitchSign = random.Range(0, 10) > 4 ? -1.0f : 1.0f;
    return Engine::Math::Euler(pitchSign * angle, yawSign * angle, 0.0f);
}

// Swings the target around the ball and keeps its distance: a point 30 m away stays 30 m away. The
// error is read for a unit vector, so the velocity curve is evaluated at about 1 whatever the
// length of the pass.
Vector3 Ball::ApplyError(Vector3 target, float skill) const {
    const Vector3 from = Position();
    const Vector3 d = target - from;
    const float length = Engine::Math::Magnitude(d);
    // A target on the ball itself has no direction; the zero vector makes the result the ball's
    // own position.
    const Vector3 unit = length > 0.00001f ? d / length : Vector3(0.0f);
    return from + length * ApplyDirectionError(unit, skill);
}

Vector3 Ball::ApplyDirectionError(Vector3 direction, float skill) {
    return GetDirectionError(Engine::Math::Magnitude(direction), skill) * direction;
}

Vector3 Ball::HeightRemovalByHeight(Vector3 velocity) const {
    const auto* settings = EngineSettings::Current();
    if (!settings) return velocity;
    return velocity - Engine::Math::Up * settings->ShootHeightByBallHeightCurve.Evaluate(Position().y);
}

Vector3 Ball::ClampVelocity(Vector3 velocity) {
    const auto* settings = EngineSettings::Current();
    const float minimum = settings ? settings->Ball_MinHitVelocity : 0.0f;
    const float speed = Engine::Math::Magnitude(velocity);
    // With a minimum of 5, a velocity of (0.3, 0, 0.4) has speed 0.5 and becomes (3, 0, 4). The
    // test for a speed above zero also prevents a division by zero.
    return speed > 0.0f && speed < minimum ? velocity * (minimum / speed) : velocity;
}

void Ball::LeaveKickMark(float speed) const {
    // A ball struck at 0.2 m or higher leaves no mark. Below that, the random draw must fall under
    // the speed, so a 30 m/s kick marks the ground about three times in ten.
    if (Position().y >= 0.2f) return;
    // A look only: the cosmetic generator, so drawing never changes the game.
    if (static_cast<float>(Engine::Random::Cosmetic().Range(0, 100)) >= speed) return;
    if (auto* dirt = Graphics::DirtRenderer::Current()) dirt->SetPosition(0, Position(), Engine::Math::Identity);
}

void Ball::BallHit(PlayerBase& hitter, Vector3 velocity, bool ignoreOffside) {
    // Refused before anything changes: a holder keeps the ball, and offsides and status stay as
    // they were.
    if (std::isnan(Engine::Math::Magnitude(velocity))) return;
    LeaveKickMark(Engine::Math::Magnitude(velocity));
    velocity = HeightRemovalByHeight(velocity);

    if (IBallMatch* manager = Match()) {
        if (ignoreOffside) {
            manager->ResetOffsides();
        } else if (hitter.Team) {
            manager->AssignOffsides(*hitter.Team, hitter);
        }
        manager->SetPlaying();
    }
    // The body is kinematic while held and would ignore the push, so the release must come before
    // the force.
    Release();
    if (!rigidbody) return;
    // The force below adds to the present velocity. Zeroing it first makes the launch independent
    // of how the ball was moving.
    rigidbody->SetVelocity(Vector3(0.0f));

    // Applied after the height removal, so a kick that lost its lift still leaves at the minimum
    // speed.
    velocity = ClampVelocity(velocity);
    Engine::Log::Debug("[Ball] Velocity => {0}", Engine::Math::Magnitude(velocity));
    rigidbody->SetAngularVelocity(velocity);
    rigidbody->AddForce(velocity, Engine::ForceMode::VelocityChange);
    volumeReported = false;
    if (OnBallHit) OnBallHit(hitter.Team);
}

void Ball::Pass(Vector3 target, PlayerBase& hitter, float speedMod, bool ignoreOffside) {
    const auto* settings = EngineSettings::Current();
    const float distance = Engine::Math::Distance(Position(), target);
    // `p` is the weight of the passing skill and the rest goes to long balls. With p = 0.75,
    // passing 80 and long ball 60, the skill is 75.
    const float p = settings->LongBallSkillPercentageAtDistance(distance);
    const float skill = p * static_cast<float>(hitter.MatchPlayer.ActualPassing) +
                        (1.0f - p) * static_cast<float>(hitter.MatchPlayer.ActualLongBall);
    target = ApplyError(target, skill);
    // The arc is computed from the ground below the ball, so the ball's height does not alter it.
    const Vector3 ground(Position().x, 0.0f, Position().z);
    const float g = Engine::Math::Magnitude(Engine::Physics::Settings().gravity);
    // Despite its name, `PassHeight` supplies the launch angle in degrees.
    Vector3 v = calcBallisticVelocityVector(ground, target, settings->PassHeight(distance), g);
    Engine::Log::Debug("[Ball] Pass => {0} required salt velocity.", Engine::Math::Magnitude(v));
    // The curve scales the ballistic speed on purpose of distance, so the pass need not land on
    // the target: 14 m/s with a curve value of 0.9 and a modifier of 1 leaves at 12.6.
    v *= settings->PassPowerDistanceCurve.Evaluate(distance) * speedMod;
    if (!hitter.IsThrowHolder) {
        // Raised before `BallHit`, so the record carries the speed before height loss and the
        // minimum are applied, and a hitter who holds the ball still holds it while listeners run.
        EventManager::Trigger<Events::PlayerPassEvent>(
            Morwick::Events::MakeRecord<Events::PlayerPassEvent>(&hitter, Engine::Math::Magnitude(v)));
    }
    BallHit(hitter, v, ignoreOffside);
    if (IBallMatch* manager = Match()) manager->DelayBehaviourSelectionByReactionSkill();
    Engine::Log::Debug("[Ball] Pass => {0} magniute", Engine::Math::Magnitude(v));
}

void Ball::Cross(Vector3 target, PlayerBase& hitter, bool ignoreOffside) {
    const auto* settings = EngineSettings::Current();
    const auto* crossSettings = EngineOptions::EngineOptions_CrossBallSettings::Current();
    target = ApplyError(target, hitter.MatchPlayer.GetLongBall());
    // The skill error comes first, and the cross settings then work on the target already
    // displaced by it.
    target = crossSettings->CrossPoint(hitter.Position(), target);
    const float distance = Engine::Math::Distance(hitter.Position(), target);
    const float height = Position().y;
    // Up to the launch calculation `crossHeight` serves as the angle in degrees. It is then
    // overwritten with the vertical launch speed, the meaning it keeps afterwards.
    crossHeight =
        settings->CrossHeight(distance) + height - std::abs(settings->ShootHeightByBallHeightCurve.Evaluate(height));
    const float g = Engine::Math::Magnitude(Engine::Physics::Settings().gravity);
    // Unlike a pass, a cross starts its arc at the ball's real height.
    const Vector3 v = calcBallisticVelocityVector(Position(), target, crossHeight, g);
    crossHeight = v.y;
    BallHit(hitter, v, ignoreOffside);
    if (IBallMatch* manager = Match()) manager->DelayBehaviourSelectionByReactionSkill();
    if (!hitter.IsThrowHolder) {
        EventManager::Trigger<Events::PlayerCrossEvent>(
            Morwick::Events::MakeRecord<Events::PlayerCrossEvent>(&hitter, Engine::Math::Magnitude(v)));
    }
    CrossTarget = crossSettings->TargetPointForDrag(hitter.Position(), target);
    CrossTarget.y = 0.0f;
    if (crossIndicator) {
        const Engine::Vector2 end = FieldEnd();
        // The marker is kept at least 1 m inside the pitch, so a target at x = -3 is shown at x =
        // 1. `CrossTarget` is not clamped this way.
        crossIndicator->GetTransform().SetPosition(
            {std::clamp(target.x, 1.0f, end.x - 1.0f), 0.05f, std::clamp(target.z, 1.0f, end.y - 1.0f)});
    }
    SetCrossMode(true);
    // Contacts in the first two physics steps, such as with the ground at the launch, must not end
    // the cross. With steps of 0.02 s the grace lasts 0.04 s.
    crossCollisionCheck = Now() + 2.0f * Engine::Time::FixedDeltaTime();
    Engine::Log::Debug("[Ball] Cross => {0} magniute", Engine::Math::Magnitude(v));
}

void Ball::Shoot(Vector3 velocity, PlayerBase& hitter) {
    Engine::Log::Debug("[Ball] Shoot");
    // As with a pass, the event goes out before the launch and carries the velocity as the shooter
    // prepared it.
    EventManager::Trigger<Events::PlayerShootEvent>(
        Morwick::Events::MakeRecord<Events::PlayerShootEvent>(&hitter, Engine::Math::Magnitude(velocity)));
    BallHit(hitter, velocity, false);
}

void Ball::ResetBall(Vector3 position) {
    Engine::Log::Debug("Ball Reset ()");
    // The caller's height is ignored; the ball is placed at 0.1 m.
    const Vector3 placed(position.x, 0.1f, position.z);
    if (rigidbody) {
        rigidbody->SetVelocity(Vector3(0.0f));
        rigidbody->SetAngularVelocity(Vector3(0.0f));
        rigidbody->SetPosition(placed);
    }
    GetTransform().SetPosition(placed);
    LastHolder.Reset();
    LastTouchedPlayer.Reset();
    // Drops a touch noted before the move, which would otherwise be settled afterwards and could
    // give the ball to a player it has left.
    steppedToucher_.Reset();
    volumeReported = false;
    SetCrossMode(false);
    Release();
}

void Ball::OnEnable() {
    SceneObjectSingleton<Ball>::OnEnable();
    EventManager::Subscribe<Events::GoalEvent>(this, &Ball::OnGoal);
}

void Ball::OnDisable() {
    EventManager::UnSubscribe<Events::GoalEvent>(this, &Ball::OnGoal);
    // Being disabled during a goal's short flag must not leave the flag set for the next enable.
    isOnGoal = false;
}

void Ball::OnGoal(std::shared_ptr<Events::GoalEvent>) { StartRoutine(GoalFlag()); }

Engine::Task<> Ball::GoalFlag() {
    isOnGoal = true;
    // Game time, so a paused match keeps its nets bulged instead of waiting forever at time scale 0.
    co_await Engine::GameTime(GOAL_FLAG_TIME);
    isOnGoal = false;
}

void Ball::OnCollisionEnter(const Engine::Collision& collision) { OnContact(collision); }

// Lasting contacts count as well, so a player whose touch came too early for the delay or the hold
// blocker gets another chance while he stays against the ball.
void Ball::OnCollisionStay(const Engine::Collision& collision) { OnContact(collision); }

void Ball::OnContact(const Engine::Collision& collision) {
    // Once the grace period is over, contact with anything ends the cross, not just with a player.
    if (crossCollisionCheck < Now()) SetCrossMode(false);
    Engine::GameObject& other = collision.Other();
    const float power = Engine::Math::Magnitude(collision.impulse);
    // The net and frame events are raised before the status check, so they still occur when play
    // has stopped, for example after a goal.
    if (other.CompareTag(Tags::GOALNET_TAG)) {
        EventManager::Trigger<Events::BallHitNetEvent>(Morwick::Events::MakeRecord<Events::BallHitNetEvent>(power));
    } else if (other.CompareTag(Tags::GOALOUT_TAG)) {
        EventManager::Trigger<Events::BallOutByNetEvent>(Morwick::Events::MakeRecord<Events::BallOutByNetEvent>(power));
    } else if (other.CompareTag(Tags::WOODWORK_TAG)) {
        EventManager::Trigger<Events::BallHitTheWoodWorkEvent>(
            Morwick::Events::MakeRecord<Events::BallHitTheWoodWorkEvent>(power));
    }
    if (!Enums::HasFlag(Status(), Enums::MatchStatus::Playing)) return;
    if (other.Layer() != Engine::Layers::Index(Tags::PLAYER_LAYER)) return;
    // The collider may sit on a child object of the player, so the controller is looked up through
    // the parents.
    auto* controller = other.GetComponentInParent<Players::PlayerController::IPlayerController>();
    PlayerBase* player = controller ? controller->BasePlayer() : nullptr;
    if (!player) return;
    // Contacts arrive in the order the bodies were made, the home side's first. Of the players a step brings
    // to the ball, the one nearest it is the one who touched it: he is its last toucher at once (a ball that
    // goes dead in the same step is his), and his touch is taken once the step's contacts are all in.
    const float distance = Engine::Math::Magnitude(Horizontal(Position() - player->Position()));
    // A tie keeps the earlier contact. With distances 0.6, 0.4 and 0.4, the second player replaces
    // the first and the third changes nothing.
    if (steppedToucher_ && distance >= steppedToucherDistance_) return;
    steppedToucher_ = player;
    steppedToucherDistance_ = distance;
    steppedToucherPower_ = power;
    LastTouchedPlayer = player;
}

void Ball::SettleSteppedTouch() {
    PlayerBase* player = steppedToucher_.Get();
    // Cleared ahead of every exit below, so a note is used at most once and the next step starts
    // its comparison afresh.
    steppedToucher_.Reset();
    if (!player || !Enums::HasFlag(Status(), Enums::MatchStatus::Playing)) return;
    // A touch that falls within the delay is dropped, not kept for later.
    if (Now() < nextCollision) return;
    // The delay starts even if the hold blocker refuses the touch on the next line, so the next
    // check waits the full 0.25 s either way.
    nextCollision = Now() + BALL_COLLIDE_DELAY;
    if (!IsHoldBlocked()) CheckPlayerTouch(steppedToucherPower_, *player);
}

void Ball::FixedUpdate() { SettleSteppedTouch(); }

// Takes the touch of a frame's last physics step without waiting for the next one. If
// `FixedUpdate` has already settled it, the note is empty and nothing happens.
void Ball::Update() { SettleSteppedTouch(); }

bool Ball::CheckPlayerTouch(float power, PlayerBase& player) {
    // A player without active physics or caught offside is passed over entirely: no hold, no event
    // and no push on the ball.
    if (!player.PlayerController || !player.PlayerController->IsPhysicsEnabled() || player.CaughtInOffside())
        return false;
    const Vector3 velocity = Velocity();
    const float horizontalSpeed = Engine::Math::Magnitude(Horizontal(velocity));
    if (player.OnBallTouch(Position().y, horizontalSpeed, *this)) {
        // The hold precedes the events, so their listeners already find `HolderPlayer` set.
        Hold(player);
        if (player.IsGK()) {
            EventManager::Trigger<Events::KeeperSavesTheBallEvent>(
                Morwick::Events::MakeRecord<Events::KeeperSavesTheBallEvent>(&player, power));
        } else {
            EventManager::Trigger<Events::PlayerControlBallEvent>(
                Morwick::Events::MakeRecord<Events::PlayerControlBallEvent>(&player, power));
        }
        return true;
    }
    const float speed = Engine::Math::Magnitude(velocity);
    if (player.IsGK()) {
        EventManager::Trigger<Events::KeeperHitTheBallButCouldNotControlEvent>(
            Morwick::Events::MakeRecord<Events::KeeperHitTheBallButCouldNotControlEvent>(&player, speed));
    }
    // A touch he could not control pushes the ball away from him along the ground. The added 1
    // moves even a still ball: 0.5 m away at 9 m/s gives a force of 5.
    if (rigidbody) rigidbody->AddForce(Horizontal(Position() - player.Position()) * (speed + 1.0f));
    return false;
}

void Ball::OnTriggerStay(Engine::Collider& other) {
    if (!Enums::HasFlag(Status(), Enums::MatchStatus::Playing)) return;
    const Engine::GameObject& volume = other.Owner();
    const bool goal = volume.CompareTag(Tags::GOAL_ACTION_TAG);
    const bool out = volume.CompareTag(Tags::OUT_ACTION_TAG);
    const bool throwIn = volume.CompareTag(Tags::THROW_IN_ACTION_TAG);
    if (!goal && !out && !throwIn) return;

    const Engine::Vector2 end = FieldEnd();
    const int endX = static_cast<int>(end.x);
    const int endY = static_cast<int>(end.y);
    const Vector3 at = Position();
    // A volume speaks only once the whole ball is past its line, and only once per ball in play.
    const float r = Radius();
    // With a radius of 0.11 and a pitch 85 long, a ball at x = 85.05 is still in play and one at
    // 85.12 is past the line.
    const bool pastEndLine = at.x < -r || at.x > end.x + r;
    const bool pastTouchLine = at.z < -r || at.z > end.y + r;
    if (!volumeReported) {
        if (goal && pastEndLine) {
            // Set before the event is raised, so a handler that resets the ball can clear the flag
            // without having it set again afterwards.
            volumeReported = true;
            EventManager::Trigger<Events::GoalEvent>(
                Morwick::Events::MakeRecord<Events::GoalEvent>(Events::EndLine::IsHomeGoal(at.x, endX)));
        } else if (out && pastEndLine) {
            const int index = Events::EndLine::GetCornerIndex(at, endX, endY);
            // A negative index reports nothing and leaves the flag clear, so the next step in the
            // volume tries again.
            if (index >= 0) {
                volumeReported = true;
                EventManager::Trigger<Events::OutEvent>(Morwick::Events::MakeRecord<Events::OutEvent>(index));
            }
        } else if (throwIn && pastTouchLine) {
            volumeReported = true;
            EventManager::Trigger<Events::ThrowInEvent>(
                Morwick::Events::MakeRecord<Events::ThrowInEvent>(Events::EndLine::ThrowInPosition(at, endY)));
        }
    }
    // A dead ball behind a line goes back to physics, and the hold blocker keeps players off it. A ball that
    // only touches a volume is still in play: releasing it there would renew the blocker every step, and a
    // ball lying on the goal line could never be taken again.
    const bool past = ((goal || out) && pastEndLine) || (throwIn && pastTouchLine);
    // Not tied to the flag: it repeats on later steps while the ball stays past the line and the
    // status has `Playing`, renewing the blocker each time.
    if (past) Release();
}

void Ball::LateUpdate() {
    const float dt = Engine::Time::DeltaTime();
    const float target = isOnGoal ? 1.0f : 0.0f;
    const float rate = isOnGoal ? NETS_FACTOR_SPEED : NETS_FACTOR_DISABLED_SPEED;
    // Covers a share of the remaining gap each frame. At 0.02 s that is 10% while the goal flag is
    // set (0, 0.1, 0.19) and 1% on the way back. The clamp stops a long frame from overshooting
    // the target.
    netsFactor += (target - netsFactor) * std::clamp(dt * rate, 0.0f, 1.0f);
    Engine::Shader::SetGlobalFloat(NETS_FACTOR_SHADER_VARIABLE, netsFactor);

    Vector3 at = Position();
    Engine::Shader::SetGlobalVector(BALL_POSITION_SHADER_VARIABLE, Engine::Vector4(at, 0.0f));
    const Vector3 clamped = glm::clamp(at, Vector3(-MAX_WORLD_POW), Vector3(MAX_WORLD_POW));
    // Written back only when a bound was exceeded, so normal frames leave the simulated position
    // alone.
    if (clamped != at) {
        if (rigidbody) rigidbody->SetPosition(clamped);
        GetTransform().SetPosition(clamped);
    }
    if (rigidbody) {
        const Vector3 v = rigidbody->Velocity();
        // Each component is bounded separately, so a diagonal speed can still reach about 346 m/s.
        const Vector3 bounded = glm::clamp(v, Vector3(-MAX_VELOCTIY_POW), Vector3(MAX_VELOCTIY_POW));
        if (bounded != v) rigidbody->SetVelocity(bounded);
    }
    if (ballShadow) ballShadow->SetPosition(clamped);
    // The shadow fades with height: 0.5 for a ball at 0.1 m, and nothing from 0.6 m up.
    if (shadowMaterial) shadowMaterial->SetFloat(BALL_SHADOW_POWER, std::max(0.0f, 0.6f - clamped.y));
}

}  // namespace Morwick::MatchEngine
