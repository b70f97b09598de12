/*
 * Runs one footballer: it owns his body on the pitch, refreshes what he knows about play and
 * chooses the behaviour that steers him. Behave stores the opponents, attacking direction, field
 * progress and offside state that the pass search and positioning read, so calls made before it
 * work on the previous frame's values. ProcessBehaviours then lets a forced, active or newly
 * chosen behaviour act. A player whose body could not be built stays usable: position and speed
 * read as zero, and movement calls do nothing.
 */
#include "match/players/PlayerBase.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/utilities/TypeName.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/log/Log.hpp"
#include "engine/math/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "match/ball/Ball.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/players/PlayerControllerTemplate.hpp"
#include "match/players/behaviours/BaseBehaviour.hpp"
#include "match/players/controller/PlayerAnimator.hpp"
#include "match/positions/PositionsTable.hpp"
#include "match/settings/EngineOptions_BallHitAnimations.hpp"
#include "match/settings/EngineSettings.hpp"
#include "match/tactics/TeamTactics.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::MatchEngine::Players {

using Engine::Vector3;

PlayerBase::PlayerBase(GameTeam* gameTeam, MatchEngine::MatchPlayer matchPlayer,
                       std::shared_ptr<Engine::Material> kitMaterial)
    : Team(gameTeam), MatchPlayer(std::move(matchPlayer)) {
    ReservePassSearch();
    const auto* bodyTemplate = PlayerControllerTemplate::Current();
    Engine::GameObject* body = bodyTemplate ? Engine::Templates::Instantiate(bodyTemplate->PlayerController) : nullptr;
    Controller* controller = body ? body->GetComponent<Controller>() : nullptr;
    if (!controller) {
        Engine::Log::Error("[PlayerBase] The player body template has no player controller.");
        // A body without a controller is destroyed at once, so no ownerless object stays in the
        // scene. The player lives on with an empty `PlayerController`, which the methods below
        // test for.
        if (body) Engine::GameObject::Destroy(body);
        return;
    }
    PlayerController = controller;
    controller->SetPlayer(MatchPlayer.Number, *this, std::move(kitMaterial));
    // The handler captures `this`, so the player must stay at the same address and outlive the
    // body's collisions. Dispose is where the body is destroyed.
    controller->CollisionEnterEvent() = [this](const Engine::Collision& collision) { OnBodyCollision(collision); };
    // He starts with physics off, and until it is switched on the pass search and
    // BestOptionsToTargetPlayer skip him.
    controller->SetPhysicsEnabled(false);
}

PlayerBase::~PlayerBase() = default;

void PlayerBase::ReservePassSearch() {
    // Room for every point to ten teammates, as a short and a long pass: the first pass in play then
    // allocates nothing.
    constexpr size_t Teammates = 10;
    const size_t points = Teammates * passPoints.size();
    passPossible_.reserve(Teammates);
    passCandidates_.reserve(points);
    passOpen_.reserve(2 * points);
    passLong_.reserve(points);
    passTargets_.reserve(2 * points);
}

void PlayerBase::Dispose() {
    // The body must go before the reference is reset, since the reference is the only way to it
    // here. A second call finds it empty and destroys nothing.
    if (PlayerController) Engine::GameObject::Destroy(&PlayerController->BodyObject());
    PlayerController.Reset();
    MarkDead();
}

void PlayerBase::SetBaseBehaviours(std::vector<std::unique_ptr<Behaviour>> behaviours) {
    baseBehaviours = std::move(behaviours);
    // `m_behaviours` and `ActiveBehaviour` hold raw pointers into the list just replaced, so both
    // are dropped here. Behaviours rebuilds the combined list on its next call.
    m_behaviours.clear();
    ActiveBehaviour = nullptr;
}

std::span<PlayerBase::Behaviour* const> PlayerBase::PrivateBehaviours() const { return {}; }

// Built on first use and then kept, base behaviours first and private ones after them. The order
// matters: ProcessBehaviours takes the first one that accepts.
std::span<PlayerBase::Behaviour* const> PlayerBase::Behaviours() {
    if (m_behaviours.empty()) {
        for (const auto& behaviour : baseBehaviours) m_behaviours.push_back(behaviour.get());
        for (Behaviour* behaviour : PrivateBehaviours()) m_behaviours.push_back(behaviour);
    }
    return m_behaviours;
}

Vector3 PlayerBase::Position() const { return PlayerController ? PlayerController->Position() : Vector3(0.0f); }

