// Where a holder can pass: candidate points per teammate, lane tests against every opponent, scoring;
// the user's cone search along the stick; and the pursuit and avoidance estimates of the same family.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/containers/StableSort.hpp"
#include "engine/log/Log.hpp"
#include "match/ball/Ball.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/settings/EngineSettings.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::MatchEngine::Players {

using Engine::Vector3;

namespace {

// Dereferenced without a check, so the settings must be in place before any search or estimate
// here runs.
const EngineSettings& Settings() { return *EngineSettings::Current(); }

Vector3 Unit(Vector3 v) {
    const float length = Engine::Math::Magnitude(v);
    // A vector too short to have a direction becomes zero instead of being divided by almost
    // nothing. YawAngle relies on this to recognise a missing direction.
    return length > 0.00001f ? v / length : Vector3(0.0f);
}

/// Signed degrees from `from` to `to` about up, on their ground parts; 0 when either has none.
float YawAngle(Vector3 from, Vector3 to) {
    const Vector3 a = Unit({from.x, 0.0f, from.z});
    const Vector3 b = Unit({to.x, 0.0f, to.z});
    if (a == Vector3(0.0f) || b == Vector3(0.0f)) return 0.0f;
    return Engine::Math::SignedAngle(a, b, Engine::Math::Up);
}

Engine::Vector2 FieldSize() {
    const Ball* ball = Ball::Current();
    // Without a ball the pitch counts as 85 long (x) and 60 wide, and the width in `y` is compared
    // with world z throughout.
    return ball ? ball->FieldEnd() : Engine::Vector2(85.0f, 60.0f);
}

bool Physical(const PlayerBase& player) {
    return player.PlayerController && player.PlayerController->IsPhysicsEnabled();
}

// Multiplies one curve read at the angle between the receiver and the played point, as seen by the
// passer, by another read at the distance to that point. A ball straight to the receiver's feet
// reads the first curve at 0 degrees; one led 15 degrees ahead of him reads it at 15.
float PassPower(Vector3 from, Vector3 receiver, Vector3 point) {
    const auto& settings = Settings();
    return settings.PassPowerByPassAngleCurve.Evaluate(std::abs(YawAngle(receiver - from, point - from))) *
           settings.PassPowerByAngledPassDistanceCurve.Evaluate(Engine::Math::Magnitude(point - from));
}

}  // namespace

bool PassCandidate::Allows(PassType type) const {
    // A candidate with no type list allows nothing, so a true result also proves that the list
    // exists and is not empty.
    return PassTypes && std::find(PassTypes->begin(), PassTypes->end(), type) != PassTypes->end();
}

Vector3 PlayerBase::PredictPositionWithVelocityMod(float velocityMod) const {
    // The modifier acts as a look-ahead time: at 5 m/s a value of 0.2 moves the point 1 m along
    // the run.
    return Position() + Velocity() * velocityMod;
}

bool PlayerBase::IsFrontOfMe(Vector3 target, float threshold) const {
    // The threshold shifts the line that counts as "in front" towards the attacked goal: attacking
    // +x from x = 40 with a threshold of 2, a target needs x of at least 42. A negative threshold
    // also accepts points slightly behind.
    return toGoalXDirection > 0.0f ? target.x >= Position().x + threshold : target.x <= Position().x - threshold;
}

float PlayerBase::XPower(float sizeOfFieldX, Vector3 position) const {
    // Distance from the player's own goal line. On an 85 m pitch x = 20 gives 20 when attacking +x
    // and 65 when attacking the other way, so a larger value means further upfield for both sides.
    return toGoalXDirection > 0.0f ? position.x : sizeOfFieldX - position.x;
}

bool PlayerBase::BoundCheck(float margin, Vector3 position, Engine::Vector2 fieldSize) {
    // A point exactly `margin` from a line still passes. A positive margin demands room inside the
    // lines.
    return position.x - margin >= 0.0f && position.z - margin >= 0.0f && position.z + margin <= fieldSize.y &&
           position.x + margin <= fieldSize.x;
}

