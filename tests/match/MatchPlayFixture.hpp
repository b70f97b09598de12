#pragma once
// A whole match in the match engine object, between two shipped clubs, with nobody at the controls: the
// same object, starter, roles and bodies as the game, without a window. Frames run as fast as they can.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/database/DatabaseService.hpp"
#include "core/database/MatchCreateRequest.hpp"
#include "core/events/EventManager.hpp"
#include "core/events/UIEvents.hpp"
#include "core/joystick/InputMobile.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/log/Log.hpp"
#include "engine/math/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "match/ball/Ball.hpp"
#include "match/events/BallEvents.hpp"
#include "match/events/MatchEvents.hpp"
#include "match/events/PlayerEvents.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/players/PlayerControllerTemplate.hpp"
#include "match/players/controller/CodeBasedController.hpp"
#include "match/players/roles/RoleInstaller.hpp"
#include "match/scenes/MatchEngineTemplate.hpp"
#include "match/team/GameTeam.hpp"

namespace MatchTests {

using namespace Morwick::MatchEngine;
using Engine::Vector3;
using Morwick::Events::EventManager;
using Players::PlayerBase;

/// Everything the bus says about restarts and goals, in order.
struct PlayLog {
    std::vector<std::string> heard;
    std::vector<Events::GoalScoredEvent> goals;
    int kickOffs = 0;

    PlayLog() {
        EventManager::Subscribe<Events::GoalScoredEvent>(this, &PlayLog::Goal);
        EventManager::Subscribe<Events::KickOffEvent>(this, &PlayLog::KickOff);
        EventManager::Subscribe<Events::ThrowInEvent>(this, &PlayLog::ThrowIn);
        EventManager::Subscribe<Events::OutEvent>(this, &PlayLog::Out);
        EventManager::Subscribe<Events::FinalWhistleEvent>(this, &PlayLog::Final);
        EventManager::Subscribe<Morwick::UI::Events::InfoboardEvent>(this, &PlayLog::Board);
    }
    ~PlayLog() {
        EventManager::UnSubscribe<Events::GoalScoredEvent>(this, &PlayLog::Goal);
        EventManager::UnSubscribe<Events::KickOffEvent>(this, &PlayLog::KickOff);
        EventManager::UnSubscribe<Events::ThrowInEvent>(this, &PlayLog::ThrowIn);
        EventManager::UnSubscribe<Events::OutEvent>(this, &PlayLog::Out);
        EventManager::UnSubscribe<Events::FinalWhistleEvent>(this, &PlayLog::Final);
        EventManager::UnSubscribe<Morwick::UI::Events::InfoboardEvent>(this, &PlayLog::Board);
    }
    PlayLog(const PlayLog&) = delete;
    PlayLog& operator=(const PlayLog&) = delete;

    void Goal(Events::GoalScoredEvent record) {
        goals.push_back(record);
        heard.emplace_back("goal");
    }
    void KickOff(const std::shared_ptr<Events::KickOffEvent>&) {
        ++kickOffs;
        heard.emplace_back("kickoff");
    }
    void ThrowIn(const std::shared_ptr<Events::ThrowInEvent>&) { heard.emplace_back("throwin"); }
    void Out(const std::shared_ptr<Events::OutEvent>& record) { heard.push_back("out" + std::to_string(record->Part)); }
    void Final(const std::shared_ptr<Events::FinalWhistleEvent>&) { heard.emplace_back("final"); }
    void Board(const std::shared_ptr<Morwick::UI::Events::InfoboardEvent>& record) {
        heard.emplace_back(record ? "board" : "board closed");
    }
};

inline MatchManager& Manager() { return *MatchManager::Current(); }
inline Ball& TheBall() { return *Manager().ball; }
inline GameTeam& Home() { return *Manager().GameTeam1; }
inline GameTeam& Away() { return *Manager().GameTeam2; }

class MatchPlay : public ::testing::Test {
protected:
    static constexpr float MatchTimeScale = 1.5f;

    void SetUp() override { Open(1); }

    void TearDown() override {
        Engine::World::Clear();
        Engine::Tasks::EndAll();
        // A match leaves its details and counts behind for the statistics screen; other tests start clean.
        MatchEventHolder::CurrentMatchEvent = nullptr;
        MatchManager::CurrentMatchDetails = nullptr;
        MatchManager::Statistics.reset();
        Engine::Time::Reset();
        Engine::Time::SetTimeScale(1.0f);
    }

