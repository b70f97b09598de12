/*
 * Steers players toward a loose ball or an opposing holder. For a loose ball, the side's players
 * are ranked by an estimated chasing distance; the chosen ones run to a predicted meeting point,
 * either directly or held back toward their own goal. Chasers of both sides read each other's
 * stored distance through the active behaviour, which decides caution, head start and who gives
 * way. Pressing a holder ranks the side separately, aims at his predicted position shifted toward
 * the own goal, and ends in a tackle once the rules allow it.
 */
#include "match/players/behaviours/BallChasingBehaviour.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <string>

#include "engine/containers/StableSort.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/players/behaviours/BehaviourRules.hpp"
#include "match/players/behaviours/BehaviourSupport.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

using PlayerController::MovementType;
using Tactics::TeamBehaviour;

const Engine::KeyframeCurve BallChasingBehaviour::DISTANCE_TO_EACHOTHER_SUBTRACT_BY_BALLPROGRESS(
    {{0, 7}, {0.25f, 3}, {0.5f, 1}, {1, 0}});
const Engine::KeyframeCurve BallChasingBehaviour::CAUTION_CURVE_FIELD_PROGRESS(
    {{0, 0.05f}, {0.4f, 0.09f}, {0.6f, 0.06f}, {1, 0.03f}});
const Engine::KeyframeCurve TryToTackleBehaviour::dotCurve({{-0.8f, 0}, {-0.5f, 0.05f}, {0, 0.1f}, {1, 0.3f}});

namespace {
std::string Show(Engine::Vector3 v) { return fmt::format("({0}, {1}, {2})", v.x, v.y, v.z); }

// Compares by enumerator order, so reordering TeamBehaviour changes in which situations chasing is
// refused.
bool AboveBallChasing(TeamBehaviour situation) {
    return static_cast<int>(situation) > static_cast<int>(TeamBehaviour::BallChasing);
}
}  // namespace

// Uses a relaxation of 0 for everyone, so that candidates are compared on equal terms. With 4 m
// from ball to meeting point, 6 m from there to the player and a curve addition of 1, an outfield
// player scores 11; a lower score is better.
float BallChasingBehaviour::BallChasingDistance(const PlayerBase& player, const Ball& ball) {
    const EngineSettings& settings = Support::Settings();
    const Engine::Vector3 b = Support::Flat(ball.Position());
    const Engine::Vector3 r = ball.BallPosition(player, 0.0f);
    const float keeper = player.IsGK() ? settings.BallChasingDistanceGKAddition : 0.0f;
    return keeper + Engine::Math::Distance(r, b) + Engine::Math::Distance(r, player.Position()) +
           settings.BallChasingChaserToBallDistanceAdditionCurve.Evaluate(Engine::Math::Distance(b, player.Position()));
}

// The cast also accepts derived behaviours and yields false when no behaviour is active. The
// static casts to BallChasingBehaviour elsewhere rely on this test having passed first.
bool BallChasingBehaviour::IsChasing(const PlayerBase& player) {
    return dynamic_cast<const BallChasingBehaviour*>(player.ActiveBehaviour) != nullptr;
}

