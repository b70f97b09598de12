#pragma once
// How two surfaces meet: friction and bounce, and how two colliders' values are combined.
#include <cstdint>

namespace Engine {

/// When the two colliders ask for different rules, the one listed later wins (Maximum over Multiply
/// over Minimum over Average).
enum class MaterialCombine : uint8_t { Average, Minimum, Multiply, Maximum };

struct PhysicsMaterial {
    float friction = 0.6f;    ///< Coulomb coefficient, 0 (ice) and up; 1 is rubber on concrete.
    float bounciness = 0.0f;  ///< Share of the approach speed kept after an impact, 0 to 1.
    MaterialCombine frictionCombine = MaterialCombine::Average;
    MaterialCombine bounceCombine = MaterialCombine::Average;

    /// The value a contact between `a` and `b` uses.
    static float CombineFriction(const PhysicsMaterial& a, const PhysicsMaterial& b);
    static float CombineBounciness(const PhysicsMaterial& a, const PhysicsMaterial& b);
};

}  // namespace Engine
