#include "match/ball/PitchVolumes.hpp"

#include <algorithm>
#include <string>

#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "match/settings/Tags.hpp"

namespace Morwick::MatchEngine {

namespace {

constexpr float Below = -1.0f;  ///< m: volumes reach under the ground so a bouncing ball never slips beneath.

/// A trigger box spanning [min, max].
void Volume(Engine::Transform* parent, std::string_view tag, Engine::Vector3 min, Engine::Vector3 max) {
    Engine::GameObject& object = Engine::GameObject::Create(std::string(tag));
    if (parent) object.GetTransform().SetParent(parent, false);
    object.GetTransform().SetPosition((min + max) * 0.5f);
    object.SetTag(std::string(tag));
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetSize(max - min);
    box.SetTrigger(true);
}

void EndVolumes(Engine::Transform* parent, const PitchVolumeSettings& s, float lineX, float outward) {
    const float nearX = lineX;
    const float farX = lineX + outward * s.depth;
    const float x0 = std::min(nearX, farX);
    const float x1 = std::max(nearX, farX);
    const float post0 = s.width * 0.5f - s.goalWidth * 0.5f;
    const float post1 = s.width * 0.5f + s.goalWidth * 0.5f;
    Volume(parent, Tags::GOAL_ACTION_TAG, {x0, Below, post0}, {x1, s.goalHeight, post1});
    // The out volumes reach past the touch lines too, so a ball leaving at a corner is an out.
    Volume(parent, Tags::OUT_ACTION_TAG, {x0, Below, -s.depth}, {x1, s.top, post0});
    Volume(parent, Tags::OUT_ACTION_TAG, {x0, Below, post1}, {x1, s.top, s.width + s.depth});
    Volume(parent, Tags::OUT_ACTION_TAG, {x0, s.goalHeight, post0}, {x1, s.top, post1});
}

}  // namespace

void BuildPitchVolumes(Engine::Transform* parent, const PitchVolumeSettings& s) {
    EndVolumes(parent, s, 0.0f, -1.0f);
    EndVolumes(parent, s, s.length, 1.0f);
    Volume(parent, Tags::THROW_IN_ACTION_TAG, {0.0f, Below, -s.depth}, {s.length, s.top, 0.0f});
    Volume(parent, Tags::THROW_IN_ACTION_TAG, {0.0f, Below, s.width}, {s.length, s.top, s.width + s.depth});
}

}  // namespace Morwick::MatchEngine
