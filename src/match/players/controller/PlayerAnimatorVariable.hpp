#pragma once
// The player model's animator parameters, in the animator's order. The animator asset has exactly these 32
// parameters; kick triggers come in _R/_L pairs and the text before the underscore is the kick kind.
#include <cstdint>

#include "core/utilities/EnumNames.hpp"

namespace Morwick::MatchEngine::Players::PlayerController {

enum class PlayerAnimatorVariable : int32_t {
    Horizontal = 0,  ///< Float: sideways share of the travel, -1..1.
    Vertical = 1,    ///< Float: forward share of the travel, -1..1.
    MoveSpeed = 2,   ///< Float: metres per second, never below 0.5.
    Agility = 3,     ///< Float.
    IsHoldingBall = 4,
    Pass_R = 5,
    LongBall_R = 6,
    Shoot_R = 7,
    Shoot_L = 8,
    Tackling = 9,
    Tackled = 10,
    ThrowInIdle = 11,
    IsHappy = 12,
    Struggle = 13,
    Header_R = 14,
    Volley_R = 15,
    Spin = 16,
    GroundHeader_R = 17,
    Throw_R = 18,
    GKJumpLeft = 19,
    GKJumpRight = 20,
    GKMiss = 21,
    GKBallSave_Low = 22,
    GKDegage_R = 23,
    Pass_L = 24,
    LongBall_L = 25,
    Header_L = 26,
    GroundHeader_L = 27,
    Volley_L = 28,
    Throw_L = 29,
    GKDegage_L = 30,
    CelebrationIndex = 31,
    ParameterCount = 32,
};

/// How hard a player runs: the share of his top speed a move may reach.
enum class MovementType : int32_t { Relax = 0, Normal = 1, BestHeCanDo = 2 };

}  // namespace Morwick::MatchEngine::Players::PlayerController

namespace Morwick::Utilities {
template <>
struct EnumNames<MatchEngine::Players::PlayerController::PlayerAnimatorVariable> {
    using E = MatchEngine::Players::PlayerController::PlayerAnimatorVariable;
    static constexpr EnumName<E> entries[] = {
        {E::Horizontal, "Horizontal"},
        {E::Vertical, "Vertical"},
        {E::MoveSpeed, "MoveSpeed"},
        {E::Agility, "Agility"},
        {E::IsHoldingBall, "IsHoldingBall"},
        {E::Pass_R, "Pass_R"},
        {E::LongBall_R, "LongBall_R"},
        {E::Shoot_R, "Shoot_R"},
        {E::Shoot_L, "Shoot_L"},
        {E::Tackling, "Tackling"},
        {E::Tackled, "Tackled"},
        {E::ThrowInIdle, "ThrowInIdle"},
        {E::IsHappy, "IsHappy"},
        {E::Struggle, "Struggle"},
        {E::Header_R, "Header_R"},
        {E::Volley_R, "Volley_R"},
        {E::Spin, "Spin"},
        {E::GroundHeader_R, "GroundHeader_R"},
        {E::Throw_R, "Throw_R"},
        {E::GKJumpLeft, "GKJumpLeft"},
        {E::GKJumpRight, "GKJumpRight"},
        {E::GKMiss, "GKMiss"},
        {E::GKBallSave_Low, "GKBallSave_Low"},
        {E::GKDegage_R, "GKDegage_R"},
        {E::Pass_L, "Pass_L"},
        {E::LongBall_L, "LongBall_L"},
        {E::Header_L, "Header_L"},
        {E::GroundHeader_L, "GroundHeader_L"},
        {E::Volley_L, "Volley_L"},
        {E::Throw_L, "Throw_L"},
        {E::GKDegage_L, "GKDegage_L"},
        {E::CelebrationIndex, "CelebrationIndex"},
        {E::ParameterCount, "ParameterCount"},
    };
};

template <>
struct EnumNames<MatchEngine::Players::PlayerController::MovementType> {
    using E = MatchEngine::Players::PlayerController::MovementType;
    static constexpr EnumName<E> entries[] = {
        {E::Relax, "Relax"}, {E::Normal, "Normal"}, {E::BestHeCanDo, "BestHeCanDo"}};
};
}  // namespace Morwick::Utilities
