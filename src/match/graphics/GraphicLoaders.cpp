/*
 * Reading the settings fills a list of stadium scenes, a list of ball templates and a layer mask;
 * the loaders then serve their requests from those lists. A random ball is drawn from the list and
 * goes through the ordinary load, which releases the ball before it. The active ball and its type
 * change together, as a release needs both.
 */
#include "match/graphics/GraphicLoaders.hpp"

#include "engine/assets/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/math/Random.hpp"
#include "match/ball/Ball.hpp"
#include "match/graphics/GraphicsTemplates.hpp"
#include "match/settings/SettingsReader.hpp"

namespace Morwick::MatchEngine::Graphics {

Engine::Task<> BallLoader::LoadBall(int ballType, Engine::Ref<Engine::Transform> holder) {
    // This must come before activeBallType is overwritten, since the release passes the old ball's
    // type.
    UnloadBall();  // One ball at a time: a second load replaces the first.
    activeBallType = ballType;
    Engine::Ref<Engine::GameObject> made = co_await balls.Instantiate(ballType, holder);
    activeBall = made;
}

Engine::Task<> BallLoader::LoadRandomBall() {
    Ball* ball = Ball::Current();
    if (!ball || !ball->ballAssetPoint || balls.Entries.empty()) {
        Engine::Log::Warning("[BallLoader] No ball asset point or no ball models: the ball is not dressed.");
        co_return;
    }
    const int count = static_cast<int>(balls.Entries.size());
    // The draw is over positions in the list, not over ids, so the ids may have gaps or any order.
    const int ballType = balls.Entries[static_cast<size_t>(Engine::Random::Cosmetic().Range(0, count))].Id;
    co_await LoadBall(ballType, ball->ballAssetPoint);
}

void BallLoader::UnloadBall() {
    if (!activeBall) return;
    balls.ReleaseInstantiated(activeBallType, activeBall.Get());
    activeBall = {};
}

Engine::Task<> StadiumLoader::LoadStadium(StadiumType stadiumType) {
    Engine::Log::Info("Load Stadium type {0}", Morwick::Utilities::ToString(stadiumType));
    co_await stadiums.Load(stadiumType);
}

void StadiumLoader::Unload() { stadiums.Unload(); }

void GraphicLoaders::Read(const Engine::JsonNode& root) {
    // Registration comes first because the ball entries below are checked against the registered
    // templates, and their keys would be missing otherwise.
    RegisterGraphicsTemplates();
    for (const Engine::JsonNode& entry : root["stadiumLoader"]["stadiums"].Items()) {
        stadiumLoader.stadiums.Entries.push_back(
            {Settings::ReadEnum(entry["Id"], StadiumType::SmallStadium), entry["Val"].String()});
    }
    if (stadiumLoader.stadiums.Entries.empty()) root["stadiumLoader"]["stadiums"].Fail("expected one stadium at least");
    for (const Engine::JsonNode& entry : root["ballLoader"]["balls"].Items()) {
        const std::string key = entry["Val"].String();
        if (!Engine::Templates::Has(key)) entry["Val"].Fail("no template " + key);
        ballLoader.balls.Entries.push_back({entry["Id"].Int(), key});
    }
    renderLayer = Engine::Layers::Everything;
    for (const Engine::JsonNode& hidden : root["renderLayer"]["hidden"].Items()) {
        // Each hidden layer clears its own bit: index 3 removes 1 << 3, that is 8, from the full
        // mask. Naming a layer twice changes nothing more.
        renderLayer &= ~(1 << Engine::Layers::Index(hidden.String()));
    }
}

}  // namespace Morwick::MatchEngine::Graphics
