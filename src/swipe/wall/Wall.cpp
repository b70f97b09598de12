/*
 * Keeps the wall players in two lists, the free ones in `_bodiesEditor` and the standing ones in
 * `_bodies`, and moves them between the two. `SetIsWall(true)` has to come before `setWall`, which
 * otherwise just hides everybody. `setWall` then asks `WallSpots` for the places and draws a
 * random free player for each. Shirt numbers and opacity are handled apart from this, through
 * `_renderers`.
 */
#include "swipe/wall/Wall.hpp"

#include <string>

#include "engine/assets/Assets.hpp"
#include "engine/math/Random.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"

namespace Morwick::Swipe {

void Wall::Awake() {
    share = this;
    _bodies.clear();
    _isWall = false;
    SetActiveWall(false);
}

void Wall::Start() { setWallUniform(); }

void Wall::SetIsWall(bool wall) {
    _isWall = wall;
    SetActiveWall(wall);
}

// Passing true also shows free players that have no spot; a following `setWall` hides them again.
void Wall::SetActiveWall(bool active) {
    for (auto* list : {&_bodies, &_bodiesEditor}) {
        for (auto& body : *list) {
            if (body && body->ActiveSelf() != active) body->SetActive(active);
        }
    }
}

void Wall::setWall(Engine::Vector3 ballPosition) {
    if (!_isWall) {
        SetActiveWall(false);
        return;
    }
    // The last line-up returns to the pool before the draw, so repeated calls lose nobody and
    // place nobody twice.
    for (auto& body : _bodies) _bodiesEditor.push_back(body);
    _bodies.clear();
    for (auto& body : _bodiesEditor) {
        if (body) body->SetActive(false);
    }
    const Engine::Vector3 left = _poleLeft ? _poleLeft->Position() : Engine::Vector3(-3.66f, 0, 0);
    const Engine::Vector3 right = _poleRight ? _poleRight->Position() : Engine::Vector3(3.66f, 0, 0);
    const auto spots = WallSpots(ballPosition, left, right, settings);
    Engine::Random& random = Engine::Random::Cosmetic();
    for (const Engine::Vector3& spot : spots) {
        // With fewer players than spots the wall is just shorter: four players for six spots leave
        // the last two empty.
        if (_bodiesEditor.empty()) break;
        const auto pick = static_cast<size_t>(random.Range(0, static_cast<int>(_bodiesEditor.size())));
        Engine::Ref<Engine::GameObject> body = _bodiesEditor[pick];
        _bodiesEditor.erase(_bodiesEditor.begin() + static_cast<std::ptrdiff_t>(pick));
        _bodies.push_back(body);
        if (!body) continue;
        body->GetTransform().SetPosition(spot);
        // Facing the ball, as a wall does.
        const Engine::Vector3 toBall(ballPosition.x - spot.x, 0.0f, ballPosition.z - spot.z);
        // `toBall` has no height part, so the player turns about the vertical axis and stays
        // upright.
        body->GetTransform().SetRotation(Engine::Math::LookRotation(toBall));
        body->SetActive(true);
    }
}

void Wall::setWallUniform() {
    Engine::Random& random = Engine::Random::Cosmetic();
    for (auto& renderer : _renderers) {
        if (!renderer) continue;
        auto number = Engine::Assets::Load<Engine::Texture>("Numbers/number" + std::to_string(random.Range(2, 22)));
        if (number)
            renderer->GetMaterial().SetTexture("_PlayerNumberRenderTexture",
                                               std::const_pointer_cast<Engine::Texture>(number));
    }
}

void Wall::setWallAlpha(bool isFront) {
    for (auto& renderer : _renderers) {
        if (!renderer) continue;
        Engine::Material& material = renderer->GetMaterial();
        Engine::Color color = material.GetColor();
        // The alpha shows only with transparent blending, so both are switched together.
        color.a = isFront ? 1.0f : 0.4f;
        material.SetColor(color);
        material.blend = isFront ? Engine::Material::Blend::Opaque : Engine::Material::Blend::Transparent;
    }
}

}  // namespace Morwick::Swipe
