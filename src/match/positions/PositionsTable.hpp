#pragma once
// The placement tables, each a settings asset read from "Singletons/" + its type name:
//
//     {"FixedLength": true, "FieldPositions": [{"Position": "GK", "HorizontalPlacement": 0.5,
//                                               "VerticalPlacement": 0.01}, ...]}
//
// A position may have one place per table. `FormalPositioning` needs a place for all 22 positions (every
// formation draws on it); the two kick-off tables need at least 11 places (one per player). The corner
// tables may hold any number: surplus players stay where they stand.
#include <array>
#include <span>
#include <vector>

#include "core/singletons/SerializedSingletonScriptable.hpp"
#include "match/positions/FieldPosition.hpp"

namespace Morwick::MatchEngine::FieldPositions {

class PositionsTable : public IFieldPositioning {
public:
    std::vector<FieldPosition> FieldPositions;
    bool FixedLength = true;  ///< Authoring flag; the match does not read it.

    std::span<const FieldPosition> Places() const override { return FieldPositions; }
    const FieldPosition& GetPosition(Data::Positions position) const override;
    bool Has(Data::Positions position) const { return IndexOf(position) >= 0; }

    /// Replaces the places (for tests and tools); a second place of one position is dropped.
    void SetPlaces(std::vector<FieldPosition> places);

protected:
    struct Rules {
        const char* tableName;
        size_t minimumPlaces;
        bool everyPosition;
    };
    void ReadTable(const Engine::JsonNode& root, const Rules& rules);

private:
    int IndexOf(Data::Positions position) const;
    void Index();

    std::array<int, 24> Indexed{};  ///< By bit number of the position; -1 without a place.
    const char* name_ = "placement table";
};

/// A placement table loaded as the settings asset `T`.
template <class T>
class BasePositionsData : public PositionsTable, public Scriptables::SerializedSingletonScriptable<T> {};

class FormalPositioning : public BasePositionsData<FormalPositioning> {
public:
    void Read(const Engine::JsonNode& root) { ReadTable(root, {"FormalPositioning", 22, true}); }
};

class KickOffPositioning : public BasePositionsData<KickOffPositioning> {
public:
    void Read(const Engine::JsonNode& root) { ReadTable(root, {"KickOffPositioning", 11, false}); }
};

class KickOffPositioning_Starter : public BasePositionsData<KickOffPositioning_Starter> {
public:
    void Read(const Engine::JsonNode& root) { ReadTable(root, {"KickOffPositioning_Starter", 11, false}); }
};

class AttackerCornerPositioning : public BasePositionsData<AttackerCornerPositioning> {
public:
    void Read(const Engine::JsonNode& root) { ReadTable(root, {"AttackerCornerPositioning", 0, false}); }
};

class DefenderCornerPositioning : public BasePositionsData<DefenderCornerPositioning> {
public:
    void Read(const Engine::JsonNode& root) { ReadTable(root, {"DefenderCornerPositioning", 0, false}); }
};

}  // namespace Morwick::MatchEngine::FieldPositions
