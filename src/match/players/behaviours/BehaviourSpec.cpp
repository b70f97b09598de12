/*
 * Keeps an ordered table of behaviour descriptions and answers what class name a description
 * stands for. Parameterised kinds map to a fixed name through the variant's type, while a plain
 * one returns the name stored in it. The table is constant and handed out as a view, so readers
 * share it without copying.
 */
#include "match/players/behaviours/BehaviourSpec.hpp"

#include <array>

namespace Morwick::MatchEngine::Players::Behaviours {

namespace {
// Inherits the call operator of every lambda passed in, which makes one object able to visit all
// alternatives.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Deduction guide: `Overloaded{...}` can be written without spelling out the lambdas' unnamed
// types.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

using Curve = RunningForwardCurve;
using PlayerController::MovementType;

// Entries are positional, both in the table and inside the braces: swapping two numbers of the
// same type still compiles but changes the behaviour's tuning.
const std::array<BehaviourSpec, 31> kBase = {
    PlainSpec{"InputTackleBehaviour"},
    PlainSpec{"InputCrossBehaviour"},
    PlainSpec{"InputShortPassBehaviour"},
    PlainSpec{"InputThroughtPassBehaviour"},
    PlainSpec{"InputShootBehaviour"},
    PlainSpec{"InputBlockRestBehaviour"},
    PlainSpec{"ThrowInBehaviour"},
    PlainSpec{"CornerBehaviour"},
    PlainSpec{"KickOffBehaviour"},
    PlainSpec{"OurGKDegageBehaviour"},
    PlainSpec{"OpponentGKDegageBehaviour"},
    PlainSpec{"IsInOffsideBehaviour"},
    PlainSpec{"ChipShootingBehaviour"},
    ShootSpec{0.75f, 0.5f},
    RunSpec{0.0f, Curve::Wingman, BewareMod::SuperCareful, false, 0.0f, 0.4f, MovementType::Normal},
    RunSpec{0.0f, Curve::Wingman, BewareMod::Risky, false, 0.5f, 0.65f, MovementType::BestHeCanDo},
    ShootSpec{0.0f, 1.0f},
    CrossSpec{0.925f, 2.0f},
    DribbleSpec{Curve::MostlyStraight},
    RunSpec{0.5f, Curve::EarlyToGoal, BewareMod::Careful, false, 0.0f, 1.0f, MovementType::BestHeCanDo},
    ShootSpec{0.0f, 1.25f},
    RunSpec{0.7f, Curve::EarlyToGoal, BewareMod::Normal, false, 0.0f, 1.0f, MovementType::BestHeCanDo},
    ShootSpec{0.0f, 1.5f},
    CrossSpec{0.8f, 1.0f},
    PassSpec{0.8f, 1.0f, true, 5.0f},
    PassSpec{0.0f, 0.95f},
    ShootSpec{0.0f, 2.5f},
    CrossSpec{0.925f, 10.0f},
    CrossSpec{0.8f, 1.0f},
    CrossSpec{0.7f, 0.25f},
    PlainSpec{"CriticalSendBallToSafe"},
};
}  // namespace

// Different arguments give the same name, so the result does not identify one entry: both
// `PassSpec` entries yield "PassingBehaviour".
std::string_view SpecName(const BehaviourSpec& spec) {
    return std::visit(Overloaded{
                          [](const PlainSpec& s) { return s.name; },
                          [](const RunSpec&) { return std::string_view("RunForwardWithBallBehaviour"); },
                          [](const DribbleSpec&) { return std::string_view("DribblingBehaviour"); },
                          [](const ShootSpec&) { return std::string_view("ShootingBehaviour"); },
                          [](const PassSpec&) { return std::string_view("PassingBehaviour"); },
                          [](const CrossSpec&) { return std::string_view("CrossingBehaviour"); },
                          [](const JoinSpec&) { return std::string_view("JoinTheAttackBehaviour"); },
                      },
                      spec);
}

// The table outlives the call, so the returned span may be kept.
std::span<const BehaviourSpec> BaseBehaviourSpecs() { return kBase; }

}  // namespace Morwick::MatchEngine::Players::Behaviours
