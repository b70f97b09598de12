/*
 * Builds table places and turns their fractions into pitch coordinates, mirrored by which way the
 * side's own goal faces.
 */
#include "match/positions/FieldPosition.hpp"

#include "core/utilities/EnumNames.hpp"

namespace Morwick::MatchEngine::FieldPositions {

FieldPosition::FieldPosition(Data::Positions position)
    : Name(Morwick::Utilities::ToString(position)), Position(position) {}

FieldPosition::FieldPosition(Data::Positions position, float horizontal, float vertical)
    : Name(Morwick::Utilities::ToString(position)),
      Position(position),
      HorizontalPlacement(horizontal),
      VerticalPlacement(vertical) {}

Engine::Vector3 FieldPositionUtility::PositionToVector3(Engine::Vector3 netDirection, int fieldEndX, int fieldEndY,
                                                        const FieldPosition& fieldPosition) {
    const float length = static_cast<float>(fieldEndX);
    const float width = static_cast<float>(fieldEndY);
    const float along = fieldPosition.VerticalPlacement * length;
    const float across = fieldPosition.HorizontalPlacement * width;
    // On a 100 by 60 pitch, vertical 0.25 and horizontal 0.2 give (25, 0, 12), or (75, 0, 48) when
    // mirrored. Both axes flip, so a player on his side's left stays on its left.
    if (netDirection.x >= 0.0f) return {along, 0.0f, across};
    return {length - along, 0.0f, width - across};
}

}  // namespace Morwick::MatchEngine::FieldPositions
