#pragma once
// The scene's goal judge: feeds the ball to `GoalJudge` each frame from the kick to the verdict, raises the
// verdict once, and shows the goal icon, the scored area's highlights and the goal effects.
#include <memory>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "swipe/Namespaces.hpp"
#include "swipe/goal/GoalJudge.hpp"

namespace Engine {
class Material;
class Renderer;
class Texture;
}  // namespace Engine

namespace Morwick::Oruno {

class GoalDetermine : public Engine::Component {
public:
    static inline Engine::Ref<GoalDetermine> share;
    /// The verdict of each judged shot, exactly once; handlers run in the order they connected.
    static inline GoalEvent EventFinishShoot;

    Engine::Ref<Engine::Transform> _ball;
    /// The goal's posts: the keeper stands on the bisector of the angle they make at the ball.
    Engine::Ref<Engine::Transform> _poleLeft, _poleRight;
    GoalMouth mouth;
    AreaBoxes areas;
    /// Shown where the ball went in, growing and fading for a second.
    Engine::Ref<Engine::GameObject> _goalSuccessIcon;
    /// The icon's centre and its two pictures: a plain goal, and one in a marked area or off a post.
    std::shared_ptr<Engine::Material> _matCenter;
    std::shared_ptr<Engine::Texture> _centerNormal, _centerCritical;
    /// Highlights of the five marked areas, lit for a moment at a goal. The top, left and right ones share
    /// one material, the two corners another: the corners stay lit while the others fade.
    Engine::Ref<Engine::Renderer> _effectTop, _effectLeft, _effectCornerLeft, _effectCornerRight, _effectRight;
    /// Goal effects: on at a goal, off at the next placement.
    std::vector<Engine::Ref<Engine::GameObject>> goalVfx;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void eventShoot();
    void reset() { judge_.Reset(); }
    void hitPole(Area poleArea, Engine::Vector3 contactPoint) { judge_.HitPole(poleArea, contactPoint); }
    bool Judging() const { return judge_.Judging(); }
    int Goals() const { return goals_; }
    int Misses() const { return misses_; }
    void HideGoalVfx();

private:
    void Announce(const Verdict& verdict);
    void setGoalSuccesIcon(Area area, Engine::Vector3 point);
    void flashingHighScoreAreas();
    void onUpdateColor(float alpha);
    void complete1();
    void animationFinished();
    void onUpdateFlashing(float alpha);
    void completeFlashing();
    void SetEffectsActive(bool active);

    GoalJudge judge_;
    int goals_ = 0, misses_ = 0;
    Engine::Vector3 previous_{0.0f};
    Engine::Connection shoot_ = 0;
};

}  // namespace Morwick::Oruno
