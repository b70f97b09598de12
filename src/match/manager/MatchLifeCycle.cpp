// The match manager's life cycle: creation, the kick-off, the late match step, the clock and clearing.
#include <cmath>

#include "core/database/MatchCreateRequest.hpp"
#include "core/events/EventManager.hpp"
#include "core/input/GameInput.hpp"
#include "engine/log/Log.hpp"
#include "engine/math/Random.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/task/Waits.hpp"
#include "match/ball/Ball.hpp"
#include "match/camera/CameraSystem.hpp"
#include "match/events/TeamChangedTactic.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/graphics/MatchGraphics.hpp"
#include "match/input/TeamInputListener.hpp"
#include "match/manager/KickOffCounter.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/manager/MatchRules.hpp"
#include "match/players/controller/PlayerAnimator.hpp"
#include "match/players/referees/AbstractReferee.hpp"
#include "match/scenes/IMatchScene.hpp"
#include "match/settings/EngineOptions_BallDropPrediction.hpp"
#include "match/settings/EngineOptions_BallHitAnimations.hpp"
#include "match/settings/EngineOptions_CrossBallSettings.hpp"
#include "match/settings/EngineOptions_ShootingSettings.hpp"
#include "match/settings/EngineSettings.hpp"
#include "match/settings/GKSettings.hpp"
#include "match/settings/PlayerSkillCurves.hpp"
#include "match/statistics/StatisticsManager.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::MatchEngine {
namespace {

using Morwick::Events::EventManager;
using Players::PlayerBase;
using Players::PlayerController::PlayerAnimatorVariable;

// A player or referee without a controller has no body to stop; `PlaceBody` skips such a one in
// the same way.
void StopBody(PlayerBase& player) {
    if (player.PlayerController) player.InstantStop();
}

void PlaceBody(PlayerBase& player, Engine::Vector3 position, Engine::Vector3 facing) {
    if (!player.PlayerController) return;
    player.PlayerController->SetInstantPosition(position);
    player.PlayerController->SetInstantRotation(Engine::Math::LookRotation(facing));
}

// Builds a stand-alone record for a referee, who has no entry in a team. All skills are zeroed
// first and the three that matter for running are set afterwards; the other way round the loop
// could wipe them. Height and weight are drawn from the gameplay random source, so each referee
// made shifts the draws that follow.
MatchPlayer RefereeRecord() {
    auto entry = std::make_shared<Database::PlayerEntry>();
    for (int Database::PlayerEntry::*skill : Database::PlayerEntry::SkillFields()) entry.get()->*skill = 0;
    entry->acceleration = 70;
    entry->topSpeed = 70;
    entry->agility = 50;
    auto& random = Engine::Random::Gameplay();
    entry->height = random.Range(170, 185);
    entry->weight = random.Range(65, 95);
    return MatchPlayer(0, entry, Data::Positions::ST);
}

/// Reads every settings file play asks for, so that the first shot or cross of a match does not read one in the
/// middle of play. Each is read once for the whole run.
void ReadPlaySettings() {
    EngineSettings::Current();
    GKSettings::Current();
    PlayerSkillCurves::Current();
    EngineOptions::EngineOptions_BallDropPrediction::Current();
    EngineOptions::EngineOptions_BallDropPredictionForCrosses::Current();
    EngineOptions::EngineOptions_BallHitAnimations::Current();
    EngineOptions::EngineOptions_CrossBallSettings::Current();
    EngineOptions::EngineOptions_ShootingSettings::Current();
}

}  // namespace

GameTeam* MatchManager::UserTeam() const { return userTeam_.Get(); }

