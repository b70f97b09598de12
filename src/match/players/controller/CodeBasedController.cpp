/*
 * Moves and animates one player's body from code, with physics contacts kept from driving it.
 * MoveTo and Stop only record a wish, in direction_ and targetMoveSpeed_; ProcessMovement then
 * turns that wish into speed, animator values and a new position. Facing is handled apart by
 * LookTo, so a player can run one way and look another. HitBall triggers a kick clip and remembers
 * it in kickState_, which ProcessMovement watches until the kick is finished or cut short.
 * SetPlayer has to link the player first, as movement and ball carrying do nothing without one.
 */
#include "match/players/controller/CodeBasedController.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/database/PlayerEntry.hpp"
#include "core/utilities/EnumNames.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "match/ball/Ball.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/players/PlayerControllerTemplate.hpp"
#include "match/players/PlayerUI.hpp"
#include "match/players/behaviours/BaseBehaviour.hpp"
#include "match/players/controller/PlayerBodyAnimator.hpp"
#include "match/players/controller/PlayerGraphic.hpp"
#include "match/settings/EngineOptions_BallHitAnimations.hpp"
#include "match/settings/EngineSettings.hpp"
#include "match/settings/Tags.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::MatchEngine::Players::PlayerController {

using Engine::Vector3;

namespace {

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

// Gives the zero vector when there is no horizontal direction to speak of. Callers compare against
// exactly that value, so it must not become a tiny remainder.
Vector3 FlatUnit(Vector3 v) {
    const Vector3 flat = Flat(v);
    const float length = Engine::Math::Magnitude(flat);
    return length > 0.00001f ? flat / length : Vector3(0.0f);
}

// Signed angle in degrees about the up axis. A missing direction on either side counts as no turn
// at all.
float YawAngle(Vector3 from, Vector3 to) {
    const Vector3 a = FlatUnit(from);
    const Vector3 b = FlatUnit(to);
    if (a == Vector3(0.0f) || b == Vector3(0.0f)) return 0.0f;
    return Engine::Math::SignedAngle(a, b, Engine::Math::Up);
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The share of top speed an effort asks for: with a top speed of 8, Normal aims at 6 on a straight
// run. The return after the switch covers a value, such as one cast from an integer, that matches
// no case.
float MovementShare(MovementType type) {
    switch (type) {
        case MovementType::Relax:
            return 0.25f;
        case MovementType::Normal:
            return 0.75f;
        case MovementType::BestHeCanDo:
            return 1.0f;
    }
    return 1.0f;
}

}  // namespace

Vector3 CodeBasedController::Position() const { return GetTransform().Position(); }

Engine::Quaternion CodeBasedController::Rotation() const { return GetTransform().Rotation(); }

Vector3 CodeBasedController::Forward() const { return GetTransform().Rotation() * Engine::Math::Forward; }

float CodeBasedController::Height() const { return collider ? collider->Height() : 1.8f; }

// Physics on means a non-kinematic body with an active collider; the two are switched together so
// that a body is not left simulated without its collider.
void CodeBasedController::SetPhysicsEnabled(bool enabled) {
    m_IsPhysicsEnabled = enabled;
    if (rigidbody) rigidbody->SetKinematic(!enabled);
    if (collider) collider->SetEnabled(enabled);
}

void CodeBasedController::SetOffside(bool isInOffide) {
    if (playerUI) playerUI->ShowOffside(isInOffide);
}

void CodeBasedController::SetUI(bool showName) {
    if (playerUI) playerUI->ShowName(showName);
}

void CodeBasedController::SetAsLineReferee() {
    if (playerGraphic) playerGraphic->SetRefereeFlag(true);
}

// Needs playerAnimator to be set, since it hands out a reference; most other uses here test the
// pointer first.
PlayerAnimator& CodeBasedController::Animator() { return *playerAnimator; }

bool CodeBasedController::IsAnimationABlocker(std::span<const PlayerAnimatorVariable> clips) const {
    return playerAnimator && playerAnimator->IsCurrentClipBlocker(clips);
}

void CodeBasedController::SetHeadLook(float dT, Vector3 target, float weight) {
    if (playerAnimator) playerAnimator->SetLook(dT, target, weight);
}

void CodeBasedController::SetPosition(Vector3 position) {
    // Height is dropped, so the body stays on the ground plane whatever y is passed in. Rigidbody
    // and transform are both written so that they agree on the place.
    const Vector3 grounded(position.x, 0.0f, position.z);
    if (rigidbody) rigidbody->SetPosition(grounded);
    GetTransform().SetPosition(grounded);
    ClearContactVelocity();
}

void CodeBasedController::ClearContactVelocity() {
    // The body is moved by code alone: what a contact pushed into it would carry the player on by itself.
    if (!rigidbody) return;
    rigidbody->SetVelocity(Vector3(0.0f));
    rigidbody->SetAngularVelocity(Vector3(0.0f));
}

void CodeBasedController::SetRotation(Engine::Quaternion rotation) {
    // Written to both, as with the position, so the physics body does not keep an older facing.
    if (rigidbody) rigidbody->SetRotation(rotation);
    GetTransform().SetRotation(rotation);
}

void CodeBasedController::LerpRotation(Engine::Quaternion rotation, float t) {
    // LookTo can pass a share above 1 after a long frame; the clamp makes that end exactly on the
    // wanted rotation.
    SetRotation(Engine::Math::Slerp(Rotation(), rotation, Clamp01(t)));
}

void CodeBasedController::SetInstantPosition(Vector3 position) { SetPosition(position); }

void CodeBasedController::SetInstantRotation(Engine::Quaternion rotation) { SetRotation(rotation); }

namespace {

ShirtRole RoleOf(const PlayerBase& player) {
    // Someone without a team is dressed as a referee. This test has to come first because the
    // keeper branch reads Team.
    if (!player.Team) return ShirtRole::Referee;
    if (!player.IsGK()) return ShirtRole::Outfield;
    return player.Team->TeamId == 0 ? ShirtRole::HomeKeeper : ShirtRole::AwayKeeper;
}

}  // namespace

void CodeBasedController::SetPlayer(int number, PlayerBase& basePlayer, std::shared_ptr<Engine::Material> kitMaterial) {
    Engine::Log::Debug("[PlayerBase] Set Player ()");
    basePlayer_ = &basePlayer;
    const auto& entry = basePlayer.MatchPlayer.Player;
    // Without a database entry the body is built for 80 and 180, the same units as the entry's
    // weight and height.
    const float weight = entry ? static_cast<float>(entry->weight) : 80.0f;
    const float height = entry ? static_cast<float>(entry->height) : 180.0f;
    Owner().SetName(entry ? entry->Name : std::to_string(number));
    Owner().SetLayer(Engine::Layers::Index(Tags::PLAYER_LAYER));
    if (rigidbody) {
        // The floor of 1 keeps the mass positive even for a strength of zero.
        rigidbody->SetMass(std::max(basePlayer.MatchPlayer.GetStrength(), 1.0f));
        rigidbody->SetKinematic(true);
    }
    if (collider) {
        // A height of 180 with a jump of 50 gives 1.44 + 0.2 = 1.64, so good jumpers get a taller
        // collider.
        const float bodyHeight =
            height / 125.0f + static_cast<float>(basePlayer.MatchPlayer.ActualJump) * 0.4f / 100.0f;
        // A weight of 80 gives a radius of about 0.56, or 0.28 for a keeper. MoveTo uses this
        // radius as its arrival distance, so a keeper comes closer to his target before he counts
        // as there.
        collider->SetRadius(weight / 180.0f * (basePlayer.IsGK() ? 0.5f : 1.0f) * 1.25f);
        collider->SetHeight(bodyHeight);
        collider->SetCenter({0.0f, bodyHeight * 0.5f, 0.0f});
        if (const MatchManager* manager = MatchManager::Current(); manager && manager->PlayerColliderMaterial)
            collider->SetMaterial(*manager->PlayerColliderMaterial);
    }
    // The shirt needs the database entry, so without one the graphic is left as it was and
    // kitMaterial is not consumed.
    if (playerGraphic && entry) {
        playerGraphic->SetPlayer(number, std::move(kitMaterial), *entry, RoleOf(basePlayer));
        playerGraphic->SetGKGloves(basePlayer.IsGK());
    }
    // Width and depth follow weight and height follows height: 80 and 180 give a scale of 1.1 by
    // 1.044 by 1.1.
    GetTransform().SetLocalScale({weight * 0.01375f, height * 0.0058f, weight * 0.01375f});
    Engine::Log::Debug("Height: {0} - Weight {1}", height, weight);
    if (playerAnimator)
        playerAnimator->SetFloat(PlayerAnimatorVariable::Agility,
                                 static_cast<float>(basePlayer.MatchPlayer.ActualAgility) / 100.0f);
}

void CodeBasedController::Start() {
    if (playerUI && basePlayer_ && basePlayer_->MatchPlayer.Player)
        playerUI->SetName(basePlayer_->MatchPlayer.Player->Name);
    // Maps an agility of 0 to 100 onto 0.5 to 1, so 80 becomes 0.9. This replaces the value
    // SetPlayer wrote to the same parameter if it ran earlier.
    if (playerAnimator && basePlayer_)
        playerAnimator->SetFloat(PlayerAnimatorVariable::Agility,
                                 static_cast<float>(basePlayer_->MatchPlayer.ActualAgility) / 200.0f + 0.5f);
}

void CodeBasedController::OnCollisionEnter(const Engine::Collision& collision) {
    if (collisionEnterEvent) collisionEnterEvent(collision);
}

// Returns the turn rate per second and the unsigned angle still to turn. Speed and angle both add
// hardness, multiplied together: an agility of 6 with hardness values of 1 and 2 gives 6 / (1 + 2)
// = 2.
std::pair<float, float> CodeBasedController::AgileToDirection(Vector3 targetDirection) const {
    // Already on course: a rate of 1 and no angle, without reading the settings curves.
    if (Engine::Math::SqrMagnitude(direction_ - targetDirection) < 1e-10f) return {1.0f, 0.0f};
    const float angle = YawAngle(direction_, targetDirection);
    const auto& settings = *EngineSettings::Current();
    const float agility = basePlayer_ ? basePlayer_->MatchPlayer.GetAgility() : 1.0f;
    const float rate =
        agility / (1.0f + settings.AgileToDirectionMoveSpeedHardness.Evaluate(moveSpeed_) *
                              settings.AgileToDirectionAngleDifferencyHardness.Evaluate(std::abs(angle)));
    return {rate, std::abs(angle)};
}

// Sets only the heading and the wanted speed; the body itself moves in ProcessMovement. Returns
// true once the target lies within the collider radius.
bool CodeBasedController::MoveTo(float dT, Vector3 to, bool faceTowards, MovementType movementType) {
    targetPosition_ = to;
    const Vector3 from = Position();
    Vector3 dir = FlatUnit(to - from);
    const float distance = Engine::Math::Distance(from, {to.x, 0.0f, to.z});
    const float radius = collider ? collider->Radius() : 0.5f;
    if (distance > radius) {
        // A direction can be missing although the distance is not, because the distance also
        // counts the body's own height. He then carries on the way he faces.
        if (dir == Vector3(0.0f)) dir = FlatUnit(Forward());
        const auto [rate, angle] = AgileToDirection(dir);
        // After InstantStop there is no heading to turn from, and a look rotation needs a non-zero
        // vector, so the new direction is taken whole.
        if (direction_ == Vector3(0.0f)) {
            direction_ = dir;
        } else {
            const Engine::Quaternion turned = Engine::Math::Slerp(Engine::Math::LookRotation(direction_),
                                                                  Engine::Math::LookRotation(dir), Clamp01(rate * dT));
            direction_ = turned * Engine::Math::Forward;
        }
        // Sharp turns cost speed: 90 degrees at Normal gives 0.5 * 0.75 = 0.375, and a full
        // reversal gives 0, so he turns before he runs. The angle is the one from before this
        // call's turn.
        targetMoveSpeed_ = std::min((1.0f - angle / 180.0f) * MovementShare(movementType), 1.0f);
    } else {
        Stop(dT);
    }
    // Comes after direction_ has been updated, since LookTo derives its turn rate from that
    // heading.
    if (faceTowards) LookTo(dT, to - from);
    return distance <= radius;
}

void CodeBasedController::Stop(float dT) {
    // An infinite dT completes the stop in one call. Otherwise a dT of 0.02 takes off a tenth, so
    // a wanted speed of 0.8 becomes 0.72.
    const float k = std::isinf(dT) ? 1.0f : Clamp01(5.0f * dT);
    targetMoveSpeed_ += (0.0f - targetMoveSpeed_) * k;
    // The heading drifts back to where the body faces. The blend may be shorter than a unit
    // vector, which is why ProcessMovement normalises it before use.
    direction_ += (FlatUnit(Forward()) - direction_) * k;
}

// Unlike Stop, this also drops the actual speed and clears the heading, so the next MoveTo starts
// off without a gradual turn. The animator's two blend values are zeroed too, or the legs would
// fade out over several frames.
void CodeBasedController::InstantStop() {
    moveSpeed_ = 0.0f;
    targetMoveSpeed_ = 0.0f;
    direction_ = Vector3(0.0f);
    if (playerAnimator) {
        playerAnimator->SetFloat(PlayerAnimatorVariable::Horizontal, 0.0f);
        playerAnimator->SetFloat(PlayerAnimatorVariable::Vertical, 0.0f);
    }
}

bool CodeBasedController::LookTo(float dT, Vector3 lookDirection) {
    if (lookDirection == Vector3(0.0f) || Engine::Math::SqrMagnitude(lookDirection - Forward()) < 1e-10f) return true;
    const Vector3 h = FlatUnit(lookDirection);
    // A look straight up or down has no yaw to turn to, so it counts as done.
    if (h == Vector3(0.0f)) return true;
    // The rate depends on the angle between the run and the wanted look, not on how far the body
    // still has to turn.
    const float rate = AgileToDirection(h).first;
    const PlayerBase* player = basePlayer_.Get();
    const bool holding = player && player->IsHoldingBall;
    const float m = holding ? EngineSettings::Current()->AgileToDirectionWhenHoldingBallModifier : 1.0f;
    LerpRotation(Engine::Math::LookRotation(h), dT * rate * m);
    // Measured after this call's turn, so the answer reflects the new facing.
    const float angle = std::abs(YawAngle(Forward(), h));
    float tolerance = 60.0f;
    // A thrower must face within 10 degrees, and is tested before the ordinary holder because he
    // may be holding the ball as well. For other holders the tolerance widens with the ball's
    // height: 60 degrees on the ground, 90 at a height of 0.5.
    if (player && player->IsThrowHolder) {
        tolerance = 10.0f;
    } else if (holding) {
        const Ball* ball = Ball::Current();
        tolerance = 60.0f + 60.0f * (ball ? ball->Position().y : 0.0f);
    }
    return angle <= tolerance;
}

// Drops a kick whose clip ended before the ball was hit. ParameterCount in kickState_ means that
// no kick is being watched.
void CodeBasedController::WatchPendingKick(PlayerBase& player) {
    if (kickState_ == PlayerAnimatorVariable::ParameterCount || !playerAnimator) return;
    // No pending event means the kick has been dealt with, so watching ends. After HitBall the
    // event must therefore be set before the next ProcessMovement.
    if (player.ballHitAnimationEvent == BallHitAnimationEvent::None) {
        kickState_ = PlayerAnimatorVariable::ParameterCount;
        return;
    }
    const PlayerAnimatorVariable state[] = {kickState_};
    if (playerAnimator->IsCurrentClipBlocker(state)) {
        // The clip may not be playing yet just after its trigger, so its absence only counts as a
        // cut once it has been seen.
        kickSeen_ = true;
    } else if (kickSeen_) {
        Engine::Log::Debug("[PlayerBase] Kick cut short: {0}", ::Morwick::Utilities::ToString(kickState_));
        player.ClearPendingKick();
        kickState_ = PlayerAnimatorVariable::ParameterCount;
    }
}

void CodeBasedController::ProcessMovement(float /*time*/, float dT) {
    PlayerBase* player = basePlayer_.Get();
    if (!player) return;
    ClearContactVelocity();
    WatchPendingKick(*player);
    const MatchPlayer& record = player->MatchPlayer;
    // The wanted share becomes a speed: 0.75 of a top speed of 8 is 6, and a dribble modifier of
    // 0.9 brings it to 5.4.
    const float target =
        targetMoveSpeed_ * record.GetTopSpeed() * (player->IsHoldingBall ? record.GetDribbleSpeedModifier() : 1.0f);
    const float old = moveSpeed_;
    // Braking uses a fixed rate, while speeding up depends on the player. From 6 towards 0 with a
    // dT of 0.02, the speed falls by 6% to 5.64.
    const float rate = target < old ? 3.0f : record.GetAcceleration();
    moveSpeed_ = old + (target - old) * Clamp01(rate * dT);

    const Ball* ball = Ball::Current();
    // Without a ball the match counts as playing, so players can still move.
    const Enums::MatchStatus status = ball ? ball->Status() : Enums::MatchStatus::Playing;
    const bool moving = Enabled() && (Enums::HasFlag(status, Enums::MatchStatus::Playing) ||
                                      Enums::HasFlag(status, Enums::MatchStatus::Special));
    targetAnimatorDirection = Vector3(0.0f);
    if (moving) {
        // Splits the run relative to the body's facing: x is the forward part and y the sideways
        // part. Running at 90 degrees to the facing gives 0 and 1 in size.
        const float theta = YawAngle(Forward(), direction_) * Engine::Math::Deg2Rad;
        targetAnimatorDirection = {std::cos(theta), std::sin(theta), 0.0f};
        // Clears rounding residue, such as the cosine of 90 degrees not being exactly zero.
        if (std::abs(targetAnimatorDirection.x) < 0.001f) targetAnimatorDirection.x = 0.0f;
        if (std::abs(targetAnimatorDirection.y) < 0.001f) targetAnimatorDirection.y = 0.0f;
        // Scaled by the wanted share, not by the speed, so the blend values stay within -1 to 1.
        targetAnimatorDirection *= targetMoveSpeed_;
    }
    if (playerAnimator) {
        const float k = Clamp01(4.0f * dT);
        playerAnimator->SetFloat(PlayerAnimatorVariable::MoveSpeed, std::max(moveSpeed_, 0.5f));
        const float horizontal = playerAnimator->GetFloat(PlayerAnimatorVariable::Horizontal);
        const float vertical = playerAnimator->GetFloat(PlayerAnimatorVariable::Vertical);
        // Horizontal takes the sideways part, which is y, and Vertical below takes the forward
        // part, which is x. Both ease in, so a change of direction does not snap the legs.
        playerAnimator->SetFloat(PlayerAnimatorVariable::Horizontal,
                                 horizontal + k * (targetAnimatorDirection.y - horizontal));
        playerAnimator->SetFloat(PlayerAnimatorVariable::Vertical,
                                 vertical + k * (targetAnimatorDirection.x - vertical));
        playerAnimator->SetBool(PlayerAnimatorVariable::IsHoldingBall, player->IsHoldingBall);
    }
    // Below 0.5 the body moves only while speeding up, so a stopping player does not creep. The
    // step uses the lower of the two speeds: slowing from 5 to a target of 2 steps at 2 at once,
    // while moveSpeed_ eases down.
    if (moving && (old < target || moveSpeed_ > 0.5f))
        SetPosition(Position() + dT * FlatUnit(direction_) * std::min(target, moveSpeed_));
}

void CodeBasedController::Up(float dT, Enums::MatchStatus matchStatus, Ball& ball) {
    PlayerBase* player = basePlayer_.Get();
    if (!player || !player->IsHoldingBall) return;
    // The status must equal Playing exactly; a status with further flags set passes only for a
    // thrower.
    if (matchStatus != Enums::MatchStatus::Playing && !player->IsThrowHolder) return;
    using Situation = Utilities::PlayerBallPoint::Situation;
    Situation situation = Situation::Normal;
    // The throw-in is tested before the keeper case, so a keeper who throws still uses the
    // throw-in point. A goal kick keeps the normal one.
    if (player->IsThrowHolder) {
        situation = Situation::ThrowIn;
    } else if (player->IsGK() && player->IsGKUntouchable && !player->IsGoalKickHolder) {
        situation = Situation::GK;
    }
    // A kicker's ball lags as it rises, so a bouncing ball is not struck in mid-air.
    float speedMod = 1.0f;
    if (player->ActiveBehaviour) {
        const std::string_view name = player->ActiveBehaviour->Name();
        // These strings must match what the behaviours return from Name(); renaming one there
        // would silently drop its lag. A ball at 0.3 gives a factor of 0.7, and from 0.6 upwards
        // it stays at 0.4.
        if (name == "ChipShootingBehaviour" || name == "ShootingBehaviour" || name == "PassingBehaviour" ||
            name == "CrossingBehaviour")
            speedMod = std::clamp(1.0f - ball.Position().y, 0.4f, 1.0f);
    }
    const bool point = playerAnimator && playerAnimator->ballPoint;
    // Without an animated ball point, the ball is held 0.35 ahead of the body and 0.11 above the
    // ground.
    const Vector3 at =
        point ? playerAnimator->BallPosition(situation) : Position() + Forward() * 0.35f + Vector3(0.0f, 0.11f, 0.0f);
    const Engine::Quaternion rotation = point ? playerAnimator->BallRotation(situation) : Rotation();
    ball.HolderBehave(at, rotation, dT, speedMod);
}

PlayerAnimatorVariable CodeBasedController::FootedAnim(PlayerAnimatorVariable defaultAnim,
                                                       Vector3 targetVelocity) const {
    // Swaps the foot by way of the enumerator's name: Volley_R is cut to Volley and gets _R or _L
    // from the side of the kick. Enumerators must keep that spelling for this to work.
    const std::string name = ::Morwick::Utilities::ToString(defaultAnim);
    const std::string kind = name.substr(0, name.find('_'));
    // A kick straight ahead has an angle of 0 and so takes the _L clip.
    const bool right = YawAngle(targetVelocity, Forward()) > 0.0f;
    const auto footed = ::Morwick::Utilities::Parse<PlayerAnimatorVariable>(kind + (right ? "_R" : "_L"));
    // When no enumerator has the built name, the clip is used as it was given.
    return footed.value_or(defaultAnim);
}

// Picks a clip by the ball's height and the allowed list, then triggers it. Returns false, with
// defaultAnim in result and nothing triggered, while a blocking clip is playing.
bool CodeBasedController::HitBall(Vector3 targetVelocity, PlayerAnimatorVariable defaultAnim,
                                  PlayerAnimatorVariable& result, float ballHoldTime, bool disableVolley) {
    result = defaultAnim;
    const auto& settings = *EngineOptions::EngineOptions_BallHitAnimations::Current();
    if (IsAnimationABlocker(settings.BallHitActionBlockers)) return false;
    const Ball* ball = Ball::Current();
    const float y = ball ? ball->Position().y : 0.0f;
    bool volley = false, groundHeader = false, header = false;
    // Volleys and headers are open only for a short time after ballHoldTime; later the three flags
    // stay false and the default clip is tried.
    if (Engine::Time::GameTime() < ballHoldTime + settings.SPECIAL_BALL_HIT_TIME_OFFSET) {
        volley = settings.BALL_HEIGHT_VOLLEY_START < y && y < settings.BALL_HEIGHT_VOLLEY_END;
        groundHeader = settings.BALL_HEIGHT_GROUND_HEADER_UNTIL < y && y < settings.BALL_HEIGHT_VOLLEY_START;
        header = y > settings.BALL_HEIGHT_VOLLEY_END;
    }
    using V = PlayerAnimatorVariable;
    // With volleys disabled, a ball at volley height is headed instead. A volley that is merely
    // not allowed by the settings goes to the default clip, not to the header.
    if (volley && !disableVolley && settings.IsAllowed(V::Volley_R)) {
        result = V::Volley_R;
    } else if (groundHeader && settings.IsAllowed(V::GroundHeader_R)) {
        result = V::GroundHeader_R;
    } else if ((header || (volley && disableVolley)) && settings.IsAllowed(V::Header_R)) {
        result = V::Header_R;
    } else if (settings.IsAllowed(defaultAnim)) {
        result = defaultAnim;
    } else if (!settings.AnimSettings.empty()) {
        // When the default is not allowed either, the first allowed entry is taken, or the very
        // first entry if none is. An empty list leaves the default from the top of the method.
        const auto allowed = std::find_if(settings.AnimSettings.begin(), settings.AnimSettings.end(),
                                          [](const auto& entry) { return entry.second; });
        result = allowed != settings.AnimSettings.end() ? allowed->first : settings.AnimSettings.front().first;
    }
    // A waiting throw-in overrides whatever the height chose. Its flag is cleared so that the next
    // hit is an ordinary one.
    if (playerAnimator && playerAnimator->GetBool(V::ThrowInIdle)) {
        result = V::Throw_R;
        playerAnimator->SetBool(V::ThrowInIdle, false);
    }
    // The caller's result keeps the clip from before the foot was chosen. The trigger and
    // kickState_ take the footed one, because WatchPendingKick compares it with the clip that
    // actually plays.
    const PlayerAnimatorVariable footed = FootedAnim(result, targetVelocity);
    if (playerAnimator) playerAnimator->SetTrigger(footed);
    kickState_ = footed;
    // Reset for the new kick; a leftover true would make it look cut short before its clip had
    // begun.
    kickSeen_ = false;
    return true;
}

void CodeBasedController::BallHitEvent() {
    // Passes the moment of contact on to the player, and does nothing when none is linked.
    if (PlayerBase* player = basePlayer_.Get()) player->BallHitEvent();
}

}  // namespace Morwick::MatchEngine::Players::PlayerController
