/*
 * Forwards each request to the table class's own `Current()` and returns its pointer unchanged, so
 * callers must check for null.
 */
#include "match/positions/PlacementTables.hpp"

#include "match/positions/PositionsTable.hpp"

namespace Morwick::MatchEngine::FieldPositions {

// These bodies need the complete table classes, which the header merely declares; hence the
// include above.
const FormalPositioning* PlacementTables::Formal() { return FormalPositioning::Current(); }
const KickOffPositioning* PlacementTables::KickOff() { return KickOffPositioning::Current(); }
const KickOffPositioning_Starter* PlacementTables::KickOffStarter() { return KickOffPositioning_Starter::Current(); }
const AttackerCornerPositioning* PlacementTables::AttackerCorner() { return AttackerCornerPositioning::Current(); }
const DefenderCornerPositioning* PlacementTables::DefenderCorner() { return DefenderCornerPositioning::Current(); }

}  // namespace Morwick::MatchEngine::FieldPositions