Engine::Quaternion PlayerBase::Rotation() const {
    return PlayerController ? PlayerController->Rotation() : Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

Vector3 PlayerBase::Direction() const { return PlayerController ? PlayerController->Direction() : Vector3(0.0f); }

float PlayerBase::MoveSpeed() const { return PlayerController ? PlayerController->MoveSpeed() : 0.0f; }

float PlayerBase::TargetMoveSpeed() const { return PlayerController ? PlayerController->TargetMoveSpeed() : 0.0f; }

void PlayerBase::SetCaughtInOffside(bool caught) {
    _caughtInOffside = caught;
    if (PlayerController) PlayerController->SetOffside(caught);
}

bool PlayerBase::MoveTo(float dT, Vector3 to, bool faceTowards, PlayerController::MovementType movementType) {
    return PlayerController && PlayerController->MoveTo(dT, to, faceTowards, movementType);
}

bool PlayerBase::LookTo(float dT, Vector3 to) { return PlayerController && PlayerController->LookTo(dT, to); }

void PlayerBase::Stop(float dT) {
    if (PlayerController) PlayerController->Stop(dT);
}

void PlayerBase::ProcessMovement(float time, float dT) {
    if (PlayerController) PlayerController->ProcessMovement(time, dT);
}

void PlayerBase::InstantStop() {
    if (!PlayerController) return;
    PlayerController->Stop(std::numeric_limits<float>::infinity());
    PlayerController->Animator().SetFloat(PlayerController::PlayerAnimatorVariable::Horizontal, 0.0f);
    PlayerController->Animator().SetFloat(PlayerController::PlayerAnimatorVariable::Vertical, 0.0f);
}

void PlayerBase::FocusToBall(float deltaTime, Ball& ball) {
    if (!IsHoldingBall) LookTo(deltaTime, ball.Position() - Position());
}

void PlayerBase::RandomizePositioningMistake(float time) {
    if (nextPositionMistakeCalculation > time) return;
    const auto* settings = EngineSettings::Current();
    nextPositionMistakeCalculation = time + (settings ? settings->PositioningMistakeUpdateInPerSeconds : 3.0f);
    Engine::Random& random = Engine::Random::Gameplay();
    const int b = random.Range(MatchPlayer.ActualPositioning, 100);
    const int c = random.Range(b - 101, 101 - b);
    const int d = random.Range(b - 101, 101 - b);
    const float modifier = settings ? settings->PositioningMistakeModifier : 0.1f;
    PositioningMistake = modifier * Vector3(static_cast<float>(c), 0.0f, static_cast<float>(d));
}

// The state is refreshed before the body check, so offside, direction and progress are updated
// even for a player without a body. Either goal may be null; the values that depend on it then
// keep what they had.
void PlayerBase::Behave(bool inputControlled, float time, float deltaTime, int fieldEndX, int /*fieldEndY*/,
                        Enums::MatchStatus matchStatus, Tactics::TeamBehaviour tactics, float offsideLine, Ball& ball,
                        GoalNet* goalNet, GoalNet* targetGoalNet, std::span<PlayerBase* const> /*teammates*/,
                        std::span<PlayerBase* const> opponents) {
    // Only a view is stored, so the caller's array must stay alive for as long as passes may be
    // searched.
    frameOpponents = opponents;
    UpdateHitSliderRotation();
    if (targetGoalNet) m_isInOffside = IsPositionOffside(Position(), *targetGoalNet, offsideLine).first;
    if (!IsHoldingBall) RandomizePositioningMistake(time);
    if (targetGoalNet) TargetGoalNet = targetGoalNet->Position();
    // The player's own net faces into the pitch, so the x of its direction is also the direction
    // he attacks.
    if (goalNet) toGoalXDirection = goalNet->Direction().x;
    const float x = Position().x;
    const auto length = static_cast<float>(fieldEndX);
    // Measured from his own goal line: on an 85 m pitch x = 17 is 0.2 when attacking +x and 0.8
    // when attacking the other way. `fieldEndX` must not be zero.
    PlayerFieldProgress = toGoalXDirection > 0.0f ? x / length : (length - x) / length;
    CurrentAct = Acts::Nothing;
    isInputControlled = inputControlled;
    if (!PlayerController) return;
    PlayerController->Up(deltaTime, matchStatus, ball);

    // The holder looks at a point 10 m ahead and 2 m up, the others at the ball. A recorded chaser
    // while attacking, or a marking target in other situations, replaces that.
    Vector3 look =
        IsHoldingBall ? Position() + PlayerController->Forward() * 10.0f + Vector3(0.0f, 2.0f, 0.0f) : ball.Position();
    if (tactics == Tactics::TeamBehaviour::Attacking) {
        if (chaserTarget) look = chaserTarget->Position();
    } else if (MarkingTarget) {
        look = MarkingTarget->Position();
    }
    PlayerController->SetHeadLook(deltaTime, look, 1.0f);
    // Cleared after use, so CanMyMarkersChaseMe has to record a chaser again before the next
    // frame's look.
    chaserTarget.Reset();
}

void PlayerBase::ProcessBehaviours(float time) {
    const auto* hitSettings = EngineOptions::EngineOptions_BallHitAnimations::Current();
    if (PlayerController && hitSettings &&
        PlayerController->IsAnimationABlocker(hitSettings->BlockBehavioursWhenThisClipsAreaPlaying))
        return;
    const int roll = Engine::Random::Gameplay().Range(0, 100);
    const auto level = Team ? Team->Team.AILevel : Enums::AILevel::Legendary;
    // The rate works as a percentage: 30 drops rolls 0 to 29, and the player makes no decision in
    // this call. A player without a team uses the Legendary rate.
    if (difficultySkipRate[static_cast<size_t>(level)] > static_cast<float>(roll)) return;

    const bool debug = PlayerController && PlayerController->IsDebuggerEnabled();
    const std::span<Behaviour* const> list = Behaviours();
    bool anyForced = false;
    for (Behaviour* behaviour : list) anyForced = anyForced || behaviour->ForceBehaviour;
    // Forced behaviours shut out the normal choice. All of them run, their results are ignored,
    // and the active behaviour and its deadline stay as they were.
    if (anyForced) {
        for (Behaviour* behaviour : list) {
            if (!behaviour->ForceBehaviour) continue;
            if (debug) Engine::Log::Info("[ProcessBehaviours] Forced behaviour => {0}", behaviour->Name());
            behaviour->Behave(behaviour == ActiveBehaviour);
        }
        return;
    }
    // Once the deadline passes, the active behaviour is dropped and the whole list competes again.
    // A negative deadline never passes, so such a behaviour runs until it returns false.
    if (NextBehaviour >= 0.0f && NextBehaviour < time) {
        ActiveBehaviour = nullptr;
    } else if (ActiveBehaviour) {
        if (debug) Engine::Log::Info("[ProcessBehaviours] Active behaviour => {0}", ActiveBehaviour->Name());
        // When the active behaviour gives up, nothing else is tried in this call; the next call
        // makes the new choice.
        if (!ActiveBehaviour->Behave(true)) ActiveBehaviour = nullptr;
        return;
    }
    // The first behaviour to return true has already acted and becomes active, so list position is
    // priority. If none accepts, the deadline is left alone.
    for (Behaviour* behaviour : list) {
        const bool wasActive = behaviour == ActiveBehaviour;
        if (!behaviour->Behave(wasActive)) {
            if (wasActive) {
                Engine::Log::Info("[ProcessBehaviours] Active behaviour reset (was => {0})", behaviour->Name());
                ActiveBehaviour = nullptr;
            }
            continue;
        }
        ActiveBehaviour = behaviour;
        NextBehaviour = time + BEHAVIOUR_CHANGE_OFFSET_AS_SECONDS;
        if (debug) Engine::Log::Info("[ProcessBehaviours] Active behaviour changed to => {0}", behaviour->Name());
        return;
    }
}

void PlayerBase::ActivateBehaviour(std::string_view behaviourName) {
    const std::span<Behaviour* const> list = Behaviours();
    if (list.empty()) return;
    Engine::Log::Info("Activate behaviour {0}", behaviourName);
    for (Behaviour* behaviour : list) {
        if (behaviour->Name() != behaviourName) continue;
        ActiveBehaviour = behaviour;
        // Negative switches the deadline off, so a behaviour activated by name is not replaced
        // just because time has passed. An unknown name leaves the current one running.
        NextBehaviour = -1.0f;
        return;
    }
    Engine::Log::Info("Activate behaviour {0} but not found in behaviour list.", behaviourName);
}

void PlayerBase::ResetBehaviours() {
    for (Behaviour* behaviour : Behaviours()) behaviour->ForceBehaviour = false;
    ActiveBehaviour = nullptr;
    // With no active behaviour and no forced flags left, the next ProcessBehaviours call goes
    // straight to a fresh choice.
    NextBehaviour = 0.0f;
}

std::pair<bool, float> PlayerBase::IsPositionOffside(float x, float goalX, float goalDirectionX, float offsideLine) {
    // Offside means strictly nearer to the goal than the line; level is onside. With the goal at
    // 85, the line at 70 and the net facing -1, x = 72 compares 13 with 15 and is offside. The
    // second value, 69, is one step back on the onside side and is returned in either case.
    return {std::abs(goalX - x) < std::abs(goalX - offsideLine), offsideLine + goalDirectionX};
}

std::pair<bool, float> PlayerBase::IsPositionOffside(Vector3 position, const GoalNet& targetGoalNet,
                                                     float offsideLine) {
    return IsPositionOffside(position.x, targetGoalNet.Position().x, targetGoalNet.Direction().x, offsideLine);
}

Vector3 PlayerBase::GetFieldPosition(bool /*teammateHasTheBall*/, Tactics::TeamBehaviour teamBehaviour, int fieldEndX,
                                     int fieldEndY, Vector3 ballPosition, PlayerBase* markingTarget, float offsideLine,
                                     GoalNet& goalNet, GoalNet& targetGoalNet) {
    const auto* formal = FieldPositions::FormalPositioning::Current();
    // Without a team, tactics or the formation table there is nothing to compute, so he is told to
    // stay where he is.
    if (!Team || !Team->Team.TeamTactics || !formal) return Position();
    std::optional<Tactics::MarkedOpponent> marked;
    if (markingTarget) marked = Tactics::MarkedOpponent{markingTarget->Position(), markingTarget->PlayerFieldProgress};
    Vector3 place = Team->Team.TeamTactics->GetFieldPosition(
        *formal, MatchPlayer.Position, Team->Team.TacticPresetType, teamBehaviour, Team->BallProgress(), fieldEndX,
        fieldEndY, ballPosition, marked, goalNet.Position(), goalNet.Direction());
    // Tests a point one step further towards the goal, to keep him that step short of the line.
    // With the line at 70 and the goal at 85, a place at 69.5 is tested as 70.5, found offside and
    // pulled back to 69.
    const auto [offside, onSideX] =
        IsPositionOffside(place + Vector3(toGoalXDirection, 0.0f, 0.0f), targetGoalNet, offsideLine);
    if (offside) place.x = onSideX;
    // Added after the offside correction, so the error can still carry him over the line. The
    // clamps come last so that it cannot carry him off the pitch.
    place += PositioningMistake;
    place.x = std::clamp(place.x, 0.0f, static_cast<float>(fieldEndX));
    place.z = std::clamp(place.z, 0.0f, static_cast<float>(fieldEndY));
    return place;
}

void PlayerBase::InitializeArrow() {
    // Searched for only until found. If the body has no such child, `Arrow` stays empty and
    // SetArrowActive does nothing.
    if (Arrow || !PlayerController) return;
    if (Engine::Transform* arrow = PlayerController->BodyObject().GetTransform().FindDeep("Arrow"))
        Arrow = &arrow->Owner();
}

void PlayerBase::SetArrowActive(bool active) {
    if (Arrow) Arrow->SetActive(active);
}

void PlayerBase::UpdateHitSliderRotation() {
    // A hidden bar is not turned, which spares the camera lookup for players who show none.
    if (!HitSlider || !HitSlider->ActiveInHierarchy()) return;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    Engine::Transform& bar = HitSlider->GetTransform();
    bar.LookAt(camera->GetTransform().Position());
    // Looking at the camera shows the camera the canvas's back; half a turn shows its face.
    bar.SetRotation(bar.Rotation() * Engine::Math::AngleAxis(180.0f, Engine::Math::Up));
}

void PlayerBase::InitializeHitSlider() {
    if (!HitSlider && PlayerController) {
        Engine::Transform* canvas = PlayerController->BodyObject().GetTransform().Find("Canvas");
        // The bar is taken to be the canvas's first child, so the order of children in the body
        // template matters.
        if (canvas && !canvas->Children().empty()) HitSlider = &canvas->Children().front()->Owner();
    }
    // Also runs when the bar was found earlier, so calling this again empties and hides it.
    if (HitSlider) {
        SetHitSliderValue(0.0f);
        HitSlider->SetActive(false);
    }
}

}  // namespace Morwick::MatchEngine::Players
