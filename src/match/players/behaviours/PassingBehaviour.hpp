#pragma once
// A computer ball holder's passes and crosses. Both pick their receiver when first activated, then turn
// the player toward him and kick once facing; they let go when he no longer holds the ball.
#include <string_view>
#include <vector>

#include "core/utilities/Curve.hpp"
#include "engine/math/Curve.hpp"
#include "match/players/PassTarget.hpp"
#include "match/players/behaviours/BaseBehaviour.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

class CrossingBehaviour final : public BaseBehaviour {
public:
    static constexpr float MIN_DISTANCE_TO_TARGET = 16.0f;
    static constexpr float MAX_X_DIFF = 20.0f;
    static constexpr float MIN_Z_DIFF = 14.0f;
    /// How far behind the crosser along the attack a receiver may stand, by the crosser's field progress.
    static const Shared::Curve MAX_BACKWARDS_DIFF;
    /// Percent chance of a cross by the crosser's field progress, before `chanceMultiplier`.
    static const Engine::KeyframeCurve CROSS_CHANCE_BY_BALL_PROGRESS;

    /// `chanceMultiplier` scales the percent chance by field progress.
    CrossingBehaviour(float minBallProgress, float chanceMultiplier)
        : minBallProgress(minBallProgress), chanceMultiplier(chanceMultiplier) {}

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "CrossingBehaviour"; }
    float MinBallProgress() const { return minBallProgress; }
    float ChanceMultiplier() const { return chanceMultiplier; }

    /// Distance across from the pitch's long axis, the half width taken in whole metres.
    static float ZPower(Engine::Vector3 position, int fieldEndY);
    /// Whether `receiver` may take a cross from `crosser` (offside and identity are tested by the caller):
    /// nearer the long axis by more than 1, within 20 along, over 14 across, at most the curve's allowance
    /// behind along the attack, and at least 16 away.
    static bool IsCandidate(Engine::Vector3 crosser, Engine::Vector3 receiver, int fieldEndY, float fieldProgress,
                            float toGoalXDirection);

private:
    bool ChooseTarget();

    Engine::Ref<PlayerBase> target;
    float minBallProgress;
    float chanceMultiplier;
};

class PassingBehaviour final : public BaseBehaviour {
public:
    /// No lower limit and no filter.
    explicit PassingBehaviour(float maxBallProgress) : maxBallProgress(maxBallProgress) {}
    /// Only teammates nearer the goal attacked than the passer (when `onlyIfCloserToGoalNet`).
    PassingBehaviour(float minBallProgress, bool onlyIfCloserToGoalNet)
        : minBallProgress(minBallProgress), onlyIfCloserToGoalNet(onlyIfCloserToGoalNet) {}
    /// Only teammates `frontXThreshold` ahead of the passer (negative admits some behind him).
    PassingBehaviour(float minBallProgress, bool onlyIfFrontOfUs, float frontXThreshold)
        : onlyIfFrontOfUs(onlyIfFrontOfUs), minBallProgress(minBallProgress), frontXThreshold(frontXThreshold) {}

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "PassingBehaviour"; }
    float MinBallProgress() const { return minBallProgress; }
    float MaxBallProgress() const { return maxBallProgress; }
    bool OnlyIfFrontOfUs() const { return onlyIfFrontOfUs; }
    float FrontXThreshold() const { return frontXThreshold; }
    bool OnlyIfCloserToGoalNet() const { return onlyIfCloserToGoalNet; }

private:
    bool ChooseTarget();

    PassTarget target;
    bool onlyIfFrontOfUs = false;
    float minBallProgress = 0.0f;
    float maxBallProgress = 1.0f;
    float frontXThreshold = 0.0f;
    bool onlyIfCloserToGoalNet = false;
    /// Reused between activations; made with room for a side, so choosing allocates nothing.
    std::vector<PlayerBase*> candidates = std::vector<PlayerBase*>(11);
};

}  // namespace Morwick::MatchEngine::Players::Behaviours
