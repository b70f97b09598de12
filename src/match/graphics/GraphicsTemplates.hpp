#pragma once
// The match graphics as scene pieces: the templates of the pooled decals, shadows and ball models, the
// object that carries the three renderers, the stadium scene, and what a player's body needs to look
// and hold as the match shows him.
#include <string_view>

#include <memory>

#include "engine/scene/GameObject.hpp"

namespace Engine {
class Material;
}

namespace Morwick::MatchEngine::Graphics {

inline constexpr std::string_view KickDirtKey = "Graphics/DirtKick";
inline constexpr std::string_view TackleDirtKey = "Graphics/DirtTackle";
inline constexpr std::string_view PlayerShadowKey = "Graphics/PlayerShadow";
inline constexpr std::string_view FootShadowKey = "Graphics/FootShadow";
/// A ball model is "Graphics/Ball/" followed by its look: classic, modern, night or retro.
inline constexpr std::string_view BallKeyPrefix = "Graphics/Ball/";
/// The stadium scene of "Singletons/GraphicLoaders.json".
inline constexpr std::string_view StadiumSceneName = "SmallStadium";
/// Layer of the dirt marks, which only the dirt camera draws.
inline constexpr std::string_view DirtLayer = "MatchDirt";

/// Registers the templates above and the stadium scene, each unless its key is taken. Safe to call again.
void RegisterGraphicsTemplates();

/// The object of the dirt, shadow and foot-shadow renderers with the dirt camera and the pools' holders,
/// under `parent`. Pool sizes: 12 kick marks, 8 tackle marks, 25 shadows, 50 foot shadows.
Engine::GameObject& BuildMatchGraphics(Engine::Transform* parent);

/// The stadium scene: the model (its static parts merged), the sun, four floodlights on the masts and
/// the time-of-day system that lights them.
void BuildStadium();

/// A soft round shadow on the grass under `follow` (the ball's shadow point), made under `parent`; the
/// returned material's "_Power" fades it as the ball rises. The shadow keeps to the ground at any height.
std::shared_ptr<Engine::Material> AddBallShadow(Engine::Transform& parent, Engine::Transform& follow);

/// Gives a player's body (the object of its animator) the head look, the keeper's hand IK and the drawn
/// shadows, and points the body's animator front at the head look.
void DressBody(Engine::GameObject& body);

}  // namespace Morwick::MatchEngine::Graphics
