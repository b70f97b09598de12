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
    float left = -3.66f;  ///< x of the left post's inner face.
    float right = 3.66f;  ///< x of the right post's inner face.
    float top = 2.44f;    ///< y of the crossbar.
    float line = 0.0f;    ///< z of the goal line.
    float back = 2.0f;    ///< z of the back of the net.
};

/// The marked areas, tested in this order when a goal does not come off a post.
struct AreaBoxes {
    static constexpr std::array<Area, 5> order{Area::Top, Area::Left, Area::Right, Area::CornerLeft, Area::CornerRight};
    std::array<std::optional<Box>, 5> boxes;  ///< Indexed like `order`; an absent area never matches.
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
    void Reset() { judging_ = false; }
    bool Judging() const { return judging_; }
    /// The ball touched a post: a later goal is reported as coming off it. The latest touch wins.
    void HitPole(Area poleArea, Engine::Vector3 contact);

    /// One frame of `deltaTime` scaled seconds. Returns the verdict once, then nothing until `Begin`.
    std::optional<Verdict> Step(Engine::Vector3 ball, float speedSqr, float deltaTime, const GoalMouth& mouth,
                                const AreaBoxes& areas);

    JudgeTimers timers;

private:
    bool judging_ = false;
    Engine::Vector3 previous_{0.0f};
    Engine::Vector3 current_{0.0f};
    Area poleArea_ = Area::None;
    Engine::Vector3 poleContact_{0.0f};
    float beyondLine_ = 0.0f;   ///< Past the line but not in.
    float notComing_ = 0.0f;    ///< Short of the line and not moving goalwards.
    float driftingOff_ = 0.0f;  ///< Moving goalwards but wide, and getting wider or stopping.
};

}  // namespace Morwick::Swipe