// Ranks the side by chasing distance, lets the rules decide whether this player is among the
// chasers, then weighs him against the opponents already chasing. It also stores chasingDistance,
// which the environment check and other players read afterwards.
std::pair<BallChasingResult, float> BallChasingBehaviour::AmITheChaser() {
    const int count = Support::ChaseCount(*Player, teamBehaviour);
    if (Support::Debugging(Player)) Log(fmt::format("Chasing count: {0}", count));
    if (Support::Debugging(Player)) Log(fmt::format("Team ball progress: {}", Support::BallProgress(*Player)));

    struct Candidate {
        PlayerBase* player;
        float distance;
    };
    // Fixed storage keeps this free of heap allocation; once 32 candidates are held, further ones
    // are skipped.
    std::array<Candidate, 32> all{};
    std::size_t n = 0;
    for (PlayerBase* mate : Support::SidePlayers(*Player, teammates)) {
        // Players whose body has physics off, or who were caught offside, cannot take the ball and
        // must not use up a chaser's place.
        if (!mate || n == all.size() || !mate->PlayerController || !mate->PlayerController->IsPhysicsEnabled() ||
            mate->CaughtInOffside())
            continue;
        all[n++] = {mate, BallChasingDistance(*mate, *ball)};
    }
    // The stable sort keeps players with equal distances in their listed order, so a tie does not
    // make the ranking flicker.
    Engine::StableSort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n),
                       [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    std::array<Rules::ChaseCandidate, 32> ranked{};
    float mine = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        ranked[i] = {all[i].distance, all[i].player->IsGK(), all[i].player == Player};
        if (all[i].player == Player) mine = all[i].distance;
    }
    std::array<float, 32> distances{};
    // One more than the chase count, limited to the candidates present: a count of 2 with 5
    // candidates keeps 3. The lower limit of 0 comes before the cast, since a negative count would
    // turn into a huge unsigned number. These distances only feed the debug line.
    const std::size_t kept = std::min(n, static_cast<std::size_t>(std::max(0, count + 1)));
    for (std::size_t i = 0; i < kept; ++i) distances[i] = all[i].distance;
    if (Support::Debugging(Player))
        Log(fmt::format("Required chasers: {0}",
                        kept == 0 ? 0 : Rules::RequiredChasers(std::span<const float>(distances.data(), kept))));
    const bool qualifies = Rules::QualifiesAsChaser(std::span<const Rules::ChaseCandidate>(ranked.data(), n), count);
    if (!qualifies) {
        chasingDistance = -1.0f;
        return {BallChasingResult::None, 0.0f};
    }
    chasingDistance = mine;
    if (Support::Debugging(Player)) Log(fmt::format("We should chase, our chasing distance is {0}", mine));

    bool anyOpponentChaser = false;
    float nearestOpponent = 0.0f;
    bool cautionThreat = false;
    for (PlayerBase* opponent : opponents) {
        if (!opponent || !IsChasing(*opponent)) continue;
        const float theirs = static_cast<const BallChasingBehaviour*>(opponent->ActiveBehaviour)->ChasingDistance();
        if (!anyOpponentChaser || theirs < nearestOpponent) nearestOpponent = theirs;
        anyOpponentChaser = true;
        // An opponent at 6 m against our 8 m is a threat; a distance of 0 or the −1 mark is not.
        if (theirs > 0.0f && theirs < mine) cautionThreat = true;
    }
    // The head start over the nearest chasing opponent: 6 m against his 9 m gives 3. It is 0 when
    // he is nearer or when no opponent chases, and it later shifts the meeting point asked of the
    // ball.
    const float relaxation = anyOpponentChaser ? std::max(0.0f, nearestOpponent - mine) : 0.0f;
    // Caution needs all four conditions: the player is in the first half of the field by progress,
    // the ball is not a cross, it is below 0.3 m, and an opponent is nearer.
    if (Player->PlayerFieldProgress < MAX_PROGRESS_FOR_CAUTION && !ball->IsOnCrossMode() &&
        ball->Position().y < MAX_BALL_HEIGHT_FOR_CAUTION && cautionThreat) {
        Log("We will chase with caution.");
        return {BallChasingResult::ChaserTrueButCaution, relaxation};
    }
    Log("We will chase as we can.");
    return {BallChasingResult::ChaserTrue, relaxation};
}

// Relies on chasingDistance, so AmITheChaser must have run before it. The radius grows with ball
// progress: 10 − 7 = 3 m at progress 0, 9 m at 0.5 and the full 10 m at 1. Further up the pitch,
// chasers therefore give way to teammates from farther off.
bool BallChasingBehaviour::EnvironmentCheckForChasing() const {
    const float radius = MAX_CHASERS_DISTANCE_TOEACHOTHER -
                         DISTANCE_TO_EACHOTHER_SUBTRACT_BY_BALLPROGRESS.Evaluate(Support::BallProgress(*Player));
    for (PlayerBase* mate : Support::SidePlayers(*Player, teammates)) {
        if (!mate || mate == Player || !IsChasing(*mate)) continue;
        const float theirs = static_cast<const BallChasingBehaviour*>(mate->ActiveBehaviour)->ChasingDistance();
        // Strictly less, so two chasers with equal distances do not both give way and leave the
        // ball to nobody.
        if (theirs < chasingDistance && Engine::Math::Distance(mate->Position(), Player->Position()) < radius)
            return false;
    }
    return true;
}