bool PlayerBase::DoesItMakeSenseToFindThisTeammate(const PlayerBase& teammate) const {
    const float x = Position().x;
    const float tx = teammate.Position().x;
    const bool ahead = toGoalXDirection > 0.0f ? tx >= x : tx <= x;
    // Only x counts. A teammate level or ahead qualifies at any distance, while one behind must be
    // less than the backward limit away along the pitch, however far he is to the side.
    return ahead || std::abs(tx - x) < Settings().PassingBackwardMaxDistance;
}

std::vector<PassCandidate> PlayerBase::FindPassPositions(PlayerBase& targetPlayer) {
    std::vector<PassCandidate> candidates;
    FindPassPositions(targetPlayer, candidates);
    return candidates;
}

// Appends to `candidates` without clearing it, so a caller can gather several teammates in one
// list. `passPoints` is working space that every call overwrites from slot 0. A false result means
// nothing was appended.
bool PlayerBase::FindPassPositions(PlayerBase& targetPlayer, std::vector<PassCandidate>& candidates) {
    const auto& settings = Settings();
    const float look = settings.CanSeePredictPositionVelocityMod;
    const Vector3 me = PredictPositionWithVelocityMod(look);
    const Vector3 them = targetPlayer.PredictPositionWithVelocityMod(look);
    const Vector3 back = Unit(Position() - them);
    // Compares the receiver's run with the direction back to the holder: running straight at the
    // holder reads the curve at 0, across him at 0.5 and straight away at 1. The result scales how
    // far the ball is played ahead of him.
    const float k = settings.PassingAngleCurve.Evaluate(std::abs(YawAngle(back, targetPlayer.Direction())) / 180.0f);
    // The lead is a stretch of the receiver's own run that grows with the distance between the
    // two. With modifiers of 0.5 and 0.02 and 20 m between them, it is 0.5 + 20 * 0.02 = 0.9 s of
    // his velocity, times `k`. A standing receiver gets no lead.
    const Vector3 lead = k * targetPlayer.Velocity() *
                         (settings.PassingPlayerVelocityModifier +
                          Engine::Math::Magnitude(me - them) * settings.PassingDistancePlayerVelocityModifier);

    size_t enabled = 0;
    for (const ThroughtPassOption& option : settings.ThroughtPassOptions) enabled += option.IsEnabled ? 1 : 0;
    // The loop below writes one slot for each enabled option without checking the index, so this
    // test has to come first to keep `slot` inside the array.
    if (enabled >= passPoints.size()) {
        Engine::Log::Error(
            "Pass points has {0} on engine settings, but constantly has {1} length on PlayerBase script.", enabled,
            passPoints.size());
        return false;
    }
    const Engine::Vector2 field = FieldSize();
    const float travelX = targetPlayer.Direction().x;
    // Only a run with some x towards his own goal counts as backward; a purely sideways run or a
    // standstill does not.
    const bool runningBackward = toGoalXDirection > 0.0f ? travelX < 0.0f : travelX > 0.0f;
    size_t slot = 0;
    for (const ThroughtPassOption& option : settings.ThroughtPassOptions) {
        if (!option.IsEnabled) continue;
        ThroughtPassPoint& point = passPoints[slot++];
        point = ThroughtPassPoint(option, them, lead, TargetGoalNet);
        if (point.OnlyWhenRunningForward && runningBackward) continue;
        // Points too near or beyond a line are dropped here. A teammate hugging the line can
        // therefore end up with no candidates at all.
        if (!BoundCheck(settings.PassingFieldBoundCheck, point.Position, field)) continue;
        candidates.push_back({point.OptionName, &targetPlayer, point.Position, point.Priority, point.EnableUserInput,
                              point.PassTypes, point.DebugColor});
    }
    return true;
}

