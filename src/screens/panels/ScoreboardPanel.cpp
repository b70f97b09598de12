/*
 * Turns match events into what the score boards show. The base panel keeps names, clock, goal
 * count and goal effects; the corner board adds kit colours, the big board crests and scorer rows.
 * An announced match has to come first: it zeroes the counts, frees the rows and, the first time,
 * starts building them. A goal then takes a row, and raising the info board reveals the rows in
 * use. For both show events a null record means hide. Anything that waits runs in a routine of its
 * own.
 */
#include "screens/panels/ScoreboardPanel.hpp"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "core/events/EventManager.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/render/Material.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/task/Waits.hpp"
#include "screens/common/GoalSweep.hpp"
#include "screens/common/ScreenKit.hpp"
#include "screens/common/TeamLogoMaterial.hpp"

namespace Morwick::UI {
using Morwick::Events::EventManager;

namespace {
void Set(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The strip reads as the kit: its first colour, unless that is too dark to tell from the navy board.
Engine::Color StripColor(const Database::KitEntry& kit) {
    // Rec. 709 luminance weights. A first colour of (0, 0, 0.1) gives about 0.007, below 0.02, so
    // a white second colour (1.0) is taken; if the second is darker still, the first stays.
    const auto light = [](Engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    return light(kit.Color1) < 0.02f && light(kit.Color2) > light(kit.Color1) ? kit.Color2 : kit.Color1;
}
}  // namespace

void ScoreboardPanel::OnEnable() {
    EventPanel::OnEnable();
    EventManager::Subscribe<MatchEvents::GameTimeEvent>(this, &ScoreboardPanel::GameTimeUpdate);
    EventManager::Subscribe<MatchEvents::GoalScoredEvent>(this, &ScoreboardPanel::GoalScored);
    EventManager::Subscribe<MatchEvents::FirstWhistleEvent>(this, &ScoreboardPanel::FirstWhistle);
}

// Mirrors `OnEnable`: a subscription added there needs its counterpart here, or a disabled panel
// would go on receiving the event.
void ScoreboardPanel::OnDisable() {
    EventPanel::OnDisable();
    EventManager::UnSubscribe<MatchEvents::GameTimeEvent>(this, &ScoreboardPanel::GameTimeUpdate);
    EventManager::UnSubscribe<MatchEvents::GoalScoredEvent>(this, &ScoreboardPanel::GoalScored);
    EventManager::UnSubscribe<MatchEvents::FirstWhistleEvent>(this, &ScoreboardPanel::FirstWhistle);
}

std::string ScoreboardPanel::Clock(float gameMinutes) {
    // Fractions of a second are cut, not rounded: 0.999 minutes is 59.94 s and reads "00:59".
    // Minutes never turn into hours, so 120 reads "120:00".
    const int seconds = static_cast<int>(gameMinutes * 60.0f);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void ScoreboardPanel::OnEventCalled(std::shared_ptr<UpcomingMatchEvent> record) {
    Set(timeCounter, "");
    // A null record only blanks the clock; names and scores stay as they were.
    if (record) Reset(*record);
}

void ScoreboardPanel::Reset(const UpcomingMatchEvent& record) {
    Set(timeCounter, "");
    if (record.details.homeTeam) Set(homeTeamName, ScreenKit::Capitals(record.details.homeTeam->TeamName));
    if (record.details.awayTeam) Set(awayTeamName, ScreenKit::Capitals(record.details.awayTeam->TeamName));
    if (homeScoreText && awayScoreText) {
        homeScore = awayScore = 0;
        // Blank until the first whistle puts "0" up, so the board never shows a score before play starts.
        Set(homeScoreText, "");
        Set(awayScoreText, "");
    }
    if (GoalImage) GoalImage->SetActive(false);
    if (HomeTeamGoal_Vfx) HomeTeamGoal_Vfx->SetActive(false);
    if (AwayTeamGoal_Vfx) AwayTeamGoal_Vfx->SetActive(false);
}

void ScoreboardPanel::GameTimeUpdate(MatchEvents::GameTimeEvent time) {
    if (timeCounter) timeCounter->SetText(Clock(time.GameTime));
}

void ScoreboardPanel::FirstWhistle(const std::shared_ptr<MatchEvents::FirstWhistleEvent>&) {
    // Only the texts are written; counting goes on from the zeros that `Reset` left.
    Set(homeScoreText, "0");
    Set(awayScoreText, "0");
}

void ScoreboardPanel::GoalScored(MatchEvents::GoalScoredEvent goal) {
    // A true `Side` is the away team. The reference makes the increment land in the member, so the
    // count carries over to the next goal.
    int& score = goal.Side ? awayScore : homeScore;
    ++score;
    Set(goal.Side ? awayScoreText : homeScoreText, std::to_string(score));
    const Engine::Ref<Engine::GameObject>& effect = goal.Side ? AwayTeamGoal_Vfx : HomeTeamGoal_Vfx;
    if (effect && !effect->ActiveSelf()) effect->SetActive(true);
    if (GoalImage) GoalImage->SetActive(true);
    StartRoutine(DisableParticle());
}

Engine::Task<> ScoreboardPanel::DisableParticle() {
    co_await Engine::GameTime(5.0);  // Game time: a paused match keeps the flash.
    if (GoalImage) GoalImage->SetActive(false);
    co_await Engine::GameTime(4.0);
    const auto active = [](const Engine::Ref<Engine::GameObject>& effect) { return effect && effect->ActiveSelf(); };
    if (active(HomeTeamGoal_Vfx) || active(AwayTeamGoal_Vfx)) {
        if (HomeTeamGoal_Vfx) HomeTeamGoal_Vfx->SetActive(false);
        if (AwayTeamGoal_Vfx) AwayTeamGoal_Vfx->SetActive(false);
    }
}

void LiveScoreboardPanel::OnEnable() {
    ScoreboardPanel::OnEnable();
    EventManager::Subscribe<Events::ShowScoreboardEvent>(this, &LiveScoreboardPanel::ShowScoreboard);
    EventManager::Subscribe<Events::MatchKitsEvent>(this, &LiveScoreboardPanel::MatchKitsUpdate);
}

void LiveScoreboardPanel::OnDisable() {
    ScoreboardPanel::OnDisable();
    EventManager::UnSubscribe<Events::ShowScoreboardEvent>(this, &LiveScoreboardPanel::ShowScoreboard);
    EventManager::UnSubscribe<Events::MatchKitsEvent>(this, &LiveScoreboardPanel::MatchKitsUpdate);
}

void LiveScoreboardPanel::ShowScoreboard(const std::shared_ptr<Events::ShowScoreboardEvent>& record) {
    if (record) {
        Appear();
    } else {
        Disappear();
    }
}

void LiveScoreboardPanel::MatchKitsUpdate(const std::shared_ptr<Events::MatchKitsEvent>& record) {
    if (!record) return;
    const auto sweep = [](const Engine::Ref<Engine::GameObject>& effect, const Database::KitPtr& kit) {
        if (effect && kit) {
            if (auto* goal = effect->GetComponent<ScreenKit::GoalSweep>()) goal->SetColor(StripColor(*kit));
        }
    };
    sweep(HomeTeamGoal_Vfx, record->HomeTeamKit);
    sweep(AwayTeamGoal_Vfx, record->AwayTeamKit);
    StartRoutine(DressStrips(record->HomeTeamKit, record->AwayTeamKit));
}

// The kits are taken by value because the coroutine may outlive the event record that carried
// them.
Engine::Task<> LiveScoreboardPanel::DressStrips(Database::KitPtr homeKit, Database::KitPtr awayKit) {
    const Graphics::TeamLogoMaterial* materials = Graphics::TeamLogoMaterial::Current();
    // The strip's picture comes from the shared material; each strip carries its own club's colour on it.
    const auto dress = [](Engine::Image& strip, const Engine::Material* material, const Database::KitEntry& kit) {
        // Without a material the strip gets no texture and a white base, which leaves the plain
        // kit colour.
        strip.SetTexture(material ? material->MainTexture() : nullptr);
        strip.SetColor((material ? material->GetColor() : Engine::Color(1.0f)) * StripColor(kit));
    };
    for (const bool away : {false, true}) {
        const Database::KitPtr& kit = away ? awayKit : homeKit;
        if (!kit) continue;
        std::shared_ptr<Engine::Material> material;
        if (materials) material = co_await materials->GetScoreboardMaterial(kit->Color1, kit->Color2);
        // The strip is looked up only now, after the wait, since it may have gone in the meantime;
        // `material` keeps its share until the strip is dressed.
        if (Engine::Image* strip = (away ? awayTeamColors : homeTeamColors).Get()) dress(*strip, material.get(), *kit);
    }
}

void BigScorePanel::OnEnable() {
    ScoreboardPanel::OnEnable();
    // The base's handler of the same name stays subscribed too: it raises the number, while this
    // one only fills a scorer row.
    EventManager::Subscribe<MatchEvents::GoalScoredEvent>(this, &BigScorePanel::GoalScored);
    EventManager::Subscribe<Events::InfoboardEvent>(this, &BigScorePanel::OnInfoBoard);
    EventManager::Subscribe<UpcomingMatchEvent>(this, &BigScorePanel::UpcomingMatch);
    EventManager::Subscribe<MatchEvents::KickOffEvent>(this, &BigScorePanel::Kickoff);
}

void BigScorePanel::OnDisable() {
    ScoreboardPanel::OnDisable();
    EventManager::UnSubscribe<MatchEvents::GoalScoredEvent>(this, &BigScorePanel::GoalScored);
    EventManager::UnSubscribe<Events::InfoboardEvent>(this, &BigScorePanel::OnInfoBoard);
    EventManager::UnSubscribe<UpcomingMatchEvent>(this, &BigScorePanel::UpcomingMatch);
    EventManager::UnSubscribe<MatchEvents::KickOffEvent>(this, &BigScorePanel::Kickoff);
}

void BigScorePanel::OnEventCalled(std::shared_ptr<UpcomingMatchEvent> record) {
    // Unlike in the base, a null record changes nothing here. On the first announcement the pools
    // may not exist yet, and the loop below skips them.
    if (!record) return;
    Reset(*record);
    if (homeTeamLogo && record->details.homeTeam) GetLogo(*homeTeamLogo, record->details.homeTeam->TeamLogo);
    if (awayTeamLogo && record->details.awayTeam) GetLogo(*awayTeamLogo, record->details.awayTeam->TeamLogo);
    // A new match frees every row; a row keeps its look until a goal of this match takes it.
    for (const bool away : {false, true}) {
        const std::optional<ScorerPool>& pool = Scorers(away);
        if (!pool) continue;
        for (const auto& row : pool->Members()) {
            if (row) row->isActive = false;
        }
    }
}

void BigScorePanel::GetLogo(Engine::Image& image, const Database::LogoPtr& logo) { Graphics::ApplyLogo(image, logo); }

void BigScorePanel::UpcomingMatch(const std::shared_ptr<UpcomingMatchEvent>& record) {
    if (record) StartRoutine(Initialize());
}

Engine::Task<> BigScorePanel::Initialize() {
    if (isInitialized || initializing_) co_return;
    initializing_ = true;  // A second record while the rows are being made must not make a second set.
    // Each optional stays empty until all 50 of its rows exist, so goals and reveals never meet a
    // half-built pool.
    homeScorersPool = co_await InitScorerBoard(homeScorerHolder);
    awayScorersPool = co_await InitScorerBoard(awayScorerHolder);
    // Set last, because `Clear` reads both pools without checking them once this is true.
    isInitialized = true;
    initializing_ = false;
}

Engine::Task<BigScorePanel::ScorerPool> BigScorePanel::InitScorerBoard(Engine::Ref<Engine::Transform> scorerHolder) {
    ScorerPool pool(scorerElementAsset, scorerHolder.Get(), false);
    for (int i = 0; i < MAX_GOAL_PER_TEAM; ++i) {
        Engine::Ref<Engine::GameObject> row =
            co_await Engine::Templates::InstantiateAsync(scorerElementAsset, scorerHolder);
        // A wrong template key stops the build and is named in the message, instead of leaving
        // empty handles in the pool.
        if (!row) throw std::runtime_error("the scorer row template " + scorerElementAsset + " is missing");
        row->SetActive(false);
        pool.Add(row->GetComponent<Events::ScoreboardScorerMember>());
    }
    co_return pool;
}

void BigScorePanel::GoalScored(MatchEvents::GoalScoredEvent goal) { StartRoutine(OnGoalScored(std::move(goal))); }

Engine::Task<> BigScorePanel::OnGoalScored(MatchEvents::GoalScoredEvent goal) {
    std::optional<ScorerPool>& pool = goal.Side ? awayScorersPool : homeScorersPool;
    if (!pool) co_return;
    // The 51st goal of a side finds no free row: the score counts it, the list does not.
    Engine::Ref<Events::ScoreboardScorerMember> row = pool->Get();
    if (!row) co_return;
    // The member goes in first because `SetMinute` takes the scorer's name from it.
    co_await row->SetMember(goal.Scorer);
    if (!row) co_return;
    row->SetMinute(goal.Minute);
    // Marked in use last, so a reveal skips the row until both of its texts are written.
    row->isActive = true;
}

void BigScorePanel::OnInfoBoard(const std::shared_ptr<Events::InfoboardEvent>& record) {
    if (!record) {
        // The rows are hidden along with the board but stay in use, so the next raise can bring
        // them in one by one again.
        Clear();
        Disappear();
        return;
    }
    // Counted before anything is shown, so a kick-off's 3 s wait that ends later sees the change
    // and leaves the board up.
    ++raised_;
    // One routine per side, so the two columns fill side by side instead of home before away.
    StartRoutine(Reveal(false));
    StartRoutine(Reveal(true));
    Appear();
}

Engine::Task<> BigScorePanel::Reveal(bool away) {
    const std::optional<ScorerPool>& pool = Scorers(away);
    if (!pool) co_return;
    // Held by handle: a row destroyed with the bundle while the reveal waits is skipped.
    const std::vector<Engine::Ref<Events::ScoreboardScorerMember>> rows = pool->Members();
    for (const auto& row : rows) {
        // Checked before the wait, so unused rows cost no time: three rows in use appear after
        // about 200, 400 and 600 ms, wherever they sit among the 50.
        if (!row || !row->IsActive()) continue;
        co_await Engine::RealTime(Engine::Milliseconds(RevealStepMilliseconds));
        if (row) row->MarkAsActive();
    }
}

void BigScorePanel::Clear() {
    // Until both pools exist there is nothing to hide, and dereferencing an empty optional below
    // would be undefined behaviour.
    if (!isInitialized) return;
    for (const bool away : {false, true}) {
        for (const auto& row : Scorers(away)->Members()) {
            if (row) row->MarkAsDeactive();
        }
    }
}

void BigScorePanel::Kickoff(const std::shared_ptr<MatchEvents::KickOffEvent>&) { StartRoutine(ShowFor3Seconds()); }

Engine::Task<> BigScorePanel::ShowFor3Seconds() {
    // With `raised_` at 1, an info board raised during the wait makes it 2, the numbers differ and
    // the board stays. Another kick-off does not count as a raise.
    const int raised = raised_;
    Appear();
    co_await Engine::RealTime(Engine::Milliseconds(3000));
    // A final whistle right after a late goal's kick-off raises the board for the end of the match: it stays.
    if (raised_ == raised) Disappear();
}

void FinalWhistlePanel::OnEnable() {
    EventManager::Subscribe<MatchEvents::FinalWhistleEvent>(this, &FinalWhistlePanel::OnEventCalled);
}

void FinalWhistlePanel::OnDisable() {
    EventManager::UnSubscribe<MatchEvents::FinalWhistleEvent>(this, &FinalWhistlePanel::OnEventCalled);
}

void FinalWhistlePanel::OnEventCalled(const std::shared_ptr<MatchEvents::FinalWhistleEvent>&) {
    // The closure is gone once this statement ends, while the coroutine waits on, so it must
    // capture nothing: a captured `this` would be read from a dead object.
    StartRoutine([]() -> Engine::Task<> {
        EventManager::Trigger<Events::ShowScoreboardEvent>(nullptr);
        EventManager::Trigger<Events::InfoboardEvent>(std::make_shared<Events::InfoboardEvent>());
        co_await Engine::RealTime(Engine::Milliseconds(showStatisticsAfterSeconds));
        EventManager::Trigger<MatchStatisticsEvent>(std::make_shared<MatchStatisticsEvent>());
    }());
}

}  // namespace Morwick::UI
