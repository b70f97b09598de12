#pragma once
// Where a ball left the pitch, as the match events report it. The pitch runs 0..fieldEndX along x (the
// home goal at x = 0) and 0..fieldEndY across z.
#include "engine/math/Math.hpp"

namespace Morwick::MatchEngine::Events {

class EndLine {
public:
    /// 2 × e + h: e is 0 behind the goal line at x = 0 and 1 behind x = fieldEndX; h is 1 when z lies above
    /// half the width (exactly half counts as the lower half). 0 and 1 are at the home goal line.
    static int Quarter(bool beyondFarGoalLine, float z, int fieldEndY);
    /// The quarter of a ball beyond either goal line, or -1 while its x lies within 0..fieldEndX.
    static int GetCornerIndex(Engine::Vector3 ball, int fieldEndX, int fieldEndY);
    /// The ball moved 0.1 m back toward the pitch across its width: z + 0.1 up to half the width, else − 0.1.
    static Engine::Vector3 ThrowInPosition(Engine::Vector3 ball, int fieldEndY);
    /// True for the goal at x = 0 (the away side scored): the ball's x is at most half the length.
    static bool IsHomeGoal(float ballX, int fieldEndX);
    /// The match minute a goal is credited to: the clock rounded up (37.2 gives 38, 37.0 gives 37).
    static int GoalMinute(float minutes);
};

}  // namespace Morwick::MatchEngine::Events
