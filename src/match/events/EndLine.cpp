/*
 * Stateless arithmetic that turns a ball position or a clock value into what the match events
 * report; corner indices build on Quarter.
 */
#include "match/events/EndLine.hpp"

#include <cmath>

namespace Morwick::MatchEngine::Events {

int EndLine::Quarter(bool beyondFarGoalLine, float z, int fieldEndY) {
    const int e = beyondFarGoalLine ? 1 : 0;
    const int h = z > static_cast<float>(fieldEndY) / 2.0f ? 1 : 0;
    return 2 * e + h;
}

int EndLine::GetCornerIndex(Engine::Vector3 ball, int fieldEndX, int fieldEndY) {
    // Both goal lines count as inside, so x = 0 and x = fieldEndX give -1.
    if (ball.x >= 0.0f && ball.x <= static_cast<float>(fieldEndX)) return -1;
    // Past this test x is outside the pitch, so one comparison tells the ends apart.
    return Quarter(ball.x > static_cast<float>(fieldEndX), ball.z, fieldEndY);
}

Engine::Vector3 EndLine::ThrowInPosition(Engine::Vector3 ball, int fieldEndY) {
    ball.z += ball.z > static_cast<float>(fieldEndY) / 2.0f ? -0.1f : 0.1f;
    return ball;
}

bool EndLine::IsHomeGoal(float ballX, int fieldEndX) { return ballX <= static_cast<float>(fieldEndX) / 2.0f; }

int EndLine::GoalMinute(float minutes) { return static_cast<int>(std::ceil(minutes)); }

}  // namespace Morwick::MatchEngine::Events
