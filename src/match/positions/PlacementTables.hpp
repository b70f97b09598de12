#pragma once
// The five loaded placement tables, each read on first use; none when its asset is missing. Callers that
// place players go through these rather than the assets' own accessors, so a file that places bodies does
// not carry the tables' loading code with it.
namespace Morwick::MatchEngine::FieldPositions {

class FormalPositioning;
class KickOffPositioning;
class KickOffPositioning_Starter;
class AttackerCornerPositioning;
class DefenderCornerPositioning;

struct PlacementTables {
    static const FormalPositioning* Formal();
    static const KickOffPositioning* KickOff();
    static const KickOffPositioning_Starter* KickOffStarter();
    static const AttackerCornerPositioning* AttackerCorner();
    static const DefenderCornerPositioning* DefenderCorner();
};

}  // namespace Morwick::MatchEngine::FieldPositions
