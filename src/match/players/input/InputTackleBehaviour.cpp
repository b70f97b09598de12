// The user's tackle while the button is held, and the slot that keeps the AI off the controlled player.
#include "match/players/behaviours/BehaviourSupport.hpp"
#include "match/players/input/InputBehaviours.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

namespace {
/// A holder running at the tackler (the dot product of his travel and the line to him below this)...
constexpr float RunsTowardDot = -0.25f;
/// ...within this of the meeting point is tackled at once.
constexpr float SlideReach = 4.0f / 3.0f;
constexpr float TeammateAvoidance = 3.0f;
}  // namespace

bool InputTackleBehaviour::Behave(bool isAlreadyActive) {
    if (!IsTriggered() && !isAlreadyActive) return false;
    if (!isInputControlled || !ball || Player->IsThrowHolder || Player->IsCornerHolder ||
        Support::IsHolder(ball, Player) || teamBehaviour == Tactics::TeamBehaviour::Attacking) {
        SetTriggered(false);
        return false;
    }
    PlayerBase* holder = Support::Holder(ball);
    if (holder && holder->Team == Player->Team) return false;

    Engine::Vector3 meet{0.0f};
    if (holder) {
        meet = PlayerBase::Predicter(*Player, *holder);
        const Engine::Vector3 toHolder = Engine::Math::Normalized(holder->Position() - Player->Position());
        const bool runsAtMe = glm::dot(holder->Direction(), toHolder) < RunsTowardDot;
        if (runsAtMe && Engine::Math::Distance(meet, Player->Position()) < SlideReach) {
            Player->Tackle(*ball);
            return true;
        }
    } else {
        meet = ball->BallPosition(*Player, 0.0f);
    }
    Player->CurrentAct = Acts::GoingToTackle;
    Player->AvoidMarkers(teammates, meet, TeammateAvoidance);
    Player->MoveTo(deltaTime, meet, true, PlayerController::MovementType::BestHeCanDo);
    return true;
}

}  // namespace Morwick::MatchEngine::Players::Behaviours

namespace Morwick::MatchEngine::Players::InputBehaviours {

bool InputBlockRestBehaviour::Behave(bool /*isAlreadyActive*/) { return isInputControlled; }

}  // namespace Morwick::MatchEngine::Players::InputBehaviours
