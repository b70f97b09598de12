#pragma once
// Dresses a character model that is not a match player (a figure placed in a scene) in the match kit of
// one side of the current match: the same kit material the side's players wear on the pitch. It dresses
// the model when enabled and again whenever the current match's teams or kit choices change.
#include <memory>

#include "engine/scene/Component.hpp"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Morwick::MatchEngine {
struct MatchDetails;
}

namespace Morwick::MatchEngine::Players {

class StandalonePlayerKit : public Engine::Component {
public:
    /// Gives the model its side's kit material. Needs a model, a match manager and current match details;
    /// without any of them, or when no material results, the model stays as it is.
    void ApplyKit();
    /// Home (true) or away side; re-applies.
    void SetTeamType(bool isHome);
    /// The skinned renderer that wears the kit; re-applies.
    void SetPlayerModel(Engine::SkinnedMeshRenderer* model);

    void OnEnable() override;
    void Update() override;

private:
    /// Whether `details` dress differently from the last ones applied (always, before the first).
    bool Differs(const MatchDetails& details) const;

    Engine::Ref<Engine::SkinnedMeshRenderer> playerModel;
    bool isHomeTeam = true;
    std::shared_ptr<const MatchDetails> lastMatchDetails;
};

}  // namespace Morwick::MatchEngine::Players
