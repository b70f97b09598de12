#pragma once
// Telling the sides apart: the keepers and the referees change shirt when theirs is too close to an
// outfield kit or to another shirt already on the pitch. The new shirt comes from the kit colour list, in
// the list's order, so the same match always dresses the same way and no dice are rolled.
#include <span>

#include "engine/math/Math.hpp"

namespace Morwick::MatchEngine::Players::PlayerController {

/// A shirt's two colours (linear).
struct Shirt {
    Engine::Color first{1.0f};
    Engine::Color second{1.0f};
    bool operator==(const Shirt&) const = default;
};

/// The shirts of one match, as worn once the clash rule has run.
struct MatchShirts {
    Shirt home, away;              ///< Outfield kits; never changed.
    Shirt homeKeeper, awayKeeper;  ///< Changed in this order, each against what is already settled.
    Shirt referee;                 ///< Changed last, against all four.
};

namespace ShirtClash {

/// Below this distance two colours read as the same shirt at broadcast distance.
inline constexpr float Threshold = 0.22f;

/// A perceptual distance between two linear colours: 0 the same, about 1 black to white.
float Distance(Engine::Color a, Engine::Color b);
/// Two shirts clash when their main colours, or their overall looks, are closer than `Threshold`.
bool Clashes(const Shirt& a, const Shirt& b);
/// `own` when it clashes with none of `others`; else the first colour of `palette` whose shirt clashes
/// with none, with a darker shade of it as the second colour. `own` when the palette offers nothing.
Shirt Resolve(const Shirt& own, std::span<const Shirt> others, std::span<const Engine::Color> palette);
/// The keepers, then the referee, each resolved against the shirts settled before.
MatchShirts ResolveMatch(MatchShirts worn, std::span<const Engine::Color> palette);

}  // namespace ShirtClash

}  // namespace Morwick::MatchEngine::Players::PlayerController