// Tests the lane to `target` for a ground pass and for a lofted one in a single sweep. Both start
// open and each opponent can only close them, so one bad blocker is enough and the order of
// `colliders` does not matter. Passer, receiver and blockers are all moved ahead by the same
// look-ahead, so the geometry describes one common moment.
std::pair<bool, bool> PlayerBase::CanSeeTarget(const std::vector<PassType>& passTypes, const PlayerBase& actualTarget,
                                               Vector3 target, std::span<PlayerBase* const> colliders) const {
    const auto& settings = Settings();
    const float look = settings.CanSeePredictPositionVelocityMod;
    const bool shortAllowed = std::find(passTypes.begin(), passTypes.end(), PassType::ShortPass) != passTypes.end();
    const bool longAllowed = std::find(passTypes.begin(), passTypes.end(), PassType::LongPass) != passTypes.end();
    const Vector3 s = PredictPositionWithVelocityMod(look);
    const Vector3 receiver = actualTarget.PredictPositionWithVelocityMod(look);
    const Vector3 sx = target - s;
    const float dSX = Engine::Math::Magnitude(sx);
    const Vector3 sa = receiver - s;
    // Despite the name, this is the distance from the receiver to the pass point: the yardstick
    // for who reaches the ball first.
    const float dAX = Engine::Math::Magnitude(target - receiver);
    const float progress = actualTarget.PlayerFieldProgress;
    const float secure = settings.CanSeeSecureAngleModifierByBallProgressCurve.Evaluate(progress) *
                         settings.CanSeeSecureAngleBetweenPasserAndThread;
    // Added to a blocker's distance from both the passer and the pass point, so a larger value
    // makes every blocker count as further away.
    const float add = settings.CanSeeThreadDistanceAdditionByBallProgress.Evaluate(progress);
    const float nearPasser = settings.PassingCrossBlockApproveDistanceToPasserByDistance.Evaluate(dSX);
    const float nearTarget = settings.PassingCrossBlockApproveDistanceToTargetByDistance.Evaluate(dSX);
    const float behind = settings.CrossingBehindDistanceByFieldProgress.Evaluate(progress);
    // How far the long ball goes back toward our own goal. Measured along the pitch: read across it, with a
    // sign per attacking direction, it let long balls go to the passer's left freely and cut those to his right.
    const float f = toGoalXDirection > 0.0f ? -sx.x : sx.x;

    bool shortOpen = true;
    bool longOpen = true;
    for (const PlayerBase* blocker : colliders) {
        if (!blocker) continue;
        const Vector3 q = blocker->PredictPositionWithVelocityMod(look);
        const float a1 = std::abs(YawAngle(sx, q - s));
        const float a2 = YawAngle(sa, sx);
        const float dQ = Engine::Math::Magnitude(q - s) + add;
        const float dQX = Engine::Math::Magnitude(q - target) + add;
        const float h = settings.CanSeeAngleModByDistanceCurve.Evaluate(dQ);
        // Two ways to stand in the lane. The first is being closer in angle to the ball's path
        // than the receiver is: with a pass led 15 degrees away from him, a blocker 10 degrees off
        // the path closes it at any distance. The second is being nearer than the target and
        // inside the secure angle, which is scaled by the blocker's distance.
        const bool inLane = std::abs(a2) > a1 || (dQ < dSX && a1 < h * secure);
        if (inLane || dQX < dAX || !shortAllowed) shortOpen = false;
        // A long ball needs the receiver strictly nearer to the point than the blocker, and not
        // too much ground lost. The blocker must then be either well off the path or far enough
        // from both ends for the ball to pass over him. With `secure` at 10, one 25 degrees off
        // passes by angle, while one 5 degrees off must meet both distances.
        const bool clearOverhead =
            dAX < dQX && f < behind && (a1 > 2.0f * secure || (dQ > nearPasser && dQX > nearTarget));
        if (!clearOverhead || !longAllowed) longOpen = false;
    }
    return {shortOpen, longOpen};
}

std::vector<ScoredPassTarget> PlayerBase::AvailablePassTargets(std::span<PlayerBase* const> possibleTeammates,
                                                               Vector3 /*targetGoalNetPosition*/) {
    std::vector<ScoredPassTarget> targets;
    CollectPassTargets(possibleTeammates, targets);
    return targets;
}

