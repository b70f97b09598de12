/*
 * Pulls both hands of a model toward two target transforms by a shared weight. Start finds the
 * animator, makes the targets that are not set and adds a step to the animator's IK pass. LerpTo
 * does not touch the animator: it runs a query that changes the weight through the float
 * interface, and the step picks up the current value at its next pass.
 */
#include "match/graphics/IKController.hpp"

#include "core/animation/Actions.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/scene/GameObject.hpp"
#include "match/graphics/IKPass.hpp"

namespace Morwick::MatchEngine::Graphics {

namespace {
constexpr float GripHalfWidth = 0.13f;  ///< m from the ball's centre to each palm: a ball of 0.11 and the hand.
}

void IKController::LerpTo(float target) {
    currentAnimation.Stop();
    Animation::ProgressCurve curve =
        weightCurve.Empty() ? Animation::Curves::Linear() : Animation::Curves::From(weightCurve);
    currentAnimation = Animation::AnimationQuery();
    // The blend starts from the weight as it stands, so one cut short at 0.4 goes on from 0.4
    // without a jump.
    currentAnimation.AddToQuery(
        std::make_shared<Animation::DynamicFloatAction>(*this, weight, target, curveSpeed, std::move(curve)));
    // The end callback may run after the component is gone, so it holds a reference it can test
    // instead of a bare this.
    Engine::Ref<IKController> self(this);
    currentAnimation.Start(*this, [self] {
        if (self) self->currentAnimation = Animation::AnimationQuery();
    });
}

void IKController::Start() {
    if (!animator) animator = Owner().GetComponent<Engine::Animator>();
    if (!leftHand || !rightHand) MakeHandTargets();
    // AddIKPass chains onto the steps already there, so a second hook would run this one twice a
    // frame.
    if (hooked_ || !animator) return;
    hooked_ = true;
    AddIKPass(*animator, *this, [this](Engine::Animator& model) {
        const Engine::IKGoal goals[] = {Engine::IKGoal::LeftHand, Engine::IKGoal::RightHand};
        const Engine::Transform* hands[] = {leftHand.Get(), rightHand.Get()};
        for (int i = 0; i < 2; ++i) {
            const bool placed = hands[i] != nullptr;
            // A hand without a target gets weight 0, which also clears any weight left from an
            // earlier pass.
            model.SetIKPositionWeight(goals[i], placed ? weight : 0.0f);
            model.SetIKRotationWeight(goals[i], placed ? weight : 0.0f);
            if (!placed) continue;
            model.SetIKPosition(goals[i], hands[i]->Position());
            model.SetIKRotation(goals[i], hands[i]->Rotation());
        }
    });
}

void IKController::MakeHandTargets() {
    // The keeper holds the ball at his "GK" ball point: a palm on each side of it, fingers down as at rest.
    Engine::Transform* point = GetTransform().FindDeep("GK");
    Engine::Transform& parent = point ? *point : GetTransform();
    auto make = [&parent](const char* name, float side) {
        Engine::GameObject& hand = Engine::GameObject::Create(name, &parent);
        hand.GetTransform().SetLocalPosition({side * GripHalfWidth, 0.0f, 0.0f});
        return Engine::Ref<Engine::Transform>(&hand.GetTransform());
    };
    // A target that is already set is kept; the side puts a new one at x -0.13 or 0.13 in the
    // parent's space.
    if (!leftHand) leftHand = make("LeftHandGoal", -1.0f);
    if (!rightHand) rightHand = make("RightHandGoal", 1.0f);
}

}  // namespace Morwick::MatchEngine::Graphics
