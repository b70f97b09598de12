/*
 * Loads a placement table from JSON and finds places by position. `ReadTable` collects the entries
 * and passes them to `SetPlaces`, which rebuilds the index from flag bit to list slot that
 * `GetPosition` and `IndexOf` rely on. Changing `FieldPositions` without calling `Index` again
 * would leave those lookups wrong.
 */
#include "match/positions/PositionsTable.hpp"

#include <bit>
#include <stdexcept>
#include <string>

#include "core/utilities/EnumNames.hpp"
#include "match/settings/SettingsReader.hpp"

namespace Morwick::MatchEngine::FieldPositions {
namespace {

// Turns a single flag into its bit number: 8 gives 3, while 0 and 12 (two bits) give -1.
int BitOf(Data::Positions position) {
    const auto bits = static_cast<uint32_t>(position);
    if (bits == 0 || !std::has_single_bit(bits)) return -1;
    return std::countr_zero(bits);
}

}  // namespace

// The reference points into `FieldPositions`, so it must not be kept across a later `SetPlaces`.
const FieldPosition& PositionsTable::GetPosition(Data::Positions position) const {
    const int index = IndexOf(position);
    if (index < 0) {
        throw std::out_of_range(std::string(name_) + " has no place for " + Morwick::Utilities::ToString(position));
    }
    return FieldPositions[static_cast<size_t>(index)];
}

void PositionsTable::SetPlaces(std::vector<FieldPosition> places) {
    FieldPositions = std::move(places);
    Index();
}

int PositionsTable::IndexOf(Data::Positions position) const {
    const int bit = BitOf(position);
    return bit < 0 || bit >= static_cast<int>(Indexed.size()) ? -1 : Indexed[static_cast<size_t>(bit)];
}

// Keeps the first place of each position and drops repeats and values that are not one flag. GK,
// CB, GK becomes GK, CB with slots 0 and 1.
void PositionsTable::Index() {
    Indexed.fill(-1);
    std::vector<FieldPosition> kept;
    for (FieldPosition& place : FieldPositions) {
        const int bit = BitOf(place.Position);
        if (bit < 0 || bit >= static_cast<int>(Indexed.size()) || Indexed[static_cast<size_t>(bit)] >= 0) continue;
        // The slot number is the size before the push, which is where the place lands.
        Indexed[static_cast<size_t>(bit)] = static_cast<int>(kept.size());
        kept.push_back(std::move(place));
    }
    FieldPositions = std::move(kept);
}

void PositionsTable::ReadTable(const Engine::JsonNode& root, const Rules& rules) {
    name_ = rules.tableName;
    FixedLength = root.Bool("FixedLength", true);
    const Engine::JsonNode list = root["FieldPositions"];
    if (!list.IsArray()) {
        list.Fail("expected a list of places");
        return;
    }
    std::vector<FieldPosition> places;
    for (const Engine::JsonNode& item : list.Items()) {
        const Engine::JsonNode positionNode = item["Position"];
        const auto position = Settings::ReadEnum(positionNode, Data::Positions::None);
        if (position == Data::Positions::None) continue;
        if (position == Data::Positions::ParametersCount) {
            positionNode.Fail("expected a playing position");
            continue;
        }
        for (const FieldPosition& earlier : places) {
            // The repeat is still added below if `Fail` returns; `Index` then drops it and the
            // first place wins.
            if (earlier.Position == position) positionNode.Fail("a second place for " + earlier.Name);
        }
        places.emplace_back(position, item["HorizontalPlacement"].Float(), item["VerticalPlacement"].Float());
    }
    SetPlaces(std::move(places));
    // Counted after `SetPlaces`, so dropped repeats do not help to reach the minimum.
    if (!rules.everyPosition && FieldPositions.size() < rules.minimumPlaces) {
        list.Fail("expected at least " + std::to_string(rules.minimumPlaces) + " places");
    }
    if (rules.everyPosition) {
        for (const auto& entry : Morwick::Utilities::EnumNames<Data::Positions>::entries) {
            if (entry.value != Data::Positions::ParametersCount && !Has(entry.value)) {
                list.Fail("no place for " + std::string(entry.name));
            }
        }
    }
}

}  // namespace Morwick::MatchEngine::FieldPositions
