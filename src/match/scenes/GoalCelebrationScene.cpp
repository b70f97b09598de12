/*
 * Two scenes driven by match events: one carries a goal through its celebration to the restart,
 * the other walks the players off at the end. OnGoal records the goal, picks who celebrates and
 * freezes play. Behave then moves them step by step until the celebrator arrives or time runs out
 * and StartClip plays a clip. From there timers lead to EndCelebration and Restore, which puts
 * status, camera, physics and animation back for play. The token life_ ties those timers to the
 * current goal. The second scene waits for the final whistle and then blocks the match step.
 */
#include "match/scenes/GoalCelebrationScene.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/events/EventManager.hpp"
#include "engine/log/Log.hpp"
#include "engine/math/Random.hpp"

namespace Morwick::MatchEngine::MatchScenes {

using Enums::MatchStatus;
using Morwick::Events::EventManager;
using Players::PlayerController::PlayerAnimatorVariable;

GoalCelebrationScene::GoalCelebrationScene(IMatchSceneContext& context) : context_(&context) {
    EventManager::Subscribe<Events::GoalEvent>(this, &GoalCelebrationScene::OnGoal);
    subscribed_ = true;
}

GoalCelebrationScene::~GoalCelebrationScene() { Dispose(); }

void GoalCelebrationScene::Dispose() {
    // Dropped ahead of the subscription test, so pending timers lapse whether or not the scene is
    // still subscribed.
    life_.reset();
    if (!subscribed_) return;
    EventManager::UnSubscribe<Events::GoalEvent>(this, &GoalCelebrationScene::OnGoal);
    subscribed_ = false;
}

// The step runs only if the token that was current when it was scheduled still exists, so a timer
// firing after disposal does not touch the scene.
void GoalCelebrationScene::Later(float seconds, void (GoalCelebrationScene::*step)()) {
    context_->After(seconds, [this, step, life = std::weak_ptr<int>(life_)] {
        if (!life.expired()) (this->*step)();
    });
}

void GoalCelebrationScene::OnGoal(const std::shared_ptr<Events::GoalEvent>& record) {
    // True means team 1, the away side, scored. A missing record counts as false, a goal for team
    // 0.
    const bool homeOrAway = record && record->HomeOrAway;
    // Replacing the token lets the timers of an earlier goal expire, so an old Restore cannot cut
    // into this celebration.
    life_ = std::make_shared<int>(0);
    isCelebrating = true;
    context_->ResetJoystick();
    taskDone = false;
    celebrationAnimStarted = false;
    scorerTeam = homeOrAway ? 1 : 0;
    concedeTeam = 1 - scorerTeam;
    context_->AddGoal(scorerTeam);
    goalSide = homeOrAway;
    // A goal at 12.3 minutes is given as minute 13, one at exactly 12 as 12.
    minute = static_cast<int>(std::ceil(context_->Minutes()));
    celebrationStartTime = context_->Now();

    const std::optional<int> scorer = context_->GoalScorer(scorerTeam);
    celebrator = scorer;
    // After an own goal the scoring side's player nearest the ball celebrates, while
    // GoalScoredEvent still carries the record of the actual scorer.
    if (scorer && context_->TeamOf(*scorer) != scorerTeam) celebrator = NearestToBall(scorerTeam);
    if (!scorer || !celebrator) {
        // Nobody to celebrate: the goal stands and play restarts from the centre at once.
        Engine::Log::Error("[GoalCelebration] No scorer.");
        celebrator.reset();
        celebrators.clear();
        context_->SetStatus(MatchStatus::Freeze);
        EventManager::Trigger<Events::GoalScoredEvent>(
            Events::GoalScoredEvent(goalSide, scorer ? context_->RecordOf(*scorer) : nullptr, minute));
        Restore();
        return;
    }
    context_->SetGoalColliders(true);

    Engine::Random& looks = Engine::Random::Cosmetic();
    chosenCamStyle = static_cast<Camera::CelebrationCamStyle>(looks.Range(0, 3));
    chosenCelebrationCameraOffset = celebrationCameraOffsets[static_cast<size_t>(
        looks.Range(0, static_cast<int>(celebrationCameraOffsets.size())))];
    context_->StartCelebrationCamera(*celebrator, chosenCamStyle, chosenCelebrationCameraOffset, arcLerpDuration);

    context_->SetStatus(MatchStatus::Freeze | MatchStatus::Special);
    Engine::Log::Info("Match freezed.");
    for (int i = 0; i < context_->PlayerCount(); ++i) context_->SetArrowActive(i, false);

    // Must come before the loop below, where IsCelebrating reads the list to decide who loses
    // physics.
    ChooseCelebrators();
    for (int i = 0; i < context_->PlayerCount(); ++i) {
        if (!IsCelebrating(i)) context_->SetPhysics(i, false);
        if (context_->TeamOf(i) == concedeTeam) {
            context_->SetLayerWeight(i, 1, 1.0f);
            context_->SetAnimatorBool(i, PlayerAnimatorVariable::IsHappy, false);
        }
    }
    context_->SetAnimatorBool(*celebrator, PlayerAnimatorVariable::IsHappy, true);
    context_->SetLayerWeight(*celebrator, 1, 1.0f);
    // Counted in real time, unlike the steps scheduled through Later, but guarded by the same
    // token.
    context_->AfterRealTime(1.0f, [this, life = std::weak_ptr<int>(life_)] {
        if (life.expired()) return;
        context_->SetZoomMultiplier(CELEBRATION_ZOOM_MULTIPLIER);
        cameraSwitch = true;
    });

    Engine::Log::Info("[MatchManager] OnGoal {}", goalSide);
    Engine::Log::Info("GoalSide: {}", goalSide);
    EventManager::Trigger<Events::GoalScoredEvent>(
        Events::GoalScoredEvent(goalSide, context_->RecordOf(*scorer), minute));
}

// Empty when the team has no players; at equal distances the lower index stays.
std::optional<int> GoalCelebrationScene::NearestToBall(int team) const {
    std::optional<int> nearest;
    float best = INFINITY;
    for (int i = 0; i < context_->PlayerCount(); ++i) {
        if (context_->TeamOf(i) != team) continue;
        const float d = Engine::Math::Distance(context_->PositionOf(i), context_->BallPosition());
        if (d < best) best = d, nearest = i;
    }
    return nearest;
}

bool GoalCelebrationScene::IsCelebrating(int player) const {
    return player == celebrator || std::find(celebrators.begin(), celebrators.end(), player) != celebrators.end();
}

void GoalCelebrationScene::ChooseCelebrators() {
    celebrators.clear();
    if (!celebrator) return;
    const Engine::Vector3 from = context_->PositionOf(*celebrator);
    const auto points = context_->CelebrationPoints();
    // Remains the target when the context gives no points, so the celebrator is sent to the spot
    // he stands on.
    celebrationPoint = from;
    float best = INFINITY;
    for (const Engine::Vector3& point : points) {
        if (const float d = Engine::Math::Distance(point, from); d < best) best = d, celebrationPoint = point;
    }
    for (int i = 0; i < context_->PlayerCount(); ++i)
        if (i != *celebrator && context_->TeamOf(i) == scorerTeam) celebrators.push_back(i);
    // Sorting first lets the cut below keep the nearest teammates: a draw of 4 from ten leaves the
    // four closest to the point. Equal distances keep player order.
    std::stable_sort(celebrators.begin(), celebrators.end(), [&](int a, int b) {
        return Engine::Math::Distance(context_->PositionOf(a), celebrationPoint) <
               Engine::Math::Distance(context_->PositionOf(b), celebrationPoint);
    });
    const auto count = static_cast<size_t>(Engine::Random::Gameplay().Range(3, 6));
    if (celebrators.size() > count) celebrators.resize(count);
}

// Returns Failed once the clip starts, since StartClip clears isCelebrating; the rest of the
// sequence runs on timers and does not need this method.
ESceneResult GoalCelebrationScene::Behave(float deltaTime) {
    if (!isCelebrating) return ESceneResult::Failed;
    if (!taskDone) Celebrate(deltaTime);
    return ESceneResult::FreeLogic;
}

void GoalCelebrationScene::Celebrate(float deltaTime) {
    context_->ShowJoystick(false);
    if (!celebrator) return;  // Nothing to run; the restart is already under way.
    const bool arrived =
        context_->MoveTo(*celebrator, celebrationPoint, IMatchSceneContext::MovementType::BestHeCanDo, deltaTime);
    // The time limit keeps a celebrator who cannot reach the point from holding up the restart.
    if (arrived || context_->Now() - celebrationStartTime > CELEBRATION_TIME) {
        StartClip();
        return;
    }
    const Engine::Vector2 end = context_->FieldEnd();
    Engine::Random& random = Engine::Random::Gameplay();
    // The target is set anew at each step from the teammate's present spot, heading away from the
    // point with up to 45 degrees of turn. For a point at (0, 0, 30) and a teammate at (3, 0, 30),
    // a yaw of 0 gives (8, 0, 30) and one of 45 degrees about (6.5, 0, 26.5).
    for (int mate : celebrators) {
        const Engine::Vector3 at = context_->PositionOf(mate);
        Engine::Vector3 away = at - celebrationPoint;
        away.y = 0.0f;
        const float yaw = random.Range(-45.0f, 45.0f) * std::numbers::pi_v<float> / 180.0f;
        // Positive yaw turns +z toward +x.
        const Engine::Vector3 turned{away.x * std::cos(yaw) + away.z * std::sin(yaw), 0.0f,
                                     -away.x * std::sin(yaw) + away.z * std::cos(yaw)};
        Engine::Vector3 target = at + Engine::Math::Normalized(turned) * CO_CELEBRATOR_RUN;
        target.x = std::clamp(target.x, 0.0f, end.x);
        // FieldEnd is a Vector2, so its y is the limit for z.
        target.z = std::clamp(target.z, 0.0f, end.y);
        context_->MoveTo(mate, target, IMatchSceneContext::MovementType::BestHeCanDo, deltaTime);
    }
}

void GoalCelebrationScene::StartClip() {
    // Stops Behave from calling Celebrate again, which would start another clip at the next step.
    isCelebrating = false;
    celebrationAnimStarted = true;
    context_->SetCelebrationAnimStarted(true);
    const Clip& clip = celebrationClips[static_cast<size_t>(
        Engine::Random::Gameplay().Range(0, static_cast<int>(celebrationClips.size())))];
    context_->PlayState(*celebrator, clip.state);
    context_->SetAnimatorBool(*celebrator, PlayerAnimatorVariable::IsHappy, false);
    context_->SetLayerWeight(*celebrator, 1, 0.0f);
    Later(clip.seconds, &GoalCelebrationScene::EndCelebration);
}

void GoalCelebrationScene::EndCelebration() {
    taskDone = true;
    celebrationAnimStarted = false;
    context_->SetCelebrationAnimStarted(false);
    if (celebrator) context_->PlayState(*celebrator, "NormalLocomotion");
    // Going through a timer even without a delay means Restore, too, is skipped if the token has
    // gone.
    Later(0.0f, &GoalCelebrationScene::Restore);
}

void GoalCelebrationScene::Restore() {
    context_->ReturnCameraToPlay();
    // Clears Special alone: Freeze | Special becomes Freeze, so play stays held for the kick-off.
    context_->SetStatus(context_->Status() & ~MatchStatus::Special);
    // Sides are numbered from 1 here: concedeTeam 0 gives 1 and concedeTeam 1 gives 2.
    context_->SetKickOffSide(concedeTeam == 0 ? 1 : 2);
    context_->SetZoomMultiplier(0.0f);
    cameraSwitch = false;
    if (celebrator) context_->SetLayerWeight(*celebrator, 1, 0.0f);
    for (int i = 0; i < context_->PlayerCount(); ++i)
        if (context_->TeamOf(i) == concedeTeam) context_->SetLayerWeight(i, 1, 0.0f);
    context_->SetGoalColliders(false);
    // Switched on for everyone, including those who kept it, so nobody has to remember whose
    // physics was off.
    for (int i = 0; i < context_->PlayerCount(); ++i) context_->SetPhysics(i, true);
    const Engine::Vector2 end = context_->FieldEnd();
    context_->RestartFromCentre({end.x * 0.5f, 0.0f, end.y * 0.5f});
    // Needed on the path without a celebrator, where StartClip has not cleared it.
    isCelebrating = false;
    context_->ShowJoystick(true);
}

GoToDressingRoomScene::GoToDressingRoomScene(IMatchSceneContext& context) : context_(&context) {
    EventManager::Subscribe<Events::FinalWhistleEvent>(this, &GoToDressingRoomScene::OnFinalWhistle);
    subscribed_ = true;
}

GoToDressingRoomScene::~GoToDressingRoomScene() { Dispose(); }

void GoToDressingRoomScene::Dispose() {
    if (!subscribed_) return;
    EventManager::UnSubscribe<Events::FinalWhistleEvent>(this, &GoToDressingRoomScene::OnFinalWhistle);
    subscribed_ = false;
}

void GoToDressingRoomScene::OnFinalWhistle(const std::shared_ptr<Events::FinalWhistleEvent>&) {
    // Nothing in this class clears the flag again, so Behave keeps returning BlockLogic from here
    // on.
    isMatchCompleted = true;
    // Nothing is left to steer: the on-screen controls go, as they do for a celebration, until the match is left.
    context_->ShowJoystick(false);
}

ESceneResult GoToDressingRoomScene::Behave(float deltaTime) {
    if (!isMatchCompleted) return ESceneResult::Failed;
    context_->ReleaseBall();
    const Engine::Vector3 exit{context_->FieldEnd().x * 0.5f, 0.0f, EXIT_Z};
    for (int i = 0; i < context_->PlayerCount(); ++i) {
        context_->SetPhysics(i, true);
        // Movement is processed only for players who have not arrived. With a field end of x = 100
        // the exit is (50, 0, -50).
        if (!context_->MoveTo(i, exit, IMatchSceneContext::MovementType::Relax, deltaTime))
            context_->ProcessMovement(i, deltaTime);
    }
    return ESceneResult::BlockLogic;
}

}  // namespace Morwick::MatchEngine::MatchScenes