// Builds the ranked list in stages: gather points per teammate, drop the short ones, test lanes,
// score, sort. The stages use member buffers to keep their capacity between searches, so two
// searches on the same player must not overlap. `targets` is emptied first, so an early return
// leaves it empty.
void PlayerBase::CollectPassTargets(std::span<PlayerBase* const> possibleTeammates,
                                    std::vector<ScoredPassTarget>& targets) {
    const auto& settings = Settings();
    targets.clear();
    std::vector<PassCandidate>& candidates = passCandidates_;
    candidates.clear();
    for (PlayerBase* teammate : possibleTeammates) {
        // A keeper in a diving jump has his body physics off, so this test covers him too.
        if (!teammate || !Physical(*teammate) || teammate->IsInOffside()) continue;
        // Marks where this teammate's points begin, so the distance filter compacts only his and
        // leaves those of earlier teammates untouched.
        const size_t first = candidates.size();
        FindPassPositions(*teammate, candidates);
        // Only the points far enough from the holder stay, in their order.
        size_t kept = first;
        for (size_t i = first; i < candidates.size(); ++i) {
            if (Engine::Math::Distance(candidates[i].Position, Position()) > settings.MinimumPassDistance) {
                if (kept != i) candidates[kept] = std::move(candidates[i]);
                ++kept;
            }
        }
        candidates.resize(kept);
    }
    if (candidates.empty()) return;

    // Both lists hold pointers into `candidates`, so that vector must not grow, shrink or be
    // cleared from here until scoring is done.
    auto& open = passOpen_;
    auto& longOnes = passLong_;
    open.clear();
    longOnes.clear();
    static const std::vector<PassType> none;
    for (const PassCandidate& candidate : candidates) {
        // `frameOpponents` is the view stored by Behave, so the lanes are judged against the
        // opponents handed over in the latest call.
        const auto [canShort, canLong] = CanSeeTarget(candidate.PassTypes ? *candidate.PassTypes : none,
                                                      *candidate.Target, candidate.Position, frameOpponents);
        if (canShort) open.emplace_back(PassType::ShortPass, &candidate);
        if (canLong) longOnes.push_back(&candidate);
    }
    // Long passes go in after all short ones. As the final sort is stable, a short pass wins over
    // a long one with the same score.
    for (const PassCandidate* candidate : longOnes) open.emplace_back(PassType::LongPass, candidate);

    const Engine::Vector2 field = FieldSize();
    const float ballProgress = Team ? Team->BallProgress() : 0.0f;
    for (const auto& [type, candidate] : open) {
        // Goalkeepers are offered short passes only.
        if (candidate->Target->IsGK() && type != PassType::ShortPass) continue;
        const Vector3 p = candidate->Position;
        // The point must be strictly nearer to the receiver than to the holder, otherwise the
        // holder would be the first to reach his own pass.
        if (!(Engine::Math::Distance(p, candidate->Target->Position()) < Engine::Math::Distance(p, Position())))
            continue;
        // Sums weighted terms for length, distance from the middle, pass kind, ground gained and
        // option priority. On a pitch 60 wide, a point at z = 10 is 20 m off the middle; at a ball
        // progress of 0.5 that term is 20 * 0.5 = 10 times its weight. The sign of each weight in
        // the settings decides whether it rewards or punishes. The bound check in
        // FindPassPositions keeps the base of `pow` from going negative as long as its margin is
        // not negative.
        const float score = Engine::Math::Distance(p, Position()) * settings.PassingOptionDistanceToPriority +
                            std::abs(field.y * 0.5f - p.z) * ballProgress * settings.PassingMiddlePriority +
                            (type == PassType::LongPass ? settings.PassingCrossPriority : 0.0f) +
                            std::pow(XPower(field.x, p), settings.XPowerPow) +
                            settings.PassingOptionPriorityPower * static_cast<float>(candidate->Priority);
        targets.push_back({type, candidate->OptionName, p, candidate->Priority, candidate->Target, score});
    }
    Engine::StableSort(targets, [](const ScoredPassTarget& a, const ScoredPassTarget& b) { return a.Score > b.Score; });
}