// Puts both sides on the pitch provisionally, at Amateur level and without starting a match: no
// clock, referees or kick-off count. `CreateMatch` later builds the teams anew with the real
// levels. Both team pointers are dereferenced at once, so they must not be null.
Engine::Task<> MatchManager::SetupTeams(Database::TeamPtr homeTeam, Database::TeamPtr awayTeam, bool homeKit,
                                        bool awayKit) {
    MatchManager* self = Current();
    if (!self) {
        Engine::Log::Error("[MatchManager] SetupTeams without a match manager.");
        co_return;
    }
    const Shared::Responses::MatchCreateRequest request(*homeTeam, *awayTeam);
    auto upcoming = std::make_shared<const UI::MatchThemes::MatchEvents::UpcomingMatchEvent>(request);
    auto details = std::make_shared<const MatchDetails>(upcoming, homeKit, awayKit);
    CurrentMatchDetails = details;
    allPlayers_.clear();  // The sides' players are about to be replaced.
    Engine::Ref<MatchManager> alive(self);
    // Both teams are built before either is handed over, so a manager destroyed during these waits
    // leaves no side half replaced, and the sides change together.
    MatchTeam home = co_await MatchTeam::Build(homeTeam, homeKit, Enums::AILevel::Amateur);
    MatchTeam away = co_await MatchTeam::Build(awayTeam, awayKit, Enums::AILevel::Amateur);
    if (!alive) co_return;
    if (self->GameTeam1) self->GameTeam1->SetTeam(std::move(home));
    if (self->GameTeam2) self->GameTeam2->SetTeam(std::move(away));
    EventManager::Trigger<Events::MatchDetailsEvent>(std::make_shared<Events::MatchDetailsEvent>(details));
}

// The entry point for a real match: builds both teams, settles which side the user steers, then
// leaves clock, placement and kick-off to the member overload below. Being static, it works
// through `self`, which is checked again after every stretch of waiting before it is used.
Engine::Task<> MatchManager::CreateMatch(std::shared_ptr<const MatchDetails> matchDetails) {
    MatchManager* self = Current();
    if (!self || !matchDetails || !matchDetails->matchEvent) {
        Engine::Log::Error("[MatchManager] CreateMatch without a match manager or details.");
        co_return;
    }
    CurrentMatchDetails = matchDetails;
    using UserSide = Shared::Responses::MatchCreateRequest::UserTeam;
    const auto& request = matchDetails->matchEvent->details;
    // The side the user steers is built at Legendary and the other at the level asked for. With
    // the user at home and aiLevel Amateur, home gets Legendary and away Amateur; when neither
    // side is the user's, both get aiLevel.
    const auto levelOf = [&](UserSide side) {
        return request.userTeam == side ? Enums::AILevel::Legendary : request.aiLevel;
    };
    Engine::Ref<MatchManager> alive(self);
    MatchTeam home =
        co_await MatchTeam::Build(matchDetails->homeTeam, matchDetails->homeKitSelection, levelOf(UserSide::Home));
    MatchTeam away =
        co_await MatchTeam::Build(matchDetails->awayTeam, matchDetails->awayKitSelection, levelOf(UserSide::Away));
    if (!alive) co_return;
    EventManager::Trigger<Events::MatchDetailsEvent>(std::make_shared<Events::MatchDetailsEvent>(matchDetails));

    self->generalInput = std::make_unique<Input::GeneralUserInput>(0);
    // Emptied first, so a match without a user side does not keep the side steered in the match
    // before.
    self->userTeam_ = {};
    if (request.userTeam == UserSide::Home) {
        self->userTeam_ = self->GameTeam1;
    } else if (request.userTeam == UserSide::Away) {
        self->userTeam_ = self->GameTeam2;
    }
    if (GameTeam* user = self->userTeam_.Get()) user->AddInputListener(0);

    co_await self->CreateMatch(std::move(home), std::move(away));
    if (!alive) co_return;

    if (GameTeam* user = self->userTeam_.Get()) {
        // Set only after the inner `CreateMatch` has given the side its new `MatchTeam`; a preset
        // chosen earlier would be set on the team that is being replaced. The event tells
        // listeners of the same choice.
        user->Team.TacticPresetType = Tactics::TacticPresetTypes::Balanced;
        EventManager::Trigger<Events::TeamChangedTactic>(
            std::make_shared<Events::TeamChangedTactic>(user, Tactics::TacticPresetTypes::Balanced));
    }
    Morwick::GameInput::SwitchToMatchEngine();
}