    /// A fresh match between the first two clubs (or `awayClub` away), played from `seed`, run to its first
    /// kick-off.
    void Open(uint64_t seed) {
        Engine::World::Clear();
        Engine::Tasks::EndAll();
        Engine::Time::Reset();
        Engine::Physics::SetSettings(Engine::PhysicsSettings{});
        Engine::Random::Gameplay().Seed(seed);
        Engine::Random::Cosmetic().Seed(seed + 7);
        Players::InstallRoles();
        Players::PlayerController::RegisterPlayerBodyTemplate();
        // Other tests swap in stand-in bodies; a match plays with the real one.
        auto body = std::make_shared<Players::PlayerControllerTemplate>();
        body->PlayerController = Players::PlayerController::CodeBasedController::TemplateKey;
        Players::PlayerControllerTemplate::SetCurrent(body);
        const auto& teams = Morwick::DatabaseService::LoadTeams();
        ASSERT_GE(teams.size(), 2u);
        ASSERT_LT(awayClub, teams.size());
        Morwick::Shared::Responses::MatchCreateRequest request(*teams[0], *teams[awayClub]);
        request.userTeam = userSide;
        request.aiLevel = Enums::AILevel::Legendary;
        MatchEventHolder::CurrentMatchEvent =
            std::make_shared<const Morwick::UI::MatchThemes::MatchEvents::UpcomingMatchEvent>(request);
        errorsAtStart = Engine::Log::ErrorCount();
        // A user's match brings its on-screen controls with its interface, as in the game.
        if (userSide != Morwick::Shared::Responses::MatchCreateRequest::UserTeam::None &&
            Engine::Templates::Has(Morwick::Input::InputMobile::TemplateKey))
            Engine::GameObject::Create("MatchUI").AddComponent<Morwick::Input::MobileInputLoader>();
        MatchScenes::BuildMatchEngine(nullptr);
        Engine::Time::SetTimeScale(MatchTimeScale);
        ASSERT_TRUE(RunUntil([] { return Manager().MatchFlags == Enums::MatchStatus::WaitingForKickOff; }, 5.0f))
            << "the match reaches its first kick-off";
    }

    /// Runs frames until `done` holds, at most `seconds` of real time; whether it held.
    static bool RunUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Engine::Runtime::RunFrame(false);
        }
        return done();
    }
    static void RunSeconds(float seconds) {
        RunUntil([] { return false; }, seconds);
    }

    /// The side's first outfield player, or its keeper.
    static PlayerBase& Outfield(GameTeam& side, int index = 1) {
        return *side.GamePlayers()[static_cast<size_t>(index)];
    }
    static PlayerBase& Keeper(GameTeam& side) {
        for (PlayerBase* player : side.GamePlayers())
            if (player && player->IsGK()) return *player;
        return *side.GamePlayers()[0];
    }

    /// Puts `player` at `where` with the ball at his feet and the match in play.
    static void GiveBall(PlayerBase& player, Vector3 where) {
        player.PlayerController->SetInstantPosition(where);
        player.InstantStop();
        TheBall().ResetBall(where + Vector3(0.3f, 0.0f, 0.0f));
        TheBall().Hold(player);
        Manager().MatchFlags = Enums::MatchStatus::Playing;
    }

    /// The fastest any player moved in open play over `seconds`, m/s; restarts' placements do not count.
    static float WorstPlayerSpeed(float seconds) {
        float worst = 0.0f;
        std::vector<Vector3> last;
        for (PlayerBase* player : MatchManager::AllPlayers()) last.push_back(player->Position());
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int f = 0; f < frames; ++f) {
            const bool wasPlaying = Manager().MatchFlags == Enums::MatchStatus::Playing;
            Engine::Runtime::RunFrame(false);
            const float dt = Engine::Time::DeltaTime();
            const bool counts = wasPlaying && Manager().MatchFlags == Enums::MatchStatus::Playing && dt > 0.0f;
            size_t i = 0;
            for (PlayerBase* player : MatchManager::AllPlayers()) {
                const Vector3 now = player->Position();
                if (counts) worst = std::max(worst, Engine::Math::Magnitude(now - last[i]) / dt);
                last[i++] = now;
            }
        }
        return worst;
    }

    uint64_t NewErrors() const { return Engine::Log::ErrorCount() - errorsAtStart; }

    uint64_t errorsAtStart = 0;
    size_t awayClub = 1;  ///< The first club plays at home; 0 sets it against itself.
    Morwick::Shared::Responses::MatchCreateRequest::UserTeam userSide =
        Morwick::Shared::Responses::MatchCreateRequest::UserTeam::None;
};

}  // namespace MatchTests