PassTarget PlayerBase::BestPassTarget(std::span<PlayerBase* const> possibleTeammates, Vector3 targetGoalNetPosition) {
    (void)targetGoalNetPosition;
    std::vector<ScoredPassTarget>& targets = passTargets_;
    CollectPassTargets(possibleTeammates, targets);
    // The default result has an empty option name, which is what IsValid reports as no pass.
    if (targets.empty()) return {};
    const ScoredPassTarget& best = targets.front();
    PassTarget result;
    result.PassType = best.Type;
    result.OptionName = std::string(best.OptionName);
    result.Position = best.Position;
    result.ActualTarget = best.Target;
    // The power uses where both players stand now, while the point itself was built from predicted
    // positions.
    result.PassPower = PassPower(Position(), best.Target->Position(), best.Position);
    return result;
}

PassTarget PlayerBase::FindPassTarget(std::span<PlayerBase* const> teammates, Vector3 targetGoalNetPosition,
                                      bool ignoreChecks) {
    // Needs a buffer of its own: BestPassTarget reads this list while CollectPassTargets clears
    // and refills the others.
    std::vector<PlayerBase*>& possible = passPossible_;
    possible.clear();
    for (PlayerBase* teammate : teammates) {
        if (!teammate || teammate == this) continue;
        // `ignoreChecks` lifts only the limit on passing backward. Physics, offside, distance and
        // lane tests still apply further down.
        if (ignoreChecks || DoesItMakeSenseToFindThisTeammate(*teammate)) possible.push_back(teammate);
    }
    return BestPassTarget(possible, targetGoalNetPosition);
}

// Looks for the teammate closest in angle to the input, widening the cone step by step until one
// has a usable point. Distance plays no part in the choice of teammate, and neither lanes nor
// offside are tested: the user's aim decides. `cone` is written only when a pass is found, so the
// caller's value survives a failure.
PassTarget PlayerBase::FindPassTargetInCone(Vector3 inputDirection, PassType passType,
                                            std::span<PlayerBase* const> teammates, float* cone) {
    // A teammate with no point open to this pass is passed over for good: one standing at a line, where
    // every point falls off the pitch, would otherwise stay the nearest and stop every pass along it.
    std::vector<bool> passedOver(teammates.size(), false);
    const size_t none = teammates.size();
    const auto nearestInCone = [&](float halfAngle) {
        size_t nearest = none;
        float nearestAngle = 0.0f;
        for (size_t i = 0; i < teammates.size(); ++i) {
            const PlayerBase* teammate = teammates[i];
            if (!teammate || teammate == this || passedOver[i]) continue;
            // A zero input, or a teammate on the holder's exact spot, gives an angle of 0 and so
            // counts as dead ahead. With no input at all the first eligible teammate wins, since a
            // tie keeps the earlier one.
            const float angle = std::abs(YawAngle(inputDirection, Unit(teammate->Position() - Position())));
            if (angle < halfAngle && (nearest == none || angle < nearestAngle)) {
                nearest = i;
                nearestAngle = angle;
            }
        }
        return nearest;
    };
    for (float halfAngle = START_CONE; halfAngle < 180.0f; halfAngle += CONE_STEP) {
        // Every round either returns a pass or marks one teammate as passed over, so the loop must
        // end. Marks last into the wider cones, which therefore look only at teammates not yet
        // tried.
        for (size_t index = nearestInCone(halfAngle); index != none; index = nearestInCone(halfAngle)) {
            PlayerBase* receiver = teammates[index];
            const PassCandidate* chosen = nullptr;
            const std::vector<PassCandidate> candidates = FindPassPositions(*receiver);
            for (const PassCandidate& candidate : candidates) {
                if (!candidate.EnableUserInput || !candidate.Allows(passType)) continue;
                // The strict comparison keeps the earlier option when priorities are equal, so the
                // order of the options in the settings breaks ties.
                if (!chosen || candidate.Priority > chosen->Priority) chosen = &candidate;
            }
            if (!chosen) {
                passedOver[index] = true;
                continue;
            }
            PassTarget result;
            // `front()` is valid because Allows has already found a match in this list.
            result.PassType = chosen->PassTypes->front();
            result.OptionName = std::string(chosen->OptionName);
            result.Position = chosen->Position;
            result.ActualTarget = receiver;
            result.PassPower = PassPower(Position(), receiver->Position(), chosen->Position);
            if (cone) *cone = halfAngle;
            return result;
        }
    }
    return {};
}