// Resets the manager for a new match and brings it up to the kick-off count. The order matters:
// the sides must have their players before `allPlayers_` is filled, the referees must exist before
// the line-up, and the ball must lie on its spot before statistics start and before the teams are
// placed around it.
Engine::Task<> MatchManager::CreateMatch(MatchTeam team1, MatchTeam team2) {
    Engine::Ref<MatchManager> alive(this);
    ReadPlaySettings();
    // A new number makes every wait begun under the old one end without acting, see `Wait` and
    // `StartKickoffCounter`.
    ++matchId_;
    SetMinutes(0.0f);
    lastWholeMinute_ = 0.0f;
    over_ = false;
    // The list holds plain pointers to players owned elsewhere, so it is emptied before `SetTeam`
    // replaces them and filled again from the new sides.
    allPlayers_.clear();
    if (GameTeam1) GameTeam1->SetTeam(std::move(team1));
    if (GameTeam2) GameTeam2->SetTeam(std::move(team2));

    for (const Engine::Ref<GameTeam>& side : {GameTeam1, GameTeam2}) {
        if (!side) continue;
        for (PlayerBase* player : side->GamePlayers()) allPlayers_.push_back(player);
    }

    co_await CreateReferees();
    if (!alive) co_return;

    whichTeamStarted = Engine::Random::Gameplay().Range(1, 3);
    halfIndex = 1;
    OriginateAll();
    if (ball) ball->ResetBall({fieldEndX / 2.0f, 0.0f, fieldEndY / 2.0f});

    std::vector<int> ids;
    ids.reserve(allPlayers_.size());
    // A missing player still gets an entry, -1, so that position i in `ids` always matches
    // position i in `allPlayers_`.
    for (PlayerBase* player : allPlayers_) ids.push_back(player ? player->MatchPlayer.Player->id : -1);
    if (ball) Statistics = std::make_shared<StatisticsManager>(ids, *ball);
    matchSceneManager = std::make_unique<MatchScenes::MatchSceneManager>();
    EventManager::Trigger<Events::MatchInitializationCompletedEvent>(
        std::make_shared<Events::MatchInitializationCompletedEvent>());
    PrePositionTeamsForKickOff();
    if (auto* cameras = Camera::CameraSystem::Current()) cameras->FocusToBall();
}

// Makes the three referees through the `MakeReferee` hook. `referees_` owns them, while
// `refereeViews_` and `refereeSteps_` hold plain pointers to the same objects in the same order,
// so the three lists must be filled and cleared together.
Engine::Task<> MatchManager::CreateReferees() {
    Engine::Ref<MatchManager> alive(this);
    referees_.clear();
    refereeViews_.clear();
    refereeSteps_.clear();
    std::shared_ptr<Engine::Material> kit;
    if (const auto* materials = Graphics::InGameKitMaterial::Current()) kit = co_await materials->GetRefereeMaterial();
    if (!alive) co_return;
    if (!MakeReferee) {
        Engine::Log::Warning("[MatchManager] No referee roles: the match runs without referees.");
        co_return;
    }
    for (int slot = 0; slot < 3; ++slot) {
        std::unique_ptr<Players::AbstractReferee> referee = MakeReferee(slot, RefereeRecord(), kit);
        // A slot the hook leaves empty is dropped and later ones move up.
        // `PrePositionTeamsForKickOff` therefore gives referees their posts only when all three
        // exist, as only then does the index equal the slot.
        if (!referee) continue;
        refereeSteps_.push_back(referee.get());
        refereeViews_.push_back(referee.get());
        referees_.push_back(std::move(referee));
    }
}

