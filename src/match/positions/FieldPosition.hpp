#pragma once
// A place of a placement table: a position and where it stands, as fractions of the pitch seen from the
// side's own goal. One table serves both sides; `FieldPositionUtility` mirrors it for the away side.
#include <span>
#include <string>

#include "core/data/Positions.hpp"
#include "engine/math/Math.hpp"

namespace Morwick::MatchEngine::FieldPositions {

struct FieldPosition {
    FieldPosition() = default;
    /// The position's name, both placements 0.
    explicit FieldPosition(Data::Positions position);
    FieldPosition(Data::Positions position, float horizontal, float vertical);

    std::string Name;  ///< The position's name ("GK").
    Data::Positions Position = Data::Positions::None;
    float HorizontalPlacement = 0.0f;  ///< Across: 0..1 of the width.
    float VerticalPlacement = 0.0f;    ///< Along: 0 at the own goal line, 1 at the opponent's.
};

/// A placement table: its places and the lookup by position.
class IFieldPositioning {
public:
    virtual ~IFieldPositioning() = default;
    virtual std::span<const FieldPosition> Places() const = 0;
    /// The place of `position`; throws `std::out_of_range` naming the table when it has none.
    virtual const FieldPosition& GetPosition(Data::Positions position) const = 0;
};

class FieldPositionUtility {
public:
    /// Pitch coordinates of a place for the side whose own goal faces `netDirection` (its goal's forward,
    /// pointing into the pitch): (v × L, 0, h × W) when that faces +x or is 0 along x, and
    /// (L − v × L, 0, W − h × W) when it faces −x.
    static Engine::Vector3 PositionToVector3(Engine::Vector3 netDirection, int fieldEndX, int fieldEndY,
                                             const FieldPosition& fieldPosition);
};

}  // namespace Morwick::MatchEngine::FieldPositions
