#pragma once
// Brings a match up and takes it down. A scene-wide component kept across scene loads (its object carries
// `DontDestroy`), reached through `Current`.
//
// Three stages up: `CreateMatch` swaps the menus' interface bundle for the match's and announces the match;
// `StartMatchEngine` (the upcoming-match screen's start) loads the stadium, the match engine object, the time
// of day and a ball, and sets both sides up provisionally; then `MatchStarter`, placed in the match engine
// object, hands the remembered match to the match manager. `UnloadMatch` takes it all down again.
//
// States: idle, loading (`isLoading`), loaded (`isLoaded`). A failed step leaves `isLoading` set, so later
// starts stop at once; that is a dead end until the app restarts.
#include <functional>
#include <memory>

#include "core/database/MatchCreateRequest.hpp"
#include "core/events/UpcomingMatchEvent.hpp"
#include "core/loaders/SingleAssetLoader.hpp"
#include "core/singletons/SceneObjectSingleton.hpp"
#include "engine/task/Task.hpp"

namespace Morwick::MatchEngine {

class MatchEngineLoader : public Morwick::Utilities::SceneObjectSingleton<MatchEngineLoader> {
public:
    Loaders::SingleAssetLoader loader;  ///< The match engine object, built when loaded.
    bool isLoading = false;
    bool isLoaded = false;

    /// Closes the panels, swaps the interface bundles and raises `UpcomingMatchEvent` with a copy of the
    /// request. Does not look at the loader's state.
    static Engine::Task<> CreateMatch(Shared::Responses::MatchCreateRequest matchData);
    /// Remembers the match (always), then, unless a start is already running, unloads a loaded match and
    /// loads and prepares this one. Kits: true dresses that side in its away kit.
    Engine::Task<> StartMatchEngine(std::shared_ptr<const UI::MatchThemes::MatchEvents::UpcomingMatchEvent> matchEvent,
                                    bool homeKit, bool awayKit);
    /// Takes the match down; without a match manager only a warning.
    Engine::Task<> UnloadMatch();
};

/// Placed in the match engine object: starts the remembered match once that object is in the scene.
/// It first lets a running start of the loader finish (the sides' provisional set-up must not land on a
/// created match), then plays the prelude, if any, then creates the match. Its wait ends with the object.
class MatchStarter : public Engine::Component {
public:
    /// What plays before the kick-off placement (the app plays the walk-out there); none starts at once.
    static inline std::function<Engine::Task<>()> prelude;

    /// Starts the match on a task of this component; called from `Start`, once it is in the scene.
    void StartMatchEngineAtRuntime();
    void Start() override { StartMatchEngineAtRuntime(); }

private:
    static Engine::Task<> Run();
};

}  // namespace Morwick::MatchEngine
