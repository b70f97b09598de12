#include "match/graphics/EventRenderers.hpp"

#include <algorithm>

#include "engine/render/Camera.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture.hpp"

namespace Morwick::MatchEngine::Graphics {

namespace {

/// The rotation as given, normalised; a zero (or nearly zero) one turns nothing.
Engine::Quaternion Valid(Engine::Quaternion rotation) {
    const float length = glm::dot(rotation, rotation);
    if (!(length > 1e-6f)) return Engine::Math::Identity;
    return glm::normalize(rotation);
}

}  // namespace

void DirtRenderer::Start() {
    if (!holder) holder = &Engine::GameObject::Create("Marks", &GetTransform(), false).GetTransform();
    holder->Owner().SetActive(false);
    AbstractEventRenderer<DirtRenderer>::Start();
}

void DirtRenderer::OnPoolsBuilt() {
    Engine::Camera* view = camera.Get();
    if (!view) return;
    const float width = std::max(ground.z - ground.x, 1.0f), depth = std::max(ground.w - ground.y, 1.0f);
    view->SetEnabled(false);  // It draws only on demand.
    view->orthographic = true;
    view->orthographicSize = depth * 0.5f;
    view->nearClip = 1.0f;
    view->farClip = 40.0f;
    view->clearFlags = Engine::Camera::Clear::Color;
    view->background = Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    view->cullingMask = 1 << holder->Owner().Layer();
    // Straight down, with the picture's right along +x and its top along +z.
    view->GetTransform().SetPositionAndRotation({(ground.x + ground.z) * 0.5f, 20.0f, (ground.y + ground.w) * 0.5f},
                                                Engine::Math::Euler(90.0f, 0.0f, 0.0f));
    const int longer = std::max(resolution, 16);
    const auto shorter = static_cast<int>(static_cast<float>(longer) * std::min(width, depth) / std::max(width, depth));
    picture_ = width >= depth ? Engine::RenderTexture::Create(longer, std::max(shorter, 1))
                              : Engine::RenderTexture::Create(std::max(shorter, 1), longer);
    view->targetTexture = picture_;
    Engine::Shader::SetGlobalTexture(DIRT_TEXTURE, picture_);
    Engine::Shader::SetGlobalVector(DIRT_RECT, ground);
    Draw();  // A new picture holds whatever the driver left in it.
}

void DirtRenderer::SetPosition(int kind, Engine::Vector3 position, Engine::Quaternion rotation) {
    if (kind < 0) return;
    Engine::GameObject* mark = Next(static_cast<size_t>(kind));
    if (!mark) return;
    mark->GetTransform().SetPositionAndRotation({position.x, 0.0f, position.z}, Valid(rotation));
    Draw();
}

void DirtRenderer::Draw() {
    ++renders_;
    Engine::Camera* view = camera.Get();
    Engine::Transform* marks = holder.Get();
    if (!view || !marks) return;
    // The marks are shown only while the camera draws them, so no other camera ever sees them.
    marks->Owner().SetActive(true);
    view->Render();
    marks->Owner().SetActive(false);
}

void DirtRenderer::OnDestroy() {
    if (Engine::Shader::GetGlobalTexture(DIRT_TEXTURE) == picture_) {
        Engine::Shader::SetGlobalTexture(DIRT_TEXTURE, nullptr);
        Engine::Shader::SetGlobalVector(DIRT_RECT, Engine::Vector4(0.0f));  // No marks on the next pitch.
    }
}

Engine::Ref<Engine::Transform> ShadowRenderer::Get() {
    Engine::GameObject* shadow = Next(0);
    if (!shadow) return {};
    shadow->SetActive(true);
    return Engine::Ref<Engine::Transform>(&shadow->GetTransform());
}

Engine::Ref<Engine::Transform> FootShadowRenderer::Get() {
    Engine::GameObject* shadow = Next(0);
    if (!shadow) return {};
    shadow->SetActive(true);
    return Engine::Ref<Engine::Transform>(&shadow->GetTransform());
}

}  // namespace Morwick::MatchEngine::Graphics