// The result is a weighted product and not a plain angle: with a distance power of 1, a target 10
// m away running at 5 m/s square to the line gives 10 * 5 * 90 = 4500. It is 0 for a target that
// stands still or runs straight at the source.
float PlayerBase::AngleBetweenPlayer(const PlayerBase& source, Vector3 targetPosition, Vector3 targetVelocity) {
    const Vector3 toSource = source.Position() - targetPosition;
    return AngleDistanceMod(Engine::Math::Magnitude(toSource)) * Engine::Math::Magnitude(targetVelocity) *
           std::abs(YawAngle(toSource, targetVelocity));
}

float PlayerBase::AngleDistanceMod(float distance) { return std::pow(distance, Settings().Angle_Distance_Power); }

float PlayerBase::AngleDifferenceMod(float angle, const PlayerBase& source) {
    const auto& settings = Settings();
    return std::pow(angle, settings.Angle_Power) * settings.Angle_Multi *
           settings.Angle_PlayerProgress.Evaluate(source.PlayerFieldProgress);
}

// Moves the target along its own run by a lead that grows out of the product above, then is shaped
// by the angle settings and the source's field progress. A target without velocity has a zero unit
// vector, so its own position comes back.
Vector3 PlayerBase::Predicter(const PlayerBase& source, Vector3 target, Vector3 targetVelocity) {
    const float lead = AngleDifferenceMod(AngleBetweenPlayer(source, target, targetVelocity), source);
    return target + lead * Unit(targetVelocity);
}

Vector3 PlayerBase::Predicter(const PlayerBase& sourcePlayer, const PlayerBase& targetPlayer) {
    return Predicter(sourcePlayer, targetPlayer.Position(), targetPlayer.Velocity());
}

// Ranks players by a rough time to reach the target's predicted position and returns the quickest,
// up to the number asked for. A count of zero or less picks nobody. `reach` has the same fixed
// capacity as the result, so the players passing the filters must fit in it.
BestOptions PlayerBase::BestOptionsToTargetPlayer(const PlayerBase& target, std::span<PlayerBase* const> players,
                                                  float ballProgress, int howManyPlayersToPick, bool considerOffside) {
    const auto& settings = Settings();
    const float maxDistance = settings.BestOptionToTargetMaxDistanceByBallProgressCurve.Evaluate(ballProgress);
    Engine::FixedVector<std::pair<float, PlayerBase*>, BestOptions::capacity()> reach;
    for (PlayerBase* player : players) {
        if (!player || !Physical(*player) || (considerOffside && player->CaughtInOffside())) continue;
        float d = Engine::Math::Distance(Predicter(*player, target), player->Position());
        // Added before the distance limit, so it affects both whether a goalkeeper is considered
        // and where he ranks.
        if (player->IsGK()) d += settings.BestOptionToTargetGKAddition;
        if (!(d < maxDistance)) continue;
        const float pace = player->MatchPlayer.GetAcceleration() * player->MatchPlayer.GetTopSpeed();
        // Only the order matters, not the unit: 12 m at a pace of 6000 gives 0.002 and beats 10 m
        // at 4000, which gives 0.0025. A player with no pace sorts last instead of causing a
        // division by zero.
        reach.emplace_back(pace > 0.0f ? d / pace : std::numeric_limits<float>::infinity(), player);
    }
    Engine::StableSort(reach, [](const auto& a, const auto& b) { return a.first < b.first; });
    BestOptions chosen;
    for (const auto& [time, player] : reach) {
        if (static_cast<int>(chosen.size()) >= howManyPlayersToPick) break;
        chosen.push_back(player);
    }
    return chosen;
}

