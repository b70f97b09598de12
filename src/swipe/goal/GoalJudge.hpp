#pragma once
// Decides once per shot whether the ball went in, and where, or that the shot is over. Fed the ball's
// position each frame; knows nothing of objects, so the scene's judge component and the tests share it.
#include <array>
#include <optional>

#include "engine/math/Math.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/goal/Area.hpp"

namespace Morwick::Swipe {

struct Box {
    Engine::Vector3 min{0.0f};
    Engine::Vector3 max{0.0f};
    bool Contains(Engine::Vector3 p) const;
};

/// The goal box in world space: the ball is in when it is past the line, not past the back, strictly
/// between the posts and strictly between the ground and the crossbar.
struct GoalMouth {
    float _pointLeft = -3.66f;  ///< x of the left post's inner face.
    float _pointRight = 3.66f;  ///< x of the right post's inner face.
    float _pointUp = 2.44f;     ///< y of the crossbar.
    float _pointDown = 0.0f;    ///< z of the goal line.
    float _pointBack = 2.0f;    ///< z of the back of the net.
};

/// The marked areas, tested in this order when a goal does not come off a post.
struct AreaBoxes {
    std::optional<Box> _areaTop, _areaLeft, _areaRight, _areaCornerLeft, _areaCornerRight;  ///< Absent never matches.
    /// The first area, in the order above, whose box holds `p`; `Normal` when none does.
    Area Find(Engine::Vector3 p) const;
};

struct Verdict {
    bool isGoal = false;
    Area area = Area::None;
    Engine::Vector3 iconPoint{0.0f};  ///< Where the goal icon shows.
};

struct JudgeTimers {
    float missAfter = 1.0f;       ///< s a miss timer may run before the shot is over.
    float slowSpeedSqr = 0.3f;    ///< (m/s)² below which the ball counts as stopping.
    float midSpeedSqr = 2.0f;     ///< (m/s)² below which the sideways tolerance is `midTolerance`.
    float midTolerance = 4.0f;    ///< m either side of the goal's centre line.
    float fastTolerance = 10.0f;  ///< m either side, for a faster ball.
};

class GoalJudge {
public:
    /// A kick: start judging from the ball's position.
    void Begin(Engine::Vector3 ball);
    /// Stop judging without a verdict.
    void Reset() { _goalCheck = false; }
    bool Judging() const { return _goalCheck; }
    /// The ball touched a post: a later goal is reported as coming off it. The latest touch wins.
    void HitPole(Area poleArea, Engine::Vector3 contact);

    /// One frame of `deltaTime` scaled seconds. Returns the verdict once, then nothing until `Begin`.
    std::optional<Verdict> Step(Engine::Vector3 ball, float speedSqr, float deltaTime, const GoalMouth& mouth,
                                const AreaBoxes& areas);

    JudgeTimers timers;

private:
    bool _goalCheck = false;
    Engine::Vector3 _posPrev{0.0f};
    Engine::Vector3 _posCur{0.0f};
    Area _poleArea = Area::None;
    Engine::Vector3 _contactPointWithPole{0.0f};
    float _count1 = 0.0f;    ///< s past the line but not in.
    float _count2 = 0.0f;    ///< s short of the line and not moving goalwards.
    float _count3 = 0.0f;    ///< s moving goalwards but wide, and getting wider or stopping.
    float _distance = 0.0f;  ///< m of sideways tolerance this frame.
};

}  // namespace Morwick::Swipe
