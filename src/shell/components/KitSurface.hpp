#pragma once
// Where a kit applier gets the chosen kits and what it dresses. The pre-match screen answers `KitChoice`
// while it lives (`SetKitChoice`); a character model offers a `KitSurface` (its renderer's material).
#include <functional>
#include <memory>
#include "core/database/KitEntry.hpp"
#include "engine/math/Math.hpp"

namespace Engine {
class Texture;
}

namespace Morwick::Shell {

/// The kit chosen for the home (true) or away side, or null without one.
using KitChoice = std::function<const Database::KitEntry*(bool home)>;
/// Set by the pre-match screen while it lives; empty when there is none.
void SetKitChoice(KitChoice choice);
const KitChoice& CurrentKitChoice();

/// A character's look that a kit can be put on. Implementations copy the shared material first, so the
/// model's other users keep theirs.
class KitSurface {
public:
    virtual ~KitSurface() = default;
    virtual bool HasMaterial() const = 0;
    virtual void ApplyKit(std::shared_ptr<Engine::Texture> preview, Engine::Color color) = 0;
    /// After `ApplyKit`: a surface drawn as the match draws its players also takes the kit's pattern and both
    /// colours, so a figure wears what that side wears on the pitch. Others ignore it.
    virtual void ApplyPattern(std::shared_ptr<Engine::Texture> /*pattern*/, const Database::KitEntry& /*kit*/) {}
};

}  // namespace Morwick::Shell
