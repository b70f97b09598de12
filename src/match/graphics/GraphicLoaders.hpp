#pragma once
// Bringing the stadium and a ball model in and out of a match, read from "Singletons/GraphicLoaders.json":
//
//     {"stadiumLoader": {"stadiums": [{"Id": "SmallStadium", "Val": SCENE}]},
//      "ballLoader": {"balls": [{"Id": 0, "Val": TEMPLATE}, ...]},
//      "renderLayer": {"hidden": [LAYER, ...]}}
//
// The settings asset is shared and read-only for its readers, but the two loaders keep what they brought
// in (the ball instance), so their state is mutable.
#include <cstdint>
#include <string>
#include <vector>

#include "core/collections/SerializableAssetCollection.hpp"
#include "core/collections/SerializableSceneCollection.hpp"
#include "core/singletons/SerializedSingletonScriptable.hpp"
#include "core/utilities/EnumNames.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/task/Task.hpp"

namespace Engine {
class JsonNode;
}

namespace Morwick::MatchEngine::Graphics {

enum class StadiumType : int32_t { SmallStadium = 0 };

/// The ball models of the match, by ball type; one of them at a time is in the scene.
class BallLoader {
public:
    Morwick::Utilities::SerializableAssetCollection<int, Engine::GameObject> balls;  ///< Template keys.
    Engine::Ref<Engine::GameObject> activeBall;
    int activeBallType = 0;

    /// Builds the model of `ballType` under `holder` (in a later frame) and keeps it as the active ball.
    /// An unknown type leaves no active ball.
    Engine::Task<> LoadBall(int ballType, Engine::Ref<Engine::Transform> holder);
    /// A ball type drawn by the cosmetic generator, loaded under the match ball's asset point. Without a
    /// match ball or any entry, a warning and nothing.
    Engine::Task<> LoadRandomBall();
    /// Destroys the active ball, if any.
    void UnloadBall();
};

/// The stadium scenes by type.
class StadiumLoader {
public:
    Morwick::Utilities::SerializableSceneCollection<StadiumType> stadiums;

    /// Replaces the loaded scene by the stadium of `stadiumType` (the first entry's when none matches).
    Engine::Task<> LoadStadium(StadiumType stadiumType);
    /// Starts loading the default scene in its place.
    void Unload();
};

class GraphicLoaders : public Scriptables::SerializedSingletonScriptable<GraphicLoaders> {
public:
    mutable StadiumLoader stadiumLoader;
    mutable BallLoader ballLoader;
    int renderLayer = ~0;  ///< The layers the match camera draws: all but the file's hidden ones.

    Engine::Task<> LoadStadium(StadiumType type) const { return stadiumLoader.LoadStadium(type); }
    void UnloadStadium() const { stadiumLoader.Unload(); }
    Engine::Task<> LoadRandomBall() const { return ballLoader.LoadRandomBall(); }
    void UnloadBall() const { ballLoader.UnloadBall(); }
    void Read(const Engine::JsonNode& root);
};

}  // namespace Morwick::MatchEngine::Graphics

namespace Morwick::Utilities {
template <>
struct EnumNames<MatchEngine::Graphics::StadiumType> {
    using E = MatchEngine::Graphics::StadiumType;
    static constexpr EnumName<E> entries[] = {{E::SmallStadium, "SmallStadium"}};
};
}  // namespace Morwick::Utilities
