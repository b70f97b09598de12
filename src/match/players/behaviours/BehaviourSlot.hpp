#pragma once
// The behaviour lists as data: one entry per slot, with the arguments of the behaviour it stands for.
// `MakeBehaviour` turns an entry into a new instance, so every player gets his own objects.
#include <memory>
#include <span>
#include <string_view>
#include <variant>

#include "match/players/behaviours/BaseBehaviour.hpp"
#include "match/players/controller/PlayerAnimatorVariable.hpp"
#include "match/settings/EngineSettings.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

/// How much a run with the ball fears the opponents around it.
enum class BewareMod : int32_t { SuperCareful = 0, Careful = 1, Normal = 2, Risky = 3 };

/// A behaviour built without arguments, by class name.
struct PlainSlot {
    std::string_view name;
};
struct RunSlot {
    float minBallProgress = 0.0f;
    RunningForwardCurve forwardCurve = RunningForwardCurve::EarlyToGoal;
    BewareMod bewareMod{};
    bool ignoreChasing = false;
    float minBallHeight = 0.0f;
    float maxBallProgress = 1.0f;
    PlayerController::MovementType movementType = PlayerController::MovementType::BestHeCanDo;
};
struct DribbleSlot {
    RunningForwardCurve forwardCurve = RunningForwardCurve::MostlyStraight;
};
struct ShootSlot {
    float minBallProgress = 0.0f;
    float toleranceMulti = 1.0f;
};
struct PassSlot {
    float minBallProgress = 0.0f;
    float maxBallProgress = 1.0f;
    bool onlyIfFrontOfUs = false;
    float frontXThreshold = 0.0f;
    bool onlyIfCloserToGoalNet = false;
};
struct CrossSlot {
    float minBallProgress = 0.0f;
    float chanceMultiplier = 1.0f;
};
struct JoinSlot {
    JoinTheAttackCurve curve = JoinTheAttackCurve::KeepX;
    float ballToOffsideLinePercentage = 0.0f;
    float joinPower = 0.0f;
};

using BehaviourSlot = std::variant<PlainSlot, RunSlot, DribbleSlot, ShootSlot, PassSlot, CrossSlot, JoinSlot>;

/// The class name the entry builds.
std::string_view SlotName(const BehaviourSlot& slot);
/// A new behaviour for the entry. Throws `std::invalid_argument` for a plain name no class bears.
std::unique_ptr<BaseBehaviour> MakeBehaviour(const BehaviourSlot& slot);

/// The 31 common slots of every outfield player, in priority order.
std::span<const BehaviourSlot> BaseBehaviourSlots();

}  // namespace Morwick::MatchEngine::Players::Behaviours
