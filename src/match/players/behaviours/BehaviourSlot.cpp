/*
 * Holds the common behaviour list as constant data and derives a class name from an entry. The
 * kind of struct in the variant decides the name, except for plain entries, which carry their own.
 * Callers get a read-only view of one shared table, so per-player state can't live here.
 */
#include "match/players/behaviours/BehaviourSlot.hpp"

#include <array>

namespace Morwick::MatchEngine::Players::Behaviours {

namespace {
// Merges several lambdas into one visitor, with overload resolution choosing the lambda for the
// held alternative.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Lets the template arguments be deduced from the lambdas in the braces.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

using Curve = RunningForwardCurve;
using PlayerController::MovementType;

// Position is priority, and it must stay in step with `BaseBehaviourNames`: entry 13 here is the
// first `ShootSlot`, entry 13 there is "ShootingBehaviour". Trailing arguments left out take the
// struct's defaults.
const std::array<BehaviourSlot, 31> kBase = {
    PlainSlot{"InputTackleBehaviour"},
    PlainSlot{"InputCrossBehaviour"},
    PlainSlot{"InputShortPassBehaviour"},
    PlainSlot{"InputThroughtPassBehaviour"},
    PlainSlot{"InputShootBehaviour"},
    PlainSlot{"InputBlockRestBehaviour"},
    PlainSlot{"ThrowInBehaviour"},
    PlainSlot{"CornerBehaviour"},
    PlainSlot{"KickOffBehaviour"},
    PlainSlot{"OurGKDegageBehaviour"},
    PlainSlot{"OpponentGKDegageBehaviour"},
    PlainSlot{"IsInOffsideBehaviour"},
    PlainSlot{"ChipShootingBehaviour"},
    ShootSlot{0.75f, 0.5f},
    RunSlot{0.0f, Curve::Wingman, BewareMod::SuperCareful, false, 0.0f, 0.4f, MovementType::Normal},
    RunSlot{0.0f, Curve::Wingman, BewareMod::Risky, false, 0.5f, 0.65f, MovementType::BestHeCanDo},
    ShootSlot{0.0f, 1.0f},
    CrossSlot{0.925f, 2.0f},
    DribbleSlot{Curve::MostlyStraight},
    RunSlot{0.5f, Curve::EarlyToGoal, BewareMod::Careful, false, 0.0f, 1.0f, MovementType::BestHeCanDo},
    ShootSlot{0.0f, 1.25f},
    RunSlot{0.7f, Curve::EarlyToGoal, BewareMod::Normal, false, 0.0f, 1.0f, MovementType::BestHeCanDo},
    ShootSlot{0.0f, 1.5f},
    CrossSlot{0.8f, 1.0f},
    PassSlot{0.8f, 1.0f, true, 5.0f},
    PassSlot{0.0f, 0.95f},
    ShootSlot{0.0f, 2.5f},
    CrossSlot{0.925f, 10.0f},
    CrossSlot{0.8f, 1.0f},
    CrossSlot{0.7f, 0.25f},
    PlainSlot{"CriticalSendBallToSafe"},
};
}  // namespace

// There is no catch-all lambda, so an alternative added to the variant fails to compile until it
// is named here.
std::string_view SlotName(const BehaviourSlot& slot) {
    return std::visit(Overloaded{
                          [](const PlainSlot& s) { return s.name; },
                          [](const RunSlot&) { return std::string_view("RunForwardWithBallBehaviour"); },
                          [](const DribbleSlot&) { return std::string_view("DribblingBehaviour"); },
                          [](const ShootSlot&) { return std::string_view("ShootingBehaviour"); },
                          [](const PassSlot&) { return std::string_view("PassingBehaviour"); },
                          [](const CrossSlot&) { return std::string_view("CrossingBehaviour"); },
                          [](const JoinSlot&) { return std::string_view("JoinTheAttackBehaviour"); },
                      },
                      slot);
}

// The view refers to static storage and stays valid after the call.
std::span<const BehaviourSlot> BaseBehaviourSlots() { return kBase; }

}  // namespace Morwick::MatchEngine::Players::Behaviours
