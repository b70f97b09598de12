// Restarts after the ball left the pitch: throw-ins, goal kicks and corners. Every restart freezes play,
// whistles, waits a second, hides the teleport behind a camera transition, places everybody at once and
// lets play resume a second after the transition.
#include "core/events/EventManager.hpp"
#include "core/graphics/CameraTransition.hpp"
#include "core/utilities/EnumNames.hpp"
#include "engine/log/Log.hpp"
#include "engine/math/Random.hpp"
#include "engine/task/Waits.hpp"
#include "match/ball/Ball.hpp"
#include "match/camera/CameraSystem.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/manager/SetPieceRules.hpp"
#include "match/players/controller/PlayerAnimator.hpp"
#include "match/positions/PlacementTables.hpp"
#include "match/positions/PositionsTable.hpp"
#include "match/statistics/StatisticsManager.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::MatchEngine {
namespace {

using Morwick::Events::EventManager;
using Players::PlayerBase;
using Tactics::TeamBehaviour;

// Empty for a missing player and for one without a team, so the set-piece rules can be asked even
// when nobody is known to have touched the ball.
std::optional<int> TeamOf(const PlayerBase* player) {
    if (!player || !player->Team) return std::nullopt;
    return player->Team->TeamId;
}

Engine::Vector3 Flat(Engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

void FaceFlat(PlayerBase& player, Engine::Vector3 target) {
    const Engine::Vector3 to = Flat(target - player.Position());
    // A zero vector gives no direction to look in: a player standing exactly on the target keeps
    // his rotation.
    if (Engine::Math::SqrMagnitude(to) > 0.0f)
        player.PlayerController->SetInstantRotation(Engine::Math::LookRotation(to));
}

}  // namespace

// Walks both sides, since the previous taker may belong to either. It has to run before the new
// taker is marked; run afterwards, it would wipe the flag just set.
void MatchManager::ClearRestartState() {
    for (PlayerBase* player : allPlayers_) {
        if (!player) continue;
        player->ballHitAnimationEvent = Players::BallHitAnimationEvent::None;
        player->IsThrowHolder = false;
        player->IsGoalKickHolder = false;
        player->IsCornerHolder = false;
    }
}

void MatchManager::OnThrowIn(const std::shared_ptr<Events::ThrowInEvent>& record) {
    if (!record || !ball || !GameTeam1 || !GameTeam2) return;
    Engine::Vector3 point = record->Position;
    // A ball that crossed the touchline is brought back onto it: on a width of 60, z 61.2 becomes
    // 60. x is left as reported.
    point.z = Engine::Math::Clamp(point.z, 0.0f, static_cast<float>(fieldEndY));
    const int teamId = SetPieceRules::ThrowInTeam(TeamOf(ball->LastTouchedPlayer.Get()), point.x, fieldEndX);
    GameTeam& side = teamId == GameTeam2->TeamId ? *GameTeam2 : *GameTeam1;
    // Passing GK keeps the goalkeeper from being picked as the thrower, however near he is.
    Foul(Enums::FoulType::ThrowIn, point, side, Data::Positions::GK);
}

void MatchManager::OnCorner(const std::shared_ptr<Events::OutEvent>& record) {
    if (!record || !ball || !GameTeam1 || !GameTeam2) return;
    const int quarter = record->Part;
    // GoalKick and Corner use the quarter directly as an index into arrays of four, so the range
    // is enforced here, before either is called.
    if (quarter < 0 || quarter > 3) return;
    const auto decision = SetPieceRules::AfterEndLine(quarter, TeamOf(ball->LastTouchedPlayer.Get()));
    if (decision.restart == SetPieceRules::EndLineRestart::GoalKick) {
        GoalKick(quarter);
    } else {
        Corner(quarter);
    }
}

void MatchManager::GoalKick(int quarter) {
    if (!ball || !GameTeam1 || !GameTeam2 || !goalKickSpots[static_cast<size_t>(quarter)]) return;
    // Reports the speed with which the ball went out, so it must be read before the restart resets
    // the ball.
    EventManager::Trigger<Events::ShootWentOutEvent>(
        std::make_shared<Events::ShootWentOutEvent>(Engine::Math::Magnitude(ball->Velocity())));
    // Quarters 0 and 1 are the home end, 2 and 3 the away end; the side defending that end takes
    // the goal kick. Corner uses the opposite mapping: quarter 3 is an away goal kick but a home
    // corner.
    GameTeam& side = quarter <= 1 ? *GameTeam1 : *GameTeam2;
    Foul(Enums::FoulType::GoalKick, goalKickSpots[static_cast<size_t>(quarter)]->Position(), side,
         Data::Positions::ParametersCount);
}

// Schedules the resume and returns at once, so callers go on placing players while the transition
// runs. The extra action runs after the status has changed.
void MatchManager::ResumeAfterTransition(uint64_t matchId, std::function<void()> alsoDone) {
    Engine::Ref<MatchManager> self(this);
    auto resume = [self, matchId, alsoDone = std::move(alsoDone)] {
        // The transition's callback is not one of the match's own waits, so it checks for itself
        // that the same match is still on. The second that follows is covered by WaitForMoment.
        if (!self || self->matchId_ != matchId) return;
        self->WaitForMoment(1.0f, [self, alsoDone] {
            if (!self) return;
            // The status does not go straight to Playing, so the clock stays still until something
            // sets that status.
            self->MatchFlags = Enums::MatchStatus::WaitingForKickOff;
            if (alsoDone) alsoDone();
        });
    };
    if (auto* transition = Morwick::CameraTransition::Current()) {
        transition->StartTransition(std::move(resume));
    } else {
        resume();
    }
}

// Works in two phases: play freezes and the whistle sounds immediately, then a second later
// everything is moved in one callback. `side` is the team that gets the ball. It is carried across
// the wait as a Ref, which is tested again before use.
void MatchManager::Foul(Enums::FoulType kind, Engine::Vector3 point, GameTeam& side, Data::Positions excluded,
                        const std::function<void()>& onTransition) {
    Engine::Log::Info("[Foul] {}", Morwick::Utilities::ToString(kind));
    MatchFlags = Enums::MatchStatus::Freeze;
    const bool goalKick = kind == Enums::FoulType::GoalKick;
    if (goalKick) SetOutColliders(true);
    EventManager::Trigger<Events::RefereeShortWhistleEvent>(std::make_shared<Events::RefereeShortWhistleEvent>());
    ResetOffsides();
    Engine::Ref<GameTeam> restarting(&side);
    const uint64_t matchId = matchId_;
    WaitForMoment(1.0f, [this, kind, point, restarting, excluded, onTransition, goalKick, matchId] {
        if (!restarting || !ball || !GameTeam1 || !GameTeam2 || !goalNet1 || !goalNet2) return;
        ResumeAfterTransition(matchId);
        // Called synchronously once the transition has been requested and before anything is
        // moved, not when the transition ends.
        if (onTransition) onTransition();
        if (goalKick) SetOutColliders(false);
        ball->ResetBall(point);
        ClearRestartState();
        const bool homeRestarts = restarting.Get() == GameTeam1.Get();
        const Engine::Vector3 line1 = offsideLine1 ? offsideLine1->Position() : Engine::Vector3{0.0f};
        const Engine::Vector3 line2 = offsideLine2 ? offsideLine2->Position() : Engine::Vector3{0.0f};
        const auto placeHome = [&](bool withBall) {
            PlaceForRestart(*GameTeam1, *goalNet1, *goalNet2, line2, withBall, kind, point, excluded);
        };
        const auto placeAway = [&](bool withBall) {
            PlaceForRestart(*GameTeam2, *goalNet2, *goalNet1, line1, withBall, kind, point, excluded);
        };
        // The restarting side goes first because its placement ends by giving the ball to the
        // taker; the other side is then placed with the new holder already chosen.
        if (homeRestarts) {
            placeHome(true);
            placeAway(false);
        } else {
            placeAway(true);
            placeHome(false);
        }
        if (Statistics) Statistics->ResetPositions();
    });
}

// Puts the whole side on its restart places, then, for the side with the ball, picks a taker and
// moves him a second time to the spot.
void MatchManager::PlaceForRestart(GameTeam& side, GoalNet& goal, GoalNet& targetGoal, Engine::Vector3 offsideLine,
                                   bool withBall, Enums::FoulType kind, Engine::Vector3 point,
                                   Data::Positions excluded) {
    const auto [taking, other] = SetPieceRules::Situations(kind);
    const TeamBehaviour situation = withBall ? taking : other;
    Engine::Log::Info("Reorder team with behaviour: {}", Morwick::Utilities::ToString(situation));
    const bool teammateHasBall = ball->HolderPlayer && ball->HolderPlayer->Team == &side;
    for (PlayerBase* player : side.GamePlayers()) {
        if (!player || !player->PlayerController) continue;
        Engine::Vector3 place = player->GetFieldPosition(teammateHasBall, situation, fieldEndX, fieldEndY, point,
                                                         nullptr, offsideLine.x, goal, targetGoal);
        place = SetPieceRules::ClampPlace(place, fieldEndX, fieldEndY);
        player->PlayerController->SetInstantPosition(place);
        FaceFlat(*player, point);
        player->InstantStop();
    }
    if (!withBall) return;

    // The taker is the player nearest the point measured from the places just assigned, not from
    // where he was when play stopped. On equal distances the earlier player in the list wins.
    PlayerBase* taker = nullptr;
    float best = 0.0f;
    for (PlayerBase* player : side.GamePlayers()) {
        if (!player || !player->PlayerController || player->MatchPlayer.Position == excluded) continue;
        const float d = Engine::Math::SqrMagnitude(player->Position() - point);
        if (!taker || d < best) {
            taker = player;
            best = d;
        }
    }
    // With nobody eligible, the side keeps its places and no one is given the ball.
    if (!taker) return;
    const Engine::Vector3 spot = SetPieceRules::ClampSpot(point, fieldEndX, fieldEndY);
    const Engine::Vector3 target = targetGoal.Position();
    switch (kind) {
        case Enums::FoulType::GoalKick:
            taker->IsGoalKickHolder = true;
            taker->PlayerController->SetInstantPosition(SetPieceRules::GoalKickTakerPlace(spot, target));
            break;
        case Enums::FoulType::ThrowIn:
            taker->IsThrowHolder = true;
            taker->PlayerController->Animator().SetBool(Players::PlayerController::PlayerAnimatorVariable::ThrowInIdle,
                                                        true);
            taker->PlayerController->SetInstantPosition(spot);
            break;
        case Enums::FoulType::Foul:
            taker->PlayerController->SetInstantPosition(spot);
            break;
    }
    // Taken after the taker's second move, because his earlier turn was toward the point he may
    // now be standing on. He ends up facing the goal his side attacks.
    const Engine::Vector3 facing = target - taker->Position();
    if (Engine::Math::SqrMagnitude(facing) > 0.0f) {
        taker->PlayerController->SetInstantRotation(Engine::Math::LookRotation(facing));
    }
    // Comes last, when the taker's place and rotation are final.
    ball->Hold(*taker);
}

// Does not go through Foul: the taker is chosen by skill and both sides are laid out from corner
// tables. The whistle also differs, sounding after the one-second wait instead of before it.
void MatchManager::Corner(int quarter) {
    EventManager::Trigger<Events::CornerEvent>(std::make_shared<Events::CornerEvent>(quarter));
    Engine::Log::Info("[MatchManager] Corner {}", quarter);
    MatchFlags = Enums::MatchStatus::Freeze;
    ResetOffsides();
    SetOutColliders(true);
    const uint64_t matchId = matchId_;
    WaitForMoment(1.0f, [this, quarter, matchId] {
        Engine::Tasks::Start(CornerRoutine(quarter, matchId), Engine::Ref<Object>(this));
    });
}

// Everything up to the camera switch runs without suspending, so ball, taker and both sides move
// in one go. The arguments are taken by value and remain valid after the suspension.
Engine::Task<> MatchManager::CornerRoutine(int quarter, uint64_t matchId) {
    Engine::Ref<MatchManager> alive(this);
    if (!ball || !GameTeam1 || !GameTeam2 || !goalNet1 || !goalNet2 || !cornerSpots[static_cast<size_t>(quarter)]) {
        co_return;
    }
    EventManager::Trigger<Events::RefereeShortWhistleEvent>(std::make_shared<Events::RefereeShortWhistleEvent>());
    auto* cameras = Camera::CameraSystem::Current();
    // Must be read before the switch to the corner camera below, or the restore after the
    // transition would return to the corner view.
    const std::string previousCamera = cameras ? cameras->CurrentCameraType() : std::string();
    ResumeAfterTransition(matchId, [previousCamera] {
        if (auto* system = Camera::CameraSystem::Current(); system && !previousCamera.empty()) {
            Engine::Tasks::Start(system->SwitchCamera(previousCamera));
        }
    });

    const Engine::Vector3 spot = cornerSpots[static_cast<size_t>(quarter)]->Position();
    SetOutColliders(false);
    ball->ResetBall(spot);
    ClearRestartState();
    GameTeam& attacking = quarter > 1 ? *GameTeam1 : *GameTeam2;
    PlayerBase* taker = nullptr;
    for (PlayerBase* player : attacking.GamePlayers()) {
        if (!player || !player->PlayerController || player->IsGK()) continue;
        // The best long-ball rating takes the corner, the keeper excepted. The comparison is
        // strict, so with ratings 70, 82, 82 the second player is chosen.
        if (!taker || player->MatchPlayer.GetLongBall() > taker->MatchPlayer.GetLongBall()) taker = player;
    }
    if (taker) {
        taker->InstantStop();
        taker->PlayerController->SetInstantPosition(SetPieceRules::CornerTakerPlace(spot, quarter));
        FaceFlat(*taker, spot);
        taker->IsCornerHolder = true;
        ball->Hold(*taker);
    }
    const auto* attackerTable = FieldPositions::PlacementTables::AttackerCorner();
    const auto* defenderTable = FieldPositions::PlacementTables::DefenderCorner();
    // By now the resume is scheduled and the taker has been given the ball, so play still
    // continues; just the layout of the sides and the corner camera are skipped.
    if (!attackerTable || !defenderTable) {
        Engine::Log::Error("[MatchManager] A corner placement table is missing: the sides stay where they are.");
        co_return;
    }
    const bool homeAttacks = &attacking == GameTeam1.Get();
    // Both sides are always laid out, with the tables swapped according to who attacks. Only the
    // attacking side is told of the taker; the other gets null. The cast gives both branches the
    // common interface type.
    GameTeam1->CornerPrePosition(
        homeAttacks ? taker : nullptr,
        homeAttacks ? static_cast<const FieldPositions::IFieldPositioning&>(*attackerTable) : *defenderTable, fieldEndX,
        fieldEndY, *goalNet1, *ball);
    GameTeam2->CornerPrePosition(
        homeAttacks ? nullptr : taker,
        homeAttacks ? static_cast<const FieldPositions::IFieldPositioning&>(*defenderTable) : *attackerTable, fieldEndX,
        fieldEndY, *goalNet2, *ball);
    // The teleport is no running for the statistics.
    if (Statistics) Statistics->ResetPositions();
    if (cameras) {
        co_await cameras->SwitchCamera("Corner");
        // The match may have ended during the camera switch. `alive` is tested first because
        // matchId_ is a member of this object, and the camera system is looked up anew instead of
        // reusing the earlier pointer.
        if (!alive || matchId_ != matchId) co_return;
        if (auto* system = Camera::CameraSystem::Current()) system->FocusToBall();
    }
}

}  // namespace Morwick::MatchEngine
