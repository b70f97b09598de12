#include "swipe/goal/GoalJudge.hpp"

#include <cmath>

namespace Morwick::Swipe {

using Engine::Vector3;

bool Box::Contains(Vector3 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
}

void GoalJudge::Begin(Vector3 ball) {
    beyondLine_ = notComing_ = driftingOff_ = 0.0f;
    judging_ = true;
    previous_ = current_ = ball;
    poleArea_ = Area::None;
}

void GoalJudge::HitPole(Area poleArea, Vector3 contact) {
    if (!judging_) return;
    poleArea_ = poleArea;
    poleContact_ = contact;
}

std::optional<Verdict> GoalJudge::Step(Vector3 ball, float speedSqr, float deltaTime, const GoalMouth& mouth,
                                       const AreaBoxes& areas) {
    if (!judging_) return std::nullopt;
    previous_ = current_;
    current_ = ball;

    if (ball.z >= mouth.line) {
        const bool in =
            ball.z <= mouth.back && ball.x > mouth.left && ball.x < mouth.right && ball.y > 0.0f && ball.y < mouth.top;
        if (in) {
            beyondLine_ = 0.0f;
            judging_ = false;
            Verdict verdict{true, Area::Normal, ball};
            if (poleArea_ == Area::None) {
                for (size_t i = 0; i < areas.boxes.size(); ++i) {
                    if (areas.boxes[i] && areas.boxes[i]->Contains(ball)) {
                        verdict.area = AreaBoxes::order[i];
                        break;
                    }
                }
            } else {
                // Any goal off the woodwork counts as the left corner, whichever post it was.
                verdict.area = Area::CornerLeft;
                verdict.iconPoint = poleContact_;
            }
            return verdict;
        }
        beyondLine_ += deltaTime;
    }

    if (ball.z < mouth.line && ball.z <= previous_.z) notComing_ += deltaTime;

    if (ball.z > previous_.z) {
        notComing_ = 0.0f;
        const float tolerance = speedSqr < timers.slowSpeedSqr  ? 0.0f
                                : speedSqr < timers.midSpeedSqr ? timers.midTolerance
                                                                : timers.fastTolerance;
        if (std::abs(ball.x) <= tolerance) {
            driftingOff_ = 0.0f;
        } else if (std::abs(ball.x) > std::abs(previous_.x) || speedSqr < timers.slowSpeedSqr) {
            driftingOff_ += deltaTime;
        } else {
            driftingOff_ = 0.0f;
        }
    }

    if (beyondLine_ > timers.missAfter || notComing_ > timers.missAfter || driftingOff_ > timers.missAfter) {
        judging_ = false;
        return Verdict{false, Area::None, ball};
    }
    return std::nullopt;
}

}  // namespace Morwick::Swipe
