#pragma once
// Plugs the role classes and the referees into the match: the side's role maker, the match's referee
// maker and, when nobody has set it yet, the marking search. Call once before the first match is created;
// calling again changes nothing.
namespace Morwick::MatchEngine::Players {

void InstallRoles();

}  // namespace Morwick::MatchEngine::Players
