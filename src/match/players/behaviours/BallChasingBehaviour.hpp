#pragma once
// Going for a loose ball, and pressing a holder. `BallChasingBehaviour` decides, once per activation,
// whether this player is one of the side's chasers (`AmITheChaser`); its chasing distance is what the
// other side reads through `IBallChasing`. Several other behaviours derive from it, and an active one of
// any of them counts as chasing.
#include <string_view>
#include <utility>

#include "engine/math/Curve.hpp"
#include "match/players/behaviours/BaseBehaviour.hpp"
#include "match/players/behaviours/IBallChasing.hpp"
#include "match/players/controller/PlayerAnimatorVariable.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

enum class BallChasingResult : int32_t { None = 0, SecondaryChaser = 1, ChaserTrue = 2, ChaserTrueButCaution = 3 };

class BallChasingBehaviour : public BaseBehaviour, public Morwick::Players::Behaviours::IBallChasing {
public:
    static constexpr float MAX_CHASERS_DISTANCE_TOEACHOTHER = 10.0f;
    static constexpr float FOCUS_TO_BALL_AFTER_HEIGHT = 3.0f;
    static constexpr float MAX_BALL_HEIGHT_FOR_CAUTION = 0.3f;
    static constexpr float MAX_PROGRESS_FOR_CAUTION = 0.5f;
    static constexpr int LIMIT_CHASERS_BY_DISTANCE = 10;
    /// Taken from `MAX_CHASERS_DISTANCE_TOEACHOTHER`, by ball progress: the radius within which a
    /// better-placed chasing teammate makes a chaser give way.
    static const Engine::KeyframeCurve DISTANCE_TO_EACHOTHER_SUBTRACT_BY_BALLPROGRESS;
    /// Share of the way back toward his own goal that a cautious chaser keeps, by field progress.
    static const Engine::KeyframeCurve CAUTION_CURVE_FIELD_PROGRESS;

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "BallChasingBehaviour"; }
    float ChasingDistance() const override { return chasingDistance; }
    PlayerBase* ActivePlayer() const override { return Player; }

    /// The chasing distance of `player` (metres): keeper addition, ball to meeting point, meeting point to
    /// player, and the settings' addition by his distance to the ball.
    static float BallChasingDistance(const PlayerBase& player, const Ball& ball);
    /// Whether this player chases now, and the relaxation handed to the ball's meeting point.
    std::pair<BallChasingResult, float> AmITheChaser();
    /// True unless a better-placed chasing teammate stands close to this player.
    bool EnvironmentCheckForChasing() const;

protected:
    /// Whether `player`'s active behaviour is a chasing one.
    static bool IsChasing(const PlayerBase& player);

    std::pair<BallChasingResult, float> chasingAct{BallChasingResult::None, 0.0f};
    float chasingDistance = 0.0f;  ///< −1 after a decision not to chase.
};

/// The chase ordered by name: a pass's receiver, attackers at a corner.
class BallChasingWithoutCondition final : public BallChasingBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "BallChasingWithoutCondition"; }
};

/// Pressing an opposing holder: the side's best-placed pressers close him down, the first of them tackles.
class TryToTackleBehaviour final : public BaseBehaviour {
public:
    static constexpr float POSITIONING_MISTAKE_MOD = 0.05f;
    static constexpr float MAX_BALL_HEIGHT = 0.5f;
    /// Weight of a presser's drop toward his goal, by a dot product of the holder's direction.
    static const Engine::KeyframeCurve dotCurve;

    bool Behave(bool isAlreadyActive) override;
    std::string_view Name() const override { return "TryToTackleBehaviour"; }

    int index = -1;  ///< This player's place among the pressers.
    /// `BestHeCanDo` for the first presser, `Normal` for the others (read by the human side's switch).
    PlayerController::MovementType MovementType = PlayerController::MovementType::Normal;
};

}  // namespace Morwick::MatchEngine::Players::Behaviours
