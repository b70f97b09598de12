/*
 * Writes a position's name into a text field; the `ParametersCount` marker is caught before the
 * name lookup, and an unset field is ignored.
 */
#include "widgets/interactive/SquadPosition.hpp"

#include "core/utilities/EnumNames.hpp"

namespace Morwick::UI {

std::string SquadPosition::Label(Data::Positions position) {
    if (position == Data::Positions::ParametersCount) return "ALL";
    return Morwick::Utilities::ToString(position);
}

void SquadPosition::SetPosition(Data::Positions position) {
    if (Engine::Text* text = positionText.Get()) text->SetText(Label(position));
}

}  // namespace Morwick::UI