// Stands everybody in one row across the middle, 0.75 apart, facing towards z = 0. The start lies
// half a row left of the middle: with 22 players x begins at middle - 8.25, the first stands at
// middle - 7.5 and the last at middle + 8.25. The referees carry on to the right from there.
void MatchManager::OriginateAll() {
    const auto count = static_cast<float>(allPlayers_.size());
    float x = static_cast<float>(fieldEndX / 2) - count * 0.375f;
    const auto lineUp = [&](PlayerBase* player) {
        // Moved on before the null test, so a missing player leaves a gap and the others keep
        // their places.
        x += 0.75f;
        if (!player) return;
        PlaceBody(*player, {x, 0.0f, fieldEndY / 3.0f}, {0.0f, 0.0f, -1.0f});
        StopBody(*player);
    };
    for (PlayerBase* player : allPlayers_) lineUp(player);
    for (PlayerBase* referee : refereeViews_) lineUp(referee);
}

// Takes everybody to the kick-off places and starts the count. `CreateMatch` comes here once the
// ball has been reset, because the referee in the middle is turned by the ball's position.
void MatchManager::PrePositionTeamsForKickOff() {
    Engine::Log::Info("[MatchManager] PrePositionTeamsForKickOff");
    for (PlayerBase* referee : refereeViews_) StopBody(*referee);
    const Engine::Vector3 ballPosition = ball ? ball->Position() : Engine::Vector3{0.0f};
    if (refereeViews_.size() == 3) {
        const float middleZ = fieldEndY * 0.5f + 10.0f;
        // The referee in slot 1 stands 10 beyond the centre along z. With the ball on the centre
        // spot at height 0, toBall is (0, 0, -10), so he looks straight at it. Should the ball lie
        // exactly where he stands, the vector is zero and gives no direction, hence the fixed one
        // below.
        const Engine::Vector3 toBall{ballPosition.x - fieldEndX * 0.5f, ballPosition.y, ballPosition.z - middleZ};
        PlaceBody(*refereeViews_[1], {fieldEndX * 0.5f, 0.0f, middleZ},
                  Engine::Math::SqrMagnitude(toBall) > 0.0f ? toBall : Engine::Vector3{0.0f, 0.0f, -1.0f});
        const auto lineX = static_cast<float>(fieldEndX / 2);
        // Slots 0 and 2 take the two touchlines at half way, z = 0 and z = fieldEndY, each facing
        // into the pitch.
        PlaceBody(*refereeViews_[0], {lineX, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
        PlaceBody(*refereeViews_[2], {lineX, 0.0f, static_cast<float>(fieldEndY)}, {0.0f, 0.0f, -1.0f});
    }
    if (GameTeam1 && GameTeam2 && goalNet1 && goalNet2) {
        const Engine::Vector3 forward{0.0f, 0.0f, 1.0f};
        // In the first half halfIndex % 2 is 1, so side one kicks off if whichTeamStarted was
        // drawn as 1, and side two otherwise. One side always gets the offensive placement and the
        // other the defensive one.
        if (whichTeamStarted == halfIndex % 2) {
            GameTeam1->PrePositionForOffensiveKickOff(fieldEndX, fieldEndY, *goalNet1, forward, Data::Positions::GK);
            GameTeam2->PrePositionDefensiveKickOff(fieldEndX, fieldEndY, *goalNet2);
        } else {
            GameTeam1->PrePositionDefensiveKickOff(fieldEndX, fieldEndY, *goalNet1);
            GameTeam2->PrePositionForOffensiveKickOff(fieldEndX, fieldEndY, *goalNet2, forward, Data::Positions::GK);
        }
    }
    ClearRestartState();
    for (PlayerBase* player : allPlayers_) {
        if (player && player->PlayerController) player->PlayerController->SetPhysicsEnabled(true);
    }
    // The placement teleported everybody, which is no running.
    if (Statistics) Statistics->ResetPositions();
    StartKickoffCounter();
}

// Ties the count to this manager and to the present match number. If `ClearMatch` or another
// `CreateMatch` raises `matchId_` during a wait, the second test turns false and no whistle or
// kick-off follows. The 0 given for a vanished manager cannot set off a first whistle, as the
// counter asks stillCurrent just before it reads the clock.
void MatchManager::StartKickoffCounter() {
    Engine::Ref<MatchManager> self(this);
    const uint64_t matchId = matchId_;
    Engine::Tasks::Start(
        KickOffCounter::Run(
            refereeWhistleForKickOffDelay, kickOffAfterMilliSecs, [self] { return self ? self->minutes() : 0.0f; },
            [self, matchId] { return self && self->matchId_ == matchId; }),
        Engine::Ref<Object>(this));
}

void MatchManager::KickOff(const std::shared_ptr<Events::KickOffEvent>& /*record*/) {
    // A plain assignment, which drops every other flag. The clock stays still in this state, since
    // `LateUpdate` advances it only when the flags equal Playing.
    MatchFlags = Enums::MatchStatus::WaitingForKickOff;
}

// Calls `done` after the given seconds, provided the same match is still on. The match number is
// taken now, when the wait begins, and compared when it ends.
void MatchManager::WaitForMoment(float seconds, std::function<void()> done) {
    Engine::Tasks::Start(Wait(seconds, matchId_, std::move(done)), Engine::Ref<Object>(this));
}

Engine::Task<> MatchManager::Wait(float seconds, uint64_t matchId, std::function<void()> done) {
    Engine::Ref<MatchManager> alive(this);
    // Unscaled, so slow motion or a stopped time scale does not stretch the wait.
    co_await Engine::UnscaledTime(seconds);
    // `alive` is tested first because reading `matchId_` on a destroyed manager would be invalid.
    if (!alive || matchId_ != matchId || !done) co_return;
    done();
}

void MatchManager::SetGoalColliders(bool enabled) {
    for (const Engine::Ref<GoalNet>& net : {goalNet1, goalNet2}) {
        if (net && net->GoalColliders) net->GoalColliders->SetActive(enabled);
    }
}

void MatchManager::SetOutColliders(bool enabled) {
    for (const Engine::Ref<GoalNet>& net : {goalNet1, goalNet2}) {
        if (net && net->OutColliders) net->OutColliders->SetActive(enabled);
    }
}

// Marks the team's players who stand offside at the moment of the kick; the kicker himself is left
// out. It only ever sets the mark, so marks from an earlier kick stay until `ResetOffsides` clears
// them.
void MatchManager::AssignOffsides(GameTeam& team, const PlayerBase& kicker) {
    for (PlayerBase* player : team.GamePlayers()) {
        if (player && player != &kicker && player->IsInOffside()) player->SetCaughtInOffside(true);
    }
}

// Ends the match but keeps the manager, so that another one can be created. Scenes, input and
// referees go before the sides are cleared, and the flags end on NotPlaying, which makes
// `LateUpdate` return before it touches sides or ball.
void MatchManager::ClearMatch() {
    MatchFlags = Enums::MatchStatus::None;
    ++matchId_;  // Every pending wait of this match now ends without firing.
    // A celebration or the walk to the dressing room of this match must not restart it later.
    if (matchSceneManager) matchSceneManager->Dispose();
    matchSceneManager.reset();
    if (generalInput) generalInput->Clear();
    for (auto& referee : referees_) {
        if (referee) referee->Dispose();
    }
    referees_.clear();
    refereeViews_.clear();
    refereeSteps_.clear();
    Engine::Log::Info("[MatchManager] ResetMatchState ()");
    if (GameTeam1) GameTeam1->Clear();
    if (GameTeam2) GameTeam2->Clear();
    // The pointers would outlive the players of the cleared sides.
    allPlayers_.clear();
    userTeam_ = {};
    if (ball) ball->ResetBall({fieldEndX / 2.0f, 0.0f, fieldEndY / 2.0f});
    MatchFlags = Enums::MatchStatus::NotPlaying;
}

void MatchManager::OnEnable() {
    SceneObjectSingleton::OnEnable();
    // Each subscription here needs its counterpart in `OnDisable`; one left behind could call into
    // a manager that is disabled or gone.
    EventManager::Subscribe<Events::KickOffEvent>(this, &MatchManager::KickOff);
    EventManager::Subscribe<Events::ThrowInEvent>(this, &MatchManager::OnThrowIn);
    EventManager::Subscribe<Events::OutEvent>(this, &MatchManager::OnCorner);
}

void MatchManager::OnDisable() {
    EventManager::UnSubscribe<Events::KickOffEvent>(this, &MatchManager::KickOff);
    EventManager::UnSubscribe<Events::ThrowInEvent>(this, &MatchManager::OnThrowIn);
    EventManager::UnSubscribe<Events::OutEvent>(this, &MatchManager::OnCorner);
}

void MatchManager::OnDestroy() {
    // Turns away any count or wait still pending, as in `ClearMatch`.
    ++matchId_;
    if (matchSceneManager) matchSceneManager->Dispose();
    matchSceneManager.reset();
    if (Statistics) Statistics->Dispose();
    Statistics.reset();
}

void MatchManager::FixedUpdate() {
    // A flag test, where the clock in `LateUpdate` asks for equality: statistics go on while
    // Playing is combined with another flag, but the clock does not.
    if (!Enums::HasFlag(MatchFlags, Enums::MatchStatus::Playing)) return;
    if (!Statistics) {
        Engine::Log::Error("Statistics is null");
        return;
    }
    Statistics->Update(Engine::Time::FixedDeltaTime());
}

// Advances the clock until the match length is reached, then holds it there and checks the ball
// each frame. Play thus goes on past full time until the ball is in the zone where the final
// whistle may be blown.
void MatchManager::ClockStep(float frameTime) {
    if (m_minutes < MatchRules::MatchLengthMinutes) {
        SetMinutes(MatchRules::AdvanceClock(m_minutes, frameTime, matchSpeed));
        const float whole = std::floor(m_minutes);
        // Logs once per whole minute: a step from 12.98 to 13.01 changes the floor from 12 to 13
        // and writes a line, while the next step to 13.04 does not.
        if (whole != lastWholeMinute_) {
            lastWholeMinute_ = whole;
            Engine::Log::Info("[MatchManager] Time: {:.2f}, Speed: {}, Delta: {}", m_minutes, matchSpeed, frameTime);
            if (whole == 45.0f) Engine::Log::Info("[MatchManager] Half Time Reached!");
        }
        return;
    }
    if (ball && MatchRules::IsInFinalWhistleZone(ball->Position().x, fieldEndX)) FinalWhistle();
}

// Ends play: clock to 0, the two whistle events, then the Special state. Teams are passed as null
// when no match details are known.
void MatchManager::FinalWhistle() {
    SetMinutes(0.0f);
    lastWholeMinute_ = 0.0f;
    over_ = true;
    Engine::Log::Info("[MatchManager] FinalWhistle");
    EventManager::Trigger<Events::RefereeLastWhistleEvent>(std::make_shared<Events::RefereeLastWhistleEvent>());
    const Database::TeamPtr home = CurrentMatchDetails ? CurrentMatchDetails->homeTeam : nullptr;
    const Database::TeamPtr away = CurrentMatchDetails ? CurrentMatchDetails->awayTeam : nullptr;
    EventManager::Trigger<Events::FinalWhistleEvent>(std::make_shared<Events::FinalWhistleEvent>(home, away));
    MatchFlags = Enums::MatchStatus::Special;
    const auto still = [](PlayerBase* player) {
        if (!player || !player->PlayerController) return;
        auto& animator = player->PlayerController->Animator();
        // With both movement values at 0 the running animations come to rest. `LateUpdate` leaves
        // the frame right after this, so no side or referee acts on the bodies again in the same
        // frame.
        animator.SetFloat(PlayerAnimatorVariable::Horizontal, 0.0f);
        animator.SetFloat(PlayerAnimatorVariable::Vertical, 0.0f);
    };
    for (PlayerBase* player : allPlayers_) still(player);
    for (PlayerBase* referee : refereeViews_) still(referee);
    if (auto* cameras = Camera::CameraSystem::Current()) cameras->ClearTarget();
}

// One step of the match, in an order the later parts rely on: scenes, offside lines, clock, the
// reading of the situation, then both sides and the referees. It runs late in the frame and does
// nothing while a scene blocks it, while NotPlaying is set, or while any of the ball, sides, nets
// or lines is absent.
void MatchManager::LateUpdate() {
    if (matchSceneManager &&
        matchSceneManager->UpdateScenes(Engine::Time::DeltaTime()) == MatchScenes::ESceneResult::BlockLogic) {
        return;
    }
    if (Enums::HasFlag(MatchFlags, Enums::MatchStatus::NotPlaying)) return;
    if (!ball || !GameTeam1 || !GameTeam2 || !goalNet1 || !goalNet2 || !offsideLine1 || !offsideLine2) return;
    const float midX = fieldEndX * 0.5f;
    // During Freeze the lines keep their last place, though the sides and referees below still get
    // their step.
    if (!Enums::HasFlag(MatchFlags, Enums::MatchStatus::Freeze)) {
        CalculateOffsideLine(midX, ball->Position().x, *offsideLine1, *goalNet1, GameTeam1->GamePlayers());
        CalculateOffsideLine(midX, ball->Position().x, *offsideLine2, *goalNet2, GameTeam2->GamePlayers());
    }
    const auto time = static_cast<float>(Engine::Time::GameTime());
    const float frameTime = Engine::Time::DeltaTime();
    if (MatchFlags == Enums::MatchStatus::Playing) {
        ClockStep(frameTime);
        if (MatchFlags == Enums::MatchStatus::Special) return;
    }
    // Situation, density and lines are taken for both sides before either one acts. Otherwise side
    // two would judge a picture that side one had already changed within the same frame.
    const Tactics::TeamBehaviour s1 = GetTeamEvent(*GameTeam1);
    const Tactics::TeamBehaviour s2 = GetTeamEvent(*GameTeam2);
    const float ballX = ball->Position().x;
    const float density1 = TeamDensityX(GameTeam1->GamePlayers(), ballX);
    const float density2 = TeamDensityX(GameTeam2->GamePlayers(), ballX);
    if (densityPoint1) densityPoint1->SetPosition({density1, 0.0f, fieldEndY * 0.5f});
    if (densityPoint2) densityPoint2->SetPosition({density2, 0.0f, fieldEndY * 0.5f});

    const Engine::Vector3 line1 = offsideLine1->Position();
    const Engine::Vector3 line2 = offsideLine2->Position();
    // Each side gets the opponents' line before its own and its own net before the other, so the
    // arguments swap places between the two calls. A change to one call has to be mirrored in the
    // other.
    GameTeam1->Behave(time, frameTime, fieldEndX, fieldEndY, MatchFlags, s1, density1, line2, line1, *ball, *goalNet1,
                      *goalNet2, GameTeam2->GamePlayers());
    GameTeam2->Behave(time, frameTime, fieldEndX, fieldEndY, MatchFlags, s2, density2, line1, line2, *ball, *goalNet2,
                      *goalNet1, GameTeam1->GamePlayers());
    for (Players::AbstractReferee* referee : refereeSteps_) {
        referee->RefereeBehave(fieldEndX, fieldEndY, MatchFlags, frameTime, line2, line1, *ball);
    }
}

}  // namespace Morwick::MatchEngine
