#pragma once
// The keeper. His list is his own nine entries instead of the common slots, so he never dribbles, shoots
// or takes corners and throw-ins. Inside his protected area a caught ball is his alone (`IsGKUntouchable`)
// unless it came back from a teammate; a touch counts at most once a second, and harder.
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Curve.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/players/behaviours/BehaviourRules.hpp"

namespace Morwick::MatchEngine::Players {

namespace Behaviours {
class GKShieldBehaviour;
}

class GK final : public PlayerBase {
public:
    static constexpr float SECURE_X_SIZE = 14.0f;
    static constexpr float SECURE_Z_SIZE = 34.5f;
    static constexpr float GK_BALL_CONTROL_IMPULSE_POW = 3.0f;
    static constexpr float NEXT_BALL_TOUCH_OFFSET = 1.0f;  ///< Game seconds between two counted touches.
    static constexpr float MIN_Y_FOR_REACT_BALL_MISS = 0.5f;
    static constexpr float BALL_HEIGHT_TO_IMPACT_MOD = 10.0f;
    static constexpr float MAX_BALL_HEIGHT_FOR_LOW_SAVE = 0.6f;

    GK(GameTeam* gameTeam, MatchEngine::MatchPlayer matchPlayer, std::shared_ptr<Engine::Material> kitMaterial);
    ~GK() override;

    std::span<Behaviour* const> Behaviours() override { return view_; }
    /// Steps the movement and the common player step, then whether he stands in his protected area.
    void Behave(bool isInputControlled, float time, float deltaTime, int fieldEndX, int fieldEndY,
                Enums::MatchStatus matchStatus, Tactics::TeamBehaviour tactics, float offsideLine, Ball& ball,
                GoalNet* goalNet, GoalNet* targetGoalNet, std::span<PlayerBase* const> teammates,
                std::span<PlayerBase* const> opponents) override;
    /// One metre in front of his goal, whatever is asked.
    Engine::Vector3 GetFieldPosition(bool teammateHasTheBall, Tactics::TeamBehaviour teamBehaviour, int fieldEndX,
                                     int fieldEndY, Engine::Vector3 ballPosition, PlayerBase* markingTarget,
                                     float offsideLine, GoalNet& goalNet, GoalNet& targetGoalNet) override;
    bool OnBallTouch(float touchHeight, float impulse, Ball& ball) override;
    void OnBallHold() override;
    void OnBallRelease() override;

    bool CanWeSecureTheBall() const { return canWeSecureTheBall; }
    bool IsDiving() const;

private:
    void SetHandWeight(float weight);

    float nextBallTouch = 0.0f;
    Engine::KeyframeCurve ballHeightToImpactCurve;
    bool canWeSecureTheBall = false;
    Behaviours::Rules::PitchRect secureAreaRect;  ///< His protected area, recomputed every frame.
    float lastTime = 0.0f;
    std::vector<std::unique_ptr<Behaviour>> own_;
    std::vector<Behaviour*> view_;
    Behaviours::GKShieldBehaviour* shield_ = nullptr;
};

}  // namespace Morwick::MatchEngine::Players
