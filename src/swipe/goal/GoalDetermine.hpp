#pragma once
// The scene's goal judge: feeds the ball to `GoalJudge` each frame from the kick to the verdict, raises the
// verdict once, and shows the goal icon, the scored area's highlights and the goal effects.
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/goal/GoalJudge.hpp"

namespace Morwick::Oruno {

class GoalDetermine : public Engine::Component {
public:
    static inline Engine::Ref<GoalDetermine> share;
    /// The verdict of each judged shot, exactly once; handlers run in the order they connected.
    static inline GoalEvent EventFinishShoot;

    Engine::Ref<Engine::Transform> ball;
    /// The goal's posts: the keeper stands on the bisector of the angle they make at the ball.
    Engine::Ref<Engine::Transform> _poleLeft, _poleRight;
    GoalMouth mouth;
    AreaBoxes areas;
    /// Shown where the ball went in, growing for a second; its "critical" child shows for marked areas.
    Engine::Ref<Engine::GameObject> goalSuccessIcon;
    Engine::Ref<Engine::GameObject> iconCritical;
    /// Highlights of the five marked areas, switched on for a moment at a goal.
    std::vector<Engine::Ref<Engine::GameObject>> highlights;
    /// Goal effects: on at a goal, off at the next placement.
    std::vector<Engine::Ref<Engine::GameObject>> goalVfx;
    float flashSeconds = 2.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void eventShoot();
    void reset() { judge_.Reset(); }
    void hitPole(Area poleArea, Engine::Vector3 contact) { judge_.HitPole(poleArea, contact); }
    bool Judging() const { return judge_.Judging(); }
    int Goals() const { return goals_; }
    int Misses() const { return misses_; }
    void HideGoalVfx();

private:
    void Announce(const Verdict& verdict);
    void setGoalSuccesIcon(Area area, Engine::Vector3 point);
    void flashingHighScoreAreas();

    GoalJudge judge_;
    int goals_ = 0, misses_ = 0;
    Engine::Vector3 previous_{0.0f};
    Engine::Connection shoot_ = 0;
};

}  // namespace Morwick::Oruno