// The choice in chasingAct is made on activation and kept; later ticks only repeat the tests that
// can end the chase, namely a holder, the team situation, offside, a better-placed teammate and a
// ball leaving the pitch. The meeting point is computed anew each tick, with the relaxation from
// activation.
bool BallChasingBehaviour::Behave(bool isAlreadyActive) {
    if (Support::Holder(ball) || AboveBallChasing(teamBehaviour) || Player->CaughtInOffside()) return false;
    if (!isAlreadyActive) {
        chasingAct = AmITheChaser();
        if (chasingAct.first == BallChasingResult::None) return false;
    }
    if (Support::Debugging(Player)) Log(fmt::format("Chasing active with {0}", static_cast<int>(chasingAct.first)));
    if (!EnvironmentCheckForChasing()) {
        Log("Environment is not suitable for chasing.");
        return false;
    }
    if (IsTheBallGoingOutside()) {
        Log("Ball is going outside, no need for chasing.");
        return false;
    }
    const bool low = ball->Position().y <= FOCUS_TO_BALL_AFTER_HEIGHT;
    const float speed = Engine::Math::Magnitude(ball->Velocity());
    const Engine::Vector3 meet =
        Rules::ThroughAStillBall(Player->Position(), ball->BallPosition(*Player, chasingAct.second), speed);
    if (chasingAct.first == BallChasingResult::ChaserTrue) {
        Player->CurrentAct = Acts::GoingToGetTheBall_BallChasing;
        Player->MoveTo(deltaTime, meet, low,
                       Rules::ChasePace(Player->Position(), ball->Position(), speed, MovementType::BestHeCanDo));
    } else {
        Player->CurrentAct = Acts::GoingToGetTheBall_WithCaution;
        // A ball lying still is taken where it lies: stopping goal-side of it, short of a touch, left it
        // there for good, with nobody else sent for it.
        const bool still = speed < Rules::STILL_BALL_SPEED;
        // At field progress 0.4 the share is 0.09, so with the own goal 50 m from the meeting
        // point the player aims 4.5 m goal-side of it.
        const float share =
            still ? 0.0f : Engine::Math::Clamp01(CAUTION_CURVE_FIELD_PROGRESS.Evaluate(Player->PlayerFieldProgress));
        // Without a goal the blend runs from the meeting point to itself, so the share has no
        // effect.
        const Engine::Vector3 own = goalNet ? goalNet->Position() : meet;
        const MovementType pace = chasingAct.first == BallChasingResult::ChaserTrueButCaution
                                      ? MovementType::BestHeCanDo
                                      : MovementType::Normal;
        Player->MoveTo(deltaTime, meet + (own - meet) * share, low,
                       Rules::ChasePace(Player->Position(), ball->Position(), speed, pace));
    }
    if (!low) Player->FocusToBall(deltaTime, *ball);
    return true;
}

// Never starts by itself: it returns false until something else has made it the active behaviour.
// Unlike its base it calls AmITheChaser every tick, but takes only the relaxation and ignores the
// verdict, and it skips the checks for teammates and for a ball going out.
bool BallChasingWithoutCondition::Behave(bool isAlreadyActive) {
    if (!isAlreadyActive) return false;
    if (Support::Holder(ball) || AboveBallChasing(teamBehaviour) || Player->CaughtInOffside()) return false;
    const float relaxation = AmITheChaser().second;
    const bool low = ball->Position().y <= FOCUS_TO_BALL_AFTER_HEIGHT;
    Player->CurrentAct = Acts::GoingToGetTheBall_BallChasing;
    const float speed = Engine::Math::Magnitude(ball->Velocity());
    const Engine::Vector3 meet =
        Rules::ThroughAStillBall(Player->Position(), ball->BallPosition(*Player, relaxation), speed);
    Player->MoveTo(deltaTime, meet, low,
                   Rules::ChasePace(Player->Position(), ball->Position(), speed, MovementType::BestHeCanDo));
    if (!low) Player->FocusToBall(deltaTime, *ball);
    // AmITheChaser leaves −1 here when the player does not qualify. He runs anyway, so the real
    // distance is written back for the players who compare themselves with him.
    chasingDistance = BallChasingDistance(*Player, *ball);
    return true;
}

