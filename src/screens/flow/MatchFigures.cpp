#include "screens/flow/MatchFigures.hpp"

namespace Morwick::UI::Flow {

std::array<MatchThemes::SideFigures, 2> MatchFigures::Current() {
    if (source) return source();
    return {};
}

}  // namespace Morwick::UI::Flow
