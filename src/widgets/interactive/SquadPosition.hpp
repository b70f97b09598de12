#pragma once
// A label that shows a playing position: its short name ("GK", "CB_R"), or "ALL" for the count marker.
#include <string>

#include "core/data/Positions.hpp"
#include "engine/ui/Text.hpp"

namespace Morwick::UI {

class SquadPosition : public Engine::Component {
public:
    Engine::Ref<Engine::Text> positionText;

    void SetPosition(Data::Positions position);
    static std::string Label(Data::Positions position);
};

}  // namespace Morwick::UI