// Smaller values mean an easier chase. At 10 m, a standing chaser directly on the way to goal,
// with this player facing him, gives 10 * 0.3 * 1.25 = 3.75; one directly behind gives 10 * 0.3 *
// 3.75 = 11.25. A chaser's target speed of 5 divides these by 1.2. The bracket cannot fall below
// 1.25 for unit directions, so being nearer always lowers the result.
std::pair<bool, float> PlayerBase::CanChaseMe(const PlayerBase& player, float carefulness) const {
    const Vector3 m = player.Position() - Position();
    const Vector3 u = Unit(m);
    const float dot1 = glm::dot(Direction(), u);
    const float dot2 = glm::dot(Unit(TargetGoalNet - Position()), u);
    const float reach =
        Engine::Math::Magnitude(m) * 0.3f * (2.5f - dot1 - 0.25f * dot2) / (player.TargetMoveSpeed() * 0.04f + 1.0f);
    return {reach < carefulness, reach};
}

// Returns whether any marker is within `carefulness`, but records the quickest one in
// `chaserTarget` even when none is. Behave uses that record for the head look and then clears it.
bool PlayerBase::CanMyMarkersChaseMe(float carefulness) {
    bool any = false;
    float quickest = 0.0f;
    chaserTarget.Reset();
    Markers.ForEachMember([&](const Engine::Ref<PlayerBase>& marker) {
        const PlayerBase* chaser = marker.Get();
        if (!chaser || !Physical(*chaser)) return;
        const auto [can, reach] = CanChaseMe(*chaser, carefulness);
        any = any || can;
        if (!chaserTarget || reach < quickest) {
            chaserTarget = marker;
            quickest = reach;
        }
    });
    return any;
}

void PlayerBase::AvoidMarkers(std::span<PlayerBase* const> targets, Vector3& targetPosition, float avoidanceDistance) {
    // Loaded from the settings on first use and kept while it is not empty, so later changes to
    // the settings curve do not reach this player.
    if (avoidanceCurve.Empty()) avoidanceCurve = Settings().AvoidanceCurve;
    const Vector3 from = Position();
    const Vector3 toTarget = targetPosition - from;
    Vector3 push(0.0f);
    bool counted = false;
    for (const PlayerBase* other : targets) {
        if (!other || other->IsGK() || !Physical(*other)) continue;
        const float d = Engine::Math::Distance(from, other->Position());
        // The curve is read at 0 from `avoidanceDistance` outward and at 1 on contact: with a
        // distance of 5, an opponent 2 m away reads it at 0.6. `avoidanceDistance` must not be
        // zero, as it is the divisor.
        const float w = avoidanceCurve.Evaluate(std::max(0.0f, (avoidanceDistance - d) / avoidanceDistance));
        if (!(w > 0.0f)) continue;
        push += w * Unit(from - other->Position());
        counted = true;
    }
    // With nobody close enough the caller's target stays exactly as it was.
    if (!counted) return;
    // The weighted pushes add up to one direction, and the course turns towards it. The clamp
    // limits the turn, so strong pressure bends the run instead of reversing it freely.
    const float angle = std::clamp(YawAngle(toTarget, push), AVOIDANCE_MIN_ANGLE, AVOIDANCE_MAX_ANGLE);
    // The far target is replaced by a point 2 m away along the turned course, so this has to be
    // called again as the player moves. If he already stands on his target, the result is his own
    // position.
    targetPosition = from + 2.0f * (Engine::Math::Euler(0.0f, angle, 0.0f) * Unit(toTarget));
}

}  // namespace Morwick::MatchEngine::Players
