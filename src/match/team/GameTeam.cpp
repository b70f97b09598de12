/*
 * Builds a side's players from its match record and then steps them frame by frame. SetTeam swaps
 * manager, kits and players together: owned_ keeps the player objects alive, while players_ points
 * at them by squad slot and holds null where creation failed, so loops over players_ test for
 * null. Behave is the way in for a frame: input listeners and the manager run before the ball
 * progress is taken, the timed name and marking refresh reads that progress, and StepPlayer comes
 * last for each player. Marking links are written onto the players of both sides, so a refresh
 * here also changes the opponents.
 */
#include "match/team/GameTeam.hpp"

#include <algorithm>

#include "core/data/FormationRules.hpp"
#include "core/events/EventManager.hpp"
#include "core/utilities/EnumNames.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Time.hpp"
#include "match/ball/Ball.hpp"
#include "match/events/PlayerEvents.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/graphics/MatchGraphics.hpp"
#include "match/input/TeamInputListener.hpp"
#include "match/manager/AIManagerHandler.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/players/PlayerUI.hpp"
#include "match/players/behaviours/BaseBehaviour.hpp"
#include "match/team/TeamRules.hpp"

namespace Morwick::MatchEngine {
namespace {

using Morwick::Events::EventManager;
using Players::PlayerBase;

// A player without a controller counts as having physics off, so callers need no null test of
// their own.
bool PhysicsOn(const PlayerBase& player) {
    return player.PlayerController && player.PlayerController->IsPhysicsEnabled();
}

// Gate for CreateBasePlayer: a position outside this list yields no player and leaves its squad
// slot null. A new position must be added here before it can be fielded.
bool HasRole(Data::Positions position) {
    using P = Data::Positions;
    switch (position) {
        case P::GK:
        case P::RB:
        case P::LB:
        case P::CB:
        case P::CB_R:
        case P::CB_L:
        case P::DMF:
        case P::DMF_R:
        case P::DMF_L:
        case P::CM:
        case P::CM_L:
        case P::CM_R:
        case P::RMF:
        case P::LMF:
        case P::AMF:
        case P::AMF_R:
        case P::AMF_L:
        case P::LW:
        case P::RW:
        case P::ST:
        case P::ST_L:
        case P::ST_R:
            return true;
        default:
            return false;
    }
}

}  // namespace

void GameTeam::SetTeam(MatchTeam team) {
    Engine::Log::Info("[GameTeam] Set Team to {}", team.Team ? team.Team->TeamName : std::string("?"));
    Team = std::move(team);
    const MatchManager* manager = MatchManager::Current();
    if (manager && manager->UserTeam() == this) {
        tacticManager = std::make_unique<UserManager>();
    } else if (manager && manager->GameTeam1 && manager->GameTeam2) {
        // The side with id 1 faces GameTeam1; any other id faces GameTeam2.
        GameTeam& opponent = TeamId == 1 ? *manager->GameTeam1 : *manager->GameTeam2;
        tacticManager = std::make_unique<AIManagerHandler>(TeamId == 1, *this, opponent);
    } else {
        // With no match manager, or with one of its two sides unset, the side runs without a
        // manager; Behave tests for that.
        tacticManager.reset();
    }
    // The old players are disposed before the formation lookup below, so if that lookup throws,
    // the side is left with no players rather than with the previous ones.
    Clear();

    if (Team.Team) {
        // A non-zero Kit selects the away kit. If the kit or the material source is absent,
        // mainKit and gkKit keep the values they had.
        const Database::KitPtr& kit = Team.Kit ? Team.Team->AwayKit : Team.Team->HomeKit;
        const auto* materials = Graphics::InGameKitMaterial::Current();
        if (kit && materials) {
            mainKit = materials->GetMaterial(kit->KitMaterial, kit->Color1, kit->Color2);
            gkKit = materials->GetMaterial(kit->GKKitMaterial, kit->GKColor1, kit->GKColor2);
        }
    }

    // At most 11 records are used; a shorter list simply gives fewer slots.
    const size_t count = std::min<size_t>(Team.Players.size(), 11);
    const auto& formation = Data::FormationRules::GetTeamFormation(Team.Formation);
    // Slots start as null so that index i stays the squad slot even when a creation fails. owned_
    // has no such gaps: if slot 3 fails, players_[3] is null while owned_[3] holds the player of
    // slot 4.
    players_.assign(count, nullptr);
    owned_.clear();
    for (size_t i = 0; i < count; ++i) {
        std::unique_ptr<PlayerBase> player = CreateBasePlayer(Team.Players[i]);
        Engine::Log::Info("Created player {}", i);
        if (!player) {
            Engine::Log::Error("Position {} is not implemented.", Morwick::Utilities::ToString(formation.Positions[i]));
            continue;
        }
        player->InitializeArrow();
        player->InitializeHitSlider();
        // The raw pointer is taken before the move empties the unique_ptr; the object itself does
        // not move, so the pointer stays valid until Clear.
        players_[i] = player.get();
        owned_.push_back(std::move(player));
    }
    // Makes the next Behave with a time above 0 refresh names and markings at once instead of
    // waiting out the old timer.
    m_nextName = 0.0f;
}

// Dispose runs while the objects still exist, then both lists are emptied together because
// players_ points into what owned_ destroys. Spans taken earlier from GamePlayers must not be used
// afterwards.
void GameTeam::Clear() {
    for (auto& player : owned_) {
        if (player) player->Dispose();
    }
    owned_.clear();
    players_.clear();
}

std::unique_ptr<PlayerBase> GameTeam::CreateBasePlayer(const MatchPlayer& record) {
    if (!HasRole(record.Position)) return nullptr;
    const bool keeper = record.Position == Data::Positions::GK;
    std::shared_ptr<Engine::Material> kit = keeper ? gkKit : mainKit;
    if (MakeRole) return MakeRole(*this, record, std::move(kit));
    return std::make_unique<PlayerBase>(this, record, std::move(kit));
}

void GameTeam::AddInputListener(int index) {
    if (index < 0 || index >= MaxControllers) {
        Engine::Log::Error("[GameTeam] Controller index must be 0..{}, was {}.", MaxControllers - 1, index);
        return;
    }
    // Assigning over the slot would destroy the old listener without its Clear call, so it is
    // removed explicitly first.
    RemoveInputListener(index);
    inputListeners[static_cast<size_t>(index)] = std::make_unique<Input::TeamInputListener>(index, *this);
    Engine::Log::Info("[GameTeam] Input listener added to the team.");
}

void GameTeam::RemoveInputListener(int index) {
    if (index < 0 || index >= MaxControllers) {
        Engine::Log::Error("[GameTeam] Controller index must be 0..{}, was {}.", MaxControllers - 1, index);
        return;
    }
    auto& slot = inputListeners[static_cast<size_t>(index)];
    if (slot) slot->Clear();
    slot.reset();
}

void GameTeam::ClearAllInputListeners() {
    for (int i = 0; i < MaxControllers; ++i) RemoveInputListener(i);
}

// Compares addresses, so it is true only for the very object that some listener currently has as
// its active player.
bool GameTeam::IsPlayerInputControlled(const PlayerBase& player) const {
    return std::any_of(inputListeners.begin(), inputListeners.end(),
                       [&](const auto& listener) { return listener && listener->ActivePlayer() == &player; });
}

void GameTeam::KeepPlayerBehavioursForAShortTime() {
    // An absolute game time, not a duration: at 12.0 s every player gets 12.1.
    const auto until = static_cast<float>(Engine::Time::GameTime()) + 0.1f;
    for (PlayerBase* player : players_) {
        if (player) player->NextBehaviour = until;
    }
}

void GameTeam::OnEnable() {
    EventManager::Subscribe<Events::PlayerControlBallEvent>(this, &GameTeam::OnPlayerControlBall);
}

void GameTeam::OnDisable() {
    EventManager::UnSubscribe<Events::PlayerControlBallEvent>(this, &GameTeam::OnPlayerControlBall);
}

// The event only serves as a trigger; the holder is read from the ball. He is not checked against
// this side, so an untouchable keeper of either team makes this side's players reset their
// behaviours.
void GameTeam::OnPlayerControlBall(const std::shared_ptr<Events::PlayerControlBallEvent>& /*record*/) {
    const Ball* ball = Ball::Current();
    const PlayerBase* holder = ball ? ball->HolderPlayer.Get() : nullptr;
    if (!holder || !holder->IsGK() || !holder->IsGKUntouchable) return;
    for (PlayerBase* player : players_) {
        if (player) player->ResetBehaviours();
    }
}

void GameTeam::Behave(float time, float deltaTime, int fieldEndX, int fieldEndY, Enums::MatchStatus matchStatus,
                      Tactics::TeamBehaviour situation, float density, Engine::Vector3 offsideLine,
                      Engine::Vector3 ourOffsideLine, Ball& ball, GoalNet& goalNet, GoalNet& targetGoalNet,
                      std::span<PlayerBase* const> opponents) {
    // Listeners run first so that an active player they change this frame is already seen by
    // IsPlayerInputControlled in StepPlayer.
    for (auto& listener : inputListeners) {
        if (listener) listener->Behave(deltaTime);
    }
    teamDensity_ = density;
    if (tacticManager) tacticManager->Run();
    ballProgress_ = TeamRules::BallProgress(goalNet.Position().x, ball.Position().x, fieldEndX);
    // The timer restarts from the current time: a refresh at 5.2 sets 6.2, and the next comes in
    // the first frame later than that. ballProgress_ must be set above, as UpdateMarkings passes
    // it to the marker search.
    if (m_nextName < time) {
        m_nextName = time + NAME_TIMER_DELAYER;
        RefreshNames(ball);
        UpdateMarkings(opponents);
    }
    for (PlayerBase* player : players_) {
        if (!player) {
            Engine::Log::Error("Player is null.");
            continue;
        }
        StepPlayer(*player, time, deltaTime, fieldEndX, fieldEndY, matchStatus, situation, offsideLine, ourOffsideLine,
                   ball, goalNet, targetGoalNet, opponents);
    }
}

void GameTeam::StepPlayer(PlayerBase& player, float time, float deltaTime, int fieldEndX, int fieldEndY,
                          Enums::MatchStatus matchStatus, Tactics::TeamBehaviour situation, Engine::Vector3 offsideLine,
                          Engine::Vector3 ourOffsideLine, Ball& ball, GoalNet& goalNet, GoalNet& targetGoalNet,
                          std::span<PlayerBase* const> opponents) {
    if (!player.PlayerController) return;
    const bool inputControlled = IsPlayerInputControlled(player);
    // With physics off the player is slowed by a quarter step, yet his behaviours and Behave below
    // still receive this frame's data.
    if (!PhysicsOn(player)) player.Stop(deltaTime * 0.25f);
    // Behaviours get the frame's state before player.Behave and ProcessBehaviours, which could
    // otherwise act on last frame's values.
    for (Players::Behaviours::BaseBehaviour* behaviour : player.Behaviours()) {
        if (!behaviour) continue;
        behaviour->SetBehaviour(&player, inputControlled, time, deltaTime, fieldEndX, fieldEndY, matchStatus, situation,
                                offsideLine.x, ourOffsideLine.x, &ball, &goalNet, &targetGoalNet, players_, opponents);
    }
    player.Behave(inputControlled, time, deltaTime, fieldEndX, fieldEndY, matchStatus, situation, offsideLine.x, ball,
                  &goalNet, &targetGoalNet, players_, opponents);
    // While physics is off or a ball-hit animation event is pending, the player neither processes
    // behaviours nor is stopped below.
    if (!PhysicsOn(player) || player.ballHitAnimationEvent != Players::BallHitAnimationEvent::None) return;
    // The order of the cases matters: a freeze stops even the ball holder, and the holder may act
    // even when CanIMove refuses the others.
    if (matchStatus == Enums::MatchStatus::Freeze) {
        player.Stop(deltaTime);
    } else if (ball.HolderPlayer.Get() == &player) {
        player.ProcessBehaviours(time);
    } else if (MatchManager::CanIMove(situation)) {
        player.ProcessBehaviours(time);
    } else {
        player.Stop(deltaTime);
    }
}

// Squared distances are enough because only their order counts. The order holds indices into the
// scratch lists, not squad slots: keys 9, 4, 25, 4 give 1, 3, 0, 2, so entries 1 and 3 show their
// names and the others are told to hide theirs.
void GameTeam::RefreshNames(Ball& ball) {
    scratchPlayers_.clear();
    scratchKeys_.clear();
    for (PlayerBase* player : players_) {
        if (!player) continue;
        scratchPlayers_.push_back(player);
        scratchKeys_.push_back(Engine::Math::SqrMagnitude(ball.BallPosition(*player, 0.0f) - player->Position()));
    }
    TeamRules::StableOrder(scratchKeys_, false, scratchOrder_);
    for (size_t rank = 0; rank < scratchOrder_.size(); ++rank) {
        PlayerBase* player = scratchPlayers_[scratchOrder_[rank]];
        if (player->PlayerController) player->PlayerController->UI().ShowName(rank < 2);
    }
}

// Works in two directions: an opponent's Markers lists this side's candidates against him, and a
// player's MarkingTarget is the one opponent he is assigned. Both are wiped first, since the
// assignment below treats an empty MarkingTarget as a free player.
void GameTeam::UpdateMarkings(std::span<PlayerBase* const> opponents) {
    for (PlayerBase* player : players_) {
        if (player) player->MarkingTarget = {};
    }
    for (PlayerBase* opponent : opponents) {
        if (opponent) opponent->Markers.Clear();
    }
    // RefreshNames uses the same scratch lists, so their contents never carry over from one method
    // to the other.
    scratchPlayers_.clear();
    scratchKeys_.clear();
    for (PlayerBase* opponent : opponents) {
        if (!opponent || opponent->IsGK() || !PhysicsOn(*opponent)) continue;
        scratchPlayers_.push_back(opponent);
        scratchKeys_.push_back(opponent->PlayerFieldProgress);
    }
    std::vector<PlayerBase*>& defenders = scratchDefenders_;
    defenders.clear();
    // Despite the name, this takes every player of the side with physics on, his keeper included.
    for (PlayerBase* player : players_) {
        if (player && PhysicsOn(*player)) defenders.push_back(player);
    }
    if (BestOptionsToTarget) {
        // The most advanced opponents choose first, so they get their best marker before he is
        // taken.
        TeamRules::StableOrder(scratchKeys_, true, scratchOrder_);
        for (size_t index : scratchOrder_) {
            PlayerBase* attacker = scratchPlayers_[index];
            const Players::BestOptions best = BestOptionsToTarget(*attacker, defenders, ballProgress_, 4, true);
            for (PlayerBase* defender : best) attacker->Markers.Add(Engine::Ref<PlayerBase>(defender));
            // Only the first candidate still free is assigned. If A's options are D1, D2 and B's
            // are D1, D3, then D1 takes A and D3 takes B; an opponent whose options are all taken
            // keeps his Markers but nobody targets him.
            for (PlayerBase* defender : best) {
                if (defender && !defender->MarkingTarget) {
                    defender->MarkingTarget = Engine::Ref<PlayerBase>(attacker);
                    break;
                }
            }
        }
    }
    PlayerBase* keeper = nullptr;
    for (PlayerBase* opponent : opponents) {
        if (opponent && opponent->IsGK()) {
            keeper = opponent;
            break;
        }
    }
    // The opposing keeper is entered as a marker of this side's active players, whether or not a
    // marker search is set.
    for (PlayerBase* defender : defenders) defender->Markers.Add(Engine::Ref<PlayerBase>(keeper));
}

}  // namespace Morwick::MatchEngine