// The place among the pressers is settled on activation and kept in index; the aim is recomputed
// each tick from the holder's movement. It ends when the ball is loose, won by the own side or
// above 0.5 m, or when the team situation rules it out.
bool TryToTackleBehaviour::Behave(bool isAlreadyActive) {
    PlayerBase* holder = Support::Holder(ball);
    if (!holder || holder->Team == Player->Team) return false;
    if (static_cast<int>(teamBehaviour) >= 3 || ball->Position().y > MAX_BALL_HEIGHT) return false;
    if (!isAlreadyActive) {
        const int count = Support::ChaseCount(*Player, teamBehaviour);
        if (count < 0) return false;
        const auto pressers = PlayerBase::BestOptionsToTargetPlayer(*holder, Support::SidePlayers(*Player, teammates),
                                                                    Support::BallProgress(*Player), count, true);
        const auto it = std::find(pressers.begin(), pressers.end(), Player);
        if (it == pressers.end()) return false;
        index = static_cast<int>(it - pressers.begin());
        // A keeper leaves his goal to press only when he is the best-placed presser.
        if (Player->IsGK() && index != 0) return false;
        MovementType = index == 0 ? MovementType::BestHeCanDo : MovementType::Normal;
    }
    const Engine::Vector3 own = goalNet ? goalNet->Position() : Player->Position();
    const bool debug = Support::Debugging(Player);
    const Engine::Vector3 h = Engine::Math::Normalized(holder->Direction());
    const Engine::Vector3 g = Engine::Math::Normalized(own - holder->Position());
    // 1 when the holder heads straight for our goal, −1 when he heads directly away from it.
    const float toGoalDot = glm::dot(h, g);
    const float e = dotCurve.Evaluate(toGoalDot);
    if (debug) {
        Log("Holder direction: " + Show(h));
        Log(fmt::format("Holder player to goal dot curve => {0}", toGoalDot));
        Log(fmt::format("Holder player to goal dot curve evaluated => {0}", e));
        Log(fmt::format("Holder player position => {0}", Show(holder->Position())));
        Log("Holder player " + (holder->MatchPlayer.Player ? holder->MatchPlayer.Player->Name : std::string()));
    }
    const Engine::Vector3 v = holder->Position() - Player->Position();
    const float length = Engine::Math::Magnitude(v);
    // The vector runs from presser to holder, so 1 means the holder is running away from this
    // player and −1 that he is coming at him. The length test avoids dividing by zero when both
    // stand on one spot.
    const float dot = length > 0.0f ? glm::dot(h, v / length) : 0.0f;
    const float m = dotCurve.Evaluate(dot);
    Engine::Vector3 p = PlayerBase::Predicter(*Player, *holder);
    if (debug) {
        Log(fmt::format("Go to goal net dot: {0}", dot));
        Log(fmt::format("Go to goal net dot evaluated: {0}", m));
        Log(fmt::format("Predicted: {0}", Show(p)));
    }
    // The error grows with the distance to cover: at 20 m the factor is 20 × 0.05 = 1, so the
    // player's whole mistake vector is added, and at 2 m only a tenth of it.
    p += Player->PositioningMistake * Engine::Math::Magnitude(p - Player->Position()) * POSITIONING_MISTAKE_MOD;
    // A holder standing still is met where he stands: dropping toward goal would wait on a run that never comes.
    const bool still = Engine::Math::Magnitude(holder->Velocity()) < Rules::STILL_HOLDER_SPEED;
    // The drop is the product of both weights. A holder heading straight for goal (0.3) and
    // crossing the presser's line at a right angle (0.1) gives 0.03, so with the goal 40 m away
    // the target moves 1.2 m toward it.
    Engine::Vector3 target = still ? p : p + (own - p) * Engine::Math::Clamp01(e * m);
    if (debug) {
        Log(fmt::format("Predicter with mistake: {0}", Show(p)));
        Log(fmt::format("Final pos before avoid: {0}", Show(target)));
    }
    Player->CurrentAct = Acts::GoingToTackle;
    // The first presser goes straight in; the others pass their target through AvoidMarkers so
    // that they do not all converge on one spot.
    if (index > 0) Player->AvoidMarkers(teammates, target, 3.0f);
    if (debug) Log(fmt::format("Tackle position with avoided {0}", Show(target)));
    Player->MoveTo(deltaTime, target, true, MovementType::BestHeCanDo);
    if (Rules::ShouldTackleNow(dot, length, still)) {
        Player->Tackle(*ball);
        // The tackle ends the press: returning false gives the player up even though a move order
        // was already issued this tick.
        return false;
    }
    return true;
}

}  // namespace Morwick::MatchEngine::Players::Behaviours
