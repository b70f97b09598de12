#pragma once
// From a goal to the restart from the centre spot. On `GoalEvent` it counts the goal, freezes play
// (`Freeze | Special`), raises `GoalScoredEvent`, runs the scorer to the nearest celebration point with 3
// to 5 teammates around him and a celebration camera, plays a celebration clip, then puts the ball on the
// centre spot for the conceding side's kick-off (status `Freeze`, the kick-off flow takes over).
// A goal with nobody of the scoring side to celebrate it restarts at once.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "match/events/BallEvents.hpp"
#include "match/events/MatchEvents.hpp"
#include "match/scenes/IMatchScene.hpp"
#include "match/scenes/IMatchSceneContext.hpp"

namespace Morwick::MatchEngine::MatchScenes {

class GoalCelebrationScene final : public IMatchScene {
public:
    static constexpr float CELEBRATION_TIME = 6.0f;             ///< Game seconds: the longest run to the point.
    static constexpr float CELEBRATION_ZOOM_MULTIPLIER = 0.1f;  ///< Set 1 s after the goal.
    static constexpr float CO_CELEBRATOR_RUN = 5.0f;            ///< Metres beyond a teammate's own spot.
    static constexpr std::array<Engine::Vector3, 4> celebrationCameraOffsets{
        Engine::Vector3{-1.2f, 2.5f, 2.5f}, Engine::Vector3{1.2f, 2.5f, 2.5f}, Engine::Vector3{0.0f, 1.5f, 3.5f},
        Engine::Vector3{3.0f, 2.0f, 0.5f}};
    /// The clips and their lengths in game seconds.
    struct Clip {
        const char* state;
        float seconds;
    };
    static constexpr std::array<Clip, 5> celebrationClips{Clip{"Celebrate1", 5.0f}, Clip{"Celebrate2", 3.5f},
                                                          Clip{"Celebrate3", 3.5f}, Clip{"Celebrate4", 4.5f},
                                                          Clip{"Celebrate5", 3.5f}};

    explicit GoalCelebrationScene(IMatchSceneContext& context);
    ~GoalCelebrationScene() override;

    ESceneResult Behave(float deltaTime) override;
    void Dispose() override;
    void OnGoal(const std::shared_ptr<Events::GoalEvent>& record);

    float arcLerpDuration = 2.0f;  ///< Seconds handed to the celebration camera.

    bool isCelebrating = false;
    bool taskDone = false;
    bool celebrationAnimStarted = false;
    bool cameraSwitch = false;
    int scorerTeam = 0;  ///< 0 home, 1 away.
    int concedeTeam = 1;
    std::optional<int> celebrator;  ///< Player index.
    std::vector<int> celebrators;   ///< The teammates who join in, nearest the point first.
    Engine::Vector3 celebrationPoint{0.0f};
    bool goalSide = false;  ///< `HomeOrAway` of the goal.
    int minute = 0;         ///< The match minute of the goal, rounded up.
    float celebrationStartTime = 0.0f;
    Camera::CelebrationCamStyle chosenCamStyle = Camera::CelebrationCamStyle::Orbit;
    Engine::Vector3 chosenCelebrationCameraOffset{0.0f};

private:
    void Celebrate(float deltaTime);
    void StartClip();
    void EndCelebration();
    void Restore();
    void ChooseCelebrators();
    bool IsCelebrating(int player) const;
    std::optional<int> NearestToBall(int team) const;
    void Later(float seconds, void (GoalCelebrationScene::*step)());

    IMatchSceneContext* context_;
    bool subscribed_ = false;
    /// Timers hold it weakly and skip once it is gone (disposed) or replaced (a later goal).
    std::shared_ptr<int> life_;
};

/// After the final whistle every player walks off beyond the touch line, and the match step is blocked
/// from then on; the match is left through the end-of-match screens.
class GoToDressingRoomScene final : public IMatchScene {
public:
    /// Where everybody walks: beyond the touch line at z = 0, level with the halfway line.
    static constexpr float EXIT_Z = -50.0f;

    explicit GoToDressingRoomScene(IMatchSceneContext& context);
    ~GoToDressingRoomScene() override;

    ESceneResult Behave(float deltaTime) override;
    void Dispose() override;
    void OnFinalWhistle(const std::shared_ptr<Events::FinalWhistleEvent>& record);

    bool isMatchCompleted = false;

private:
    IMatchSceneContext* context_;
    bool subscribed_ = false;
};

}  // namespace Morwick::MatchEngine::MatchScenes
