#pragma once
// Read-only kit and logo records. Pictures are named by resource path ("textures/kits/stripes"); the
// render module loads them, so records can be read and checked without drawing.
#include <memory>
#include <string>

#include "engine/math/Math.hpp"

namespace Morwick::Database {

struct KitEntry {
    std::string PatternName;     ///< "plain", "stripes", ...: one of `KitPatterns`.
    std::string PreviewTexture;  ///< Picture of the shirt shown in menus.
    std::string KitMaterial;     ///< Pattern picture of the match kit: red is the share of the first colour.
    Engine::Color Color1{1.0f};  ///< Linear colours.
    Engine::Color Color2{1.0f};
    Engine::Color TextColor{1.0f};  ///< Shirt name and number.
    std::string GKPatternName;
    std::string GKKitMaterial;
    Engine::Color GKColor1{1.0f};
    Engine::Color GKColor2{1.0f};
    Engine::Color GKTextColor{1.0f};
};

struct LogoEntry {
    std::string TeamLogoMaterial;  ///< Resource path of the crest picture.
};

using KitPtr = std::shared_ptr<const KitEntry>;
using LogoPtr = std::shared_ptr<const LogoEntry>;

/// The kit patterns the art provides as "textures/kits/NAME.png" with "NAME_preview.png".
inline constexpr std::string_view KitPatterns[] = {"plain",      "stripes", "hoops",    "halves",
                                                   "pinstripes", "sash",    "quarters", "chevron"};

}  // namespace Morwick::Database
