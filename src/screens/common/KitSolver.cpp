/*
 * Paints a two-colour shirt into one texture and hands that texture to a set of interface images.
 * The stage of quad and camera is built on the first painting, reused for later ones and destroyed
 * with the component. When no large-kit material can be had, `SetKit` leaves the stage alone and
 * tints the preview picture instead.
 */
#include "screens/common/KitSolver.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "screens/common/UILargeKitMaterial.hpp"

namespace Morwick::UI::KitRenderer {

namespace {
// Far below the pitch, and shown only while its own camera draws it.
constexpr Engine::Vector3 StagePlace{0.0f, -500.0f, 0.0f};
}  // namespace

bool KitSolver::BuildStage() {
    if (stage_ && camera_ && shirt_) return true;
    Engine::GameObject& stage = Engine::GameObject::Create("KitStage", nullptr, false);
    stage.GetTransform().SetPosition(StagePlace);
    Engine::GameObject& quad = Engine::GameObject::Create("Shirt", &stage.GetTransform());
    auto& renderer = quad.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = Engine::Mesh::Create(Engine::Meshes::Quad(1.0f, 1.0f));
    renderer.castShadows = false;
    Engine::GameObject& eye = Engine::GameObject::Create("Eye", &stage.GetTransform());
    eye.GetTransform().SetLocalPosition({0.0f, 0.0f, -2.0f});  // The quad faces back, toward -z.
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.SetEnabled(false);  // It draws only on demand.
    camera.orthographic = true;
    camera.orthographicSize = 0.5f;
    // The eye stands 2 units from the quad, which has to lie between the near and far planes, here
    // 0.5 and 4.
    camera.nearClip = 0.5f;
    camera.farClip = 4.0f;
    camera.clearFlags = Engine::Camera::Clear::Color;
    camera.background = Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    // A picture that already exists is kept when the stage is built again, so images showing it
    // stay on the same texture.
    if (!picture_) picture_ = Engine::RenderTexture::Create(PictureSize, PictureSize);
    camera.targetTexture = picture_;
    stage_ = Engine::Ref<Engine::GameObject>(&stage);
    camera_ = Engine::Ref<Engine::Camera>(&camera);
    shirt_ = Engine::Ref<Engine::MeshRenderer>(&renderer);
    return true;
}

void KitSolver::SetKit(const std::string& maskTexture, Engine::Color color1, Engine::Color color2) {
    const Graphics::UILargeKitMaterial* kits = Graphics::UILargeKitMaterial::Current();
    std::shared_ptr<Engine::Material> material = kits ? kits->GetMaterial(maskTexture, color1, color2) : nullptr;
    if (!material) {
        auto preview = Engine::Assets::Load<Engine::Texture>(maskTexture);
        for (const auto& image : kitImages) {
            if (!image) continue;
            image->SetTexture(std::const_pointer_cast<Engine::Texture>(preview));
            image->SetColor(color1);
        }
        return;
    }
    BuildStage();
    shirt_->SetMaterial(material);
    // Shown only for this one drawing, so no other camera ever sees the stage.
    stage_->SetActive(true);
    // The camera is disabled, so nothing is drawn without this explicit call, and it must fall
    // while the stage is active.
    camera_->Render();
    stage_->SetActive(false);
    ++paintings_;
    for (const auto& image : kitImages) {
        if (!image) continue;
        image->SetTexture(picture_);
        // The kit's colours are already in the picture, so the tint goes back to white; this also
        // clears a colour left by an earlier fallback.
        image->SetColor(Engine::Color(1.0f));
    }
}

void KitSolver::OnDestroy() {
    // The stage was created without a parent, so it has to be destroyed here explicitly.
    if (stage_) Engine::GameObject::Destroy(stage_.Get());
}

}  // namespace Morwick::UI::KitRenderer
