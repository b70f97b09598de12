// The game.
#include <random>
#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/World.hpp"

int main(int argc, char** argv) {
    using namespace Morwick::App;
    GameOptions options;
    if (auto status = Parse(argc, argv, "Morwick Football", options, &options)) return *status;
    if (!ApplyCommon(options, argc > 0 ? argv[0] : nullptr)) return 1;
    // The argument of value_or is evaluated even when a seed was given; the drawn number is then
    // dropped.
    SeedRandom(options.seed.value_or(std::random_device{}()));
    // From here on, each return runs the session's destructor, so loaded objects are cleared
    // before the platform shuts down.
    Session session;
    if (!session.Open(options, &options)) return 1;
    RegisterGame();
    if (!Engine::World::HasScene(kFirstScene)) {
        Engine::Log::Error("[Game] no scene {} is registered", kFirstScene);
        return 1;
    }
    Engine::World::LoadSceneNow(kFirstScene);
    return session.RunLoop();
}
