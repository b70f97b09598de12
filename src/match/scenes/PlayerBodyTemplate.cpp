// The body every player and referee clones: physics, the animated graph and the code-driven controller.
// Its look (model, kit, shadows, overlay) is added by the match graphics where the match is drawn.
#include "engine/animation/Animator.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "match/graphics/GraphicsTemplates.hpp"
#include "match/players/PlayerControllerTemplate.hpp"
#include "match/players/PlayerUI.hpp"
#include "match/players/controller/CodeBasedController.hpp"
#include "match/players/controller/PlayerBodyAnimator.hpp"
#include "match/settings/Tags.hpp"

namespace Morwick::MatchEngine::Players::PlayerController {

namespace {

Engine::Transform& Child(Engine::GameObject& parent, std::string name, Engine::Vector3 localPosition) {
    Engine::GameObject& child = Engine::GameObject::Create(std::move(name));
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    child.GetTransform().SetLocalPosition(localPosition);
    return child.GetTransform();
}

Engine::GameObject& BuildBody(Engine::Transform* parent) {
    Engine::GameObject& body = Engine::GameObject::Create("Player");
    if (parent) body.GetTransform().SetParent(parent, false);
    body.SetLayer(Engine::Layers::Index(Tags::PLAYER_LAYER));

    auto& rigidbody = body.AddComponent<Engine::Rigidbody>();
    rigidbody.SetKinematic(true);
    rigidbody.SetDrag(1.0f);
    rigidbody.SetInterpolation(Engine::Interpolation::Extrapolate);
    rigidbody.SetConstraints(Engine::RigidbodyConstraints::FreezePositionY |
                             Engine::RigidbodyConstraints::FreezeRotation);
    auto& capsule = body.AddComponent<Engine::CapsuleCollider>();
    capsule.SetRadius(0.55f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0.0f, 0.9f, 0.0f});

    auto& animator = body.AddComponent<Engine::Animator>();
    animator.controller = Engine::Assets::Load<Engine::AnimatorController>(PlayerBodyAnimator::GraphPath);
    auto& front = body.AddComponent<PlayerBodyAnimator>();
    front.animator = &animator;
    body.AddComponent<Utilities::PlayerEventReceiver>();

    Engine::GameObject& points = Child(body, "BallPoints", {0.0f, 0.0f, 0.0f}).Owner();
    auto& ballPoint = points.AddComponent<Utilities::PlayerBallPoint>();
    ballPoint.ballPoints = {&Child(points, "GK", {0.0f, 1.1f, 0.35f}), &Child(points, "ThrowIn", {0.0f, 2.25f, 0.05f}),
                            &Child(points, "Normal", {0.0f, 0.11f, 0.4f})};
    Child(body, "Arrow", {0.0f, 2.3f, 0.0f}).Owner().SetActive(false);

    auto& controller = body.AddComponent<CodeBasedController>();
    controller.rigidbody = &rigidbody;
    controller.collider = &capsule;
    controller.playerAnimator = &front;
    Graphics::DressBody(body);
    return body;
}

}  // namespace

void RegisterPlayerBodyTemplate() {
    if (!Engine::Templates::Has(CodeBasedController::TemplateKey))
        Engine::Templates::Register(CodeBasedController::TemplateKey, BuildBody);
}

}  // namespace Morwick::MatchEngine::Players::PlayerController
