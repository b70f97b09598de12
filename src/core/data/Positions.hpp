/*
 * Gives each position a bit of its own, so one value can hold a single position or a whole group,
 * and numbers the formations from 0 so that the number can serve as a table row. The operators
 * join and intersect position sets, and `ContainsAll` builds its membership test on the second;
 * the grouping in `PositionRules` rests on them. The tables at the end give the members of both
 * enumerations their text.
 */
#pragma once
// Playing positions as bit flags (one bit each, bit 0 unused), and the eighteen formations.
#include <cstdint>

#include "core/utilities/EnumNames.hpp"

namespace Morwick::Data {

// Values are masks, not indices: GK is 2, RB is 4, CB is 16. A set such as CB | CB_R, 48, is a
// valid value although no member names it.
enum class Positions : uint32_t {
    // The empty set, which is also what an intersection without a common bit gives.
    None = 0,
    GK = 1u << 1,
    RB = 1u << 2,
    LB = 1u << 3,
    CB = 1u << 4,
    // A variant does not contain its base: CB_R & CB is 32 & 16, which is 0. Only the table behind
    // `PositionRules` ties them together.
    CB_R = 1u << 5,
    CB_L = 1u << 6,
    DMF = 1u << 7,
    DMF_R = 1u << 8,
    DMF_L = 1u << 9,
    CM = 1u << 10,
    CM_L = 1u << 11,
    CM_R = 1u << 12,
    RMF = 1u << 13,
    LMF = 1u << 14,
    AMF = 1u << 15,
    AMF_R = 1u << 16,
    AMF_L = 1u << 17,
    LW = 1u << 18,
    RW = 1u << 19,
    ST = 1u << 20,
    ST_L = 1u << 21,
    ST_R = 1u << 22,
    // The value is 8388608, not the number of positions, so it cannot size an array or bound a
    // loop that counts by one.
    ParametersCount = 1u << 23,  ///< A count marker, not a position.
};

// A scoped enumeration has no bit operators of its own, hence the casts. Being `constexpr`, this
// can build the group masks at compile time: CB | CB_R | CB_L is 16 + 32 + 64 = 112.
constexpr Positions operator|(Positions a, Positions b) {
    return static_cast<Positions>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
// The result does not convert to `bool`; compare it with `None`, or use `ContainsAll`.
constexpr Positions operator&(Positions a, Positions b) {
    return static_cast<Positions>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
/// True when `set` has every bit of `bits`.
constexpr bool ContainsAll(Positions set, Positions bits) { return (set & bits) == bits; }

// Each value is the row number in `FormationRules::Forms`, from 0 to 17, so the two orders must
// change together. The leading underscore is there because an identifier cannot begin with a
// digit.
enum class Formations : int32_t {
    _4_4_2,
    _3_5_2,
    _4_1_4_1,
    _4_3_2_1,
    _4_2_3_1_A,
    _4_2_3_1_B,
    _4_3_3,
    _4_1_3_2,
    _3_1_2_3_1,
    _3_2_1_3_1,
    _3_2_3_2,
    _3_4_3,
    _5_3_2,
    _5_4_1,
    _5_1_1_2_1_A,
    _5_1_1_2_1_B,
    _2_3_5,
    _5_2_3,
    // Has to stay last: its value, 18, sizes `Forms` and ends the loop that lists the formation
    // names.
    ParametersCount,  ///< A count marker.
};

}  // namespace Morwick::Data

namespace Morwick::Utilities {

template <>
struct EnumNames<Data::Positions> {
    using E = Data::Positions;
    // `None` and combined sets have no entry; the marker does.
    static constexpr EnumName<E> entries[] = {{E::GK, "GK"},
                                              {E::RB, "RB"},
                                              {E::LB, "LB"},
                                              {E::CB, "CB"},
                                              {E::CB_R, "CB_R"},
                                              {E::CB_L, "CB_L"},
                                              {E::DMF, "DMF"},
                                              {E::DMF_R, "DMF_R"},
                                              {E::DMF_L, "DMF_L"},
                                              {E::CM, "CM"},
                                              {E::CM_L, "CM_L"},
                                              {E::CM_R, "CM_R"},
                                              {E::RMF, "RMF"},
                                              {E::LMF, "LMF"},
                                              {E::AMF, "AMF"},
                                              {E::AMF_R, "AMF_R"},
                                              {E::AMF_L, "AMF_L"},
                                              {E::LW, "LW"},
                                              {E::RW, "RW"},
                                              {E::ST, "ST"},
                                              {E::ST_L, "ST_L"},
                                              {E::ST_R, "ST_R"},
                                              {E::ParametersCount, "ParametersCount"}};
};

template <>
struct EnumNames<Data::Formations> {
    using E = Data::Formations;
    // The club file reader depends on this pattern: it turns "4-4-2" into "_4_4_2" to look a
    // formation up, and cuts the first character off to list the names.
    static constexpr EnumName<E> entries[] = {{E::_4_4_2, "_4_4_2"},
                                              {E::_3_5_2, "_3_5_2"},
                                              {E::_4_1_4_1, "_4_1_4_1"},
                                              {E::_4_3_2_1, "_4_3_2_1"},
                                              {E::_4_2_3_1_A, "_4_2_3_1_A"},
                                              {E::_4_2_3_1_B, "_4_2_3_1_B"},
                                              {E::_4_3_3, "_4_3_3"},
                                              {E::_4_1_3_2, "_4_1_3_2"},
                                              {E::_3_1_2_3_1, "_3_1_2_3_1"},
                                              {E::_3_2_1_3_1, "_3_2_1_3_1"},
                                              {E::_3_2_3_2, "_3_2_3_2"},
                                              {E::_3_4_3, "_3_4_3"},
                                              {E::_5_3_2, "_5_3_2"},
                                              {E::_5_4_1, "_5_4_1"},
                                              {E::_5_1_1_2_1_A, "_5_1_1_2_1_A"},
                                              {E::_5_1_1_2_1_B, "_5_1_1_2_1_B"},
                                              {E::_2_3_5, "_2_3_5"},
                                              {E::_5_2_3, "_5_2_3"},
                                              {E::ParametersCount, "ParametersCount"}};
};

}  // namespace Morwick::Utilities
