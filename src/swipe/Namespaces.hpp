#pragma once
// The mode's types live in two namespaces: `Oruno` for the shot, goal, keeper, sound and turn components,
// `Swipe` for the rest of the module. Each sees the other's names, so code in either reads the same.
namespace Morwick::Oruno {}
namespace Morwick::Swipe {
using namespace Morwick::Oruno;
}
namespace Morwick::Oruno {
using namespace Morwick::Swipe;
}
