/*
 * Begin arms the judge, and Step then compares each position with the last one and either returns
 * a verdict, which disarms it, or adds the frame's time to the miss timers that apply. The timers
 * cover a ball past the line but outside the mouth, one short of it and not advancing, and one
 * advancing but wide. HitPole leaves a note that changes how a later goal is reported.
 */
#include "swipe/goal/GoalJudge.hpp"

#include <cmath>
#include <utility>

namespace Morwick::Swipe {

using Engine::Vector3;

bool Box::Contains(Vector3 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
}

// Where boxes overlap the earlier one wins: a point in both the top and a corner box gives Top.
Area AreaBoxes::Find(Vector3 p) const {
    const std::pair<const std::optional<Box>*, Area> order[] = {{&_areaTop, Area::Top},
                                                                {&_areaLeft, Area::Left},
                                                                {&_areaRight, Area::Right},
                                                                {&_areaCornerLeft, Area::CornerLeft},
                                                                {&_areaCornerRight, Area::CornerRight}};
    for (const auto& [box, area] : order) {
        if (*box && (*box)->Contains(p)) return area;
    }
    return Area::Normal;
}

void GoalJudge::Begin(Vector3 ball) {
    _count1 = _count2 = _count3 = 0.0f;
    _goalCheck = true;
    // The first Step takes its previous position from here, not from the last shot.
    _posPrev = _posCur = ball;
    _poleArea = Area::None;
}

void GoalJudge::HitPole(Area poleArea, Vector3 contact) {
    if (!_goalCheck) return;
    _poleArea = poleArea;
    _contactPointWithPole = contact;
}

std::optional<Verdict> GoalJudge::Step(Vector3 ball, float speedSqr, float deltaTime, const GoalMouth& mouth,
                                       const AreaBoxes& areas) {
    if (!_goalCheck) return std::nullopt;
    _posPrev = _posCur;
    _posCur = ball;

    if (ball.z >= mouth._pointDown) {
        const bool in = ball.z <= mouth._pointBack && ball.x > mouth._pointLeft && ball.x < mouth._pointRight &&
                        ball.y > 0.0f && ball.y < mouth._pointUp;
        if (in) {
            _count1 = 0.0f;
            _goalCheck = false;
            Verdict verdict{true, Area::Normal, ball};
            if (_poleArea == Area::None) {
                verdict.area = areas.Find(ball);
            } else {
                // Any goal off the woodwork counts as the left corner, whichever post it was.
                verdict.area = Area::CornerLeft;
                verdict.iconPoint = _contactPointWithPole;
            }
            return verdict;
        }
        _count1 += deltaTime;
    }

    if (ball.z < mouth._pointDown && ball.z <= _posPrev.z) _count2 += deltaTime;

    if (ball.z > _posPrev.z) {
        _count2 = 0.0f;
        // Slower balls get less room: by default, at speedSqr 1.5 the tolerance is 4 m, so a ball
        // going from x 4.4 to 4.5 runs _count3, while at speedSqr 5 it is 10 m and the same ball
        // is still on course.
        _distance = speedSqr < timers.slowSpeedSqr  ? 0.0f
                    : speedSqr < timers.midSpeedSqr ? timers.midTolerance
                                                    : timers.fastTolerance;
        if (std::abs(ball.x) <= _distance) {
            _count3 = 0.0f;
        } else if (std::abs(ball.x) > std::abs(_posPrev.x) || speedSqr < timers.slowSpeedSqr) {
            _count3 += deltaTime;
        } else {
            _count3 = 0.0f;
        }
    }

    // Strictly more than the limit: with 0.25 s frames and a limit of 1 s, the fifth counted frame
    // ends the shot, not the fourth.
    if (_count1 > timers.missAfter || _count2 > timers.missAfter || _count3 > timers.missAfter) {
        _goalCheck = false;
        return Verdict{false, Area::None, ball};
    }
    return std::nullopt;
}

}  // namespace Morwick::Swipe
