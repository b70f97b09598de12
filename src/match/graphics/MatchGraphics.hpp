#pragma once
// The match's dressing, as the rest of the match calls it: kit materials, the ball and stadium loaders,
// pooled decals and shadows, the head look and the keeper's hands. Built with the match graphics.
#include <memory>

#include "core/singletons/SceneObjectSingleton.hpp"
#include "core/singletons/SerializedSingletonScriptable.hpp"
#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/task/Task.hpp"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace Morwick::MatchEngine::Graphics {

/// Kit materials of the match, read from "Singletons/InGameKitMaterial.json".
class InGameKitMaterial : public Scriptables::SerializedSingletonScriptable<InGameKitMaterial> {
public:
    /// A new material (the caller owns it) with the kit pattern at `maskTexture` and the two colours.
    std::shared_ptr<Engine::Material> GetMaterial(const std::string& maskTexture, Engine::Color color1,
                                                  Engine::Color color2) const;
    Engine::Task<std::shared_ptr<Engine::Material>> GetRefereeMaterial() const;
    void Read(const Engine::JsonNode& root);
};

enum class StadiumType : int32_t { SmallStadium = 0 };

/// The stadium and ball loaders, read from "Singletons/GraphicLoaders.json".
class GraphicLoaders : public Scriptables::SerializedSingletonScriptable<GraphicLoaders> {
public:
    Engine::Task<> LoadStadium(StadiumType type) const;
    void UnloadStadium() const;
    /// A random ball model under the ball's asset point.
    Engine::Task<> LoadRandomBall() const;
    void UnloadBall() const;
    void Read(const Engine::JsonNode& root);
};

/// Dirt marks of kicks (kind 0) and tackles (kind 1), from a fixed pool per kind.
class DirtRenderer : public Morwick::Utilities::SceneObjectSingleton<DirtRenderer> {
public:
    void SetPosition(int kind, Engine::Vector3 position, Engine::Quaternion rotation);
};

/// Ground shadows of the players' bodies.
class ShadowRenderer : public Morwick::Utilities::SceneObjectSingleton<ShadowRenderer> {
public:
    Engine::Ref<Engine::Transform> Get();
};

/// Small shadows under the feet.
class FootShadowRenderer : public Morwick::Utilities::SceneObjectSingleton<FootShadowRenderer> {
public:
    Engine::Ref<Engine::Transform> Get();
};

/// Turns the head toward a point, at most 40° to the side; on each player model.
class HeadLook : public Engine::Component {
public:
    static constexpr float FORWARD_DIST = 2.0f;
    static constexpr float LERPSPEED = 10.0f;
    void SetTarget(float deltaTime, Engine::Vector3 targetWorldPosition, float weight);
};

/// The keeper's hand IK toward the held ball: 1 when he takes it, 0 when he lets go.
class IKController : public Engine::Component {
public:
    void LerpTo(float target);
};

}  // namespace Morwick::MatchEngine::Graphics
