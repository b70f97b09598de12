#pragma once
// The decisions of the AI behaviours that need only numbers: thresholds, curves, candidate filters and
// formations of targets. The behaviours call these with their players' values, so the rules can be held
// to their figures without a scene. Distances metres, angles degrees, progress 0 (own goal line) to 1.
#include <cstddef>
#include <optional>
#include <span>

#include "engine/math/Math.hpp"
#include "match/players/controller/PlayerAnimatorVariable.hpp"

namespace Morwick::MatchEngine::Players::Behaviours::Rules {

using PlayerController::MovementType;

/// Unsigned angle about the up axis between the horizontal parts of two vectors.
float FlatAngle(Engine::Vector3 from, Engine::Vector3 to);

// Shooting.
/// False (no shot) when the shooter is beside the goal at its line: more than 4 off the goal's z, within 6
/// of its x, and more than 80° from his attack direction to both posts.
bool CanShoot(Engine::Vector3 shooter, Engine::Vector3 goal, float angleToGoal);
/// The keeper has left his line by more than 5 and is within 10 of the shooter.
bool IsOneOnOne(float goalX, Engine::Vector3 keeper, Engine::Vector3 shooter);

// Chasing and pressing.
/// How many of the candidates (chasing distances, nearest first) must chase: the first always; each later
/// one while it is within 10 × (place + 1).
int RequiredChasers(std::span<const float> sortedDistances);
/// One of the side's possible chasers, in order of chasing distance.
struct ChaseCandidate {
    float distance = 0.0f;
    bool keeper = false;
    bool me = false;
};
/// Whether the player marked `me` chases: of the nearest `count` + 1 candidates the required ones chase; a
/// keeper only as the very first of them, an outfield player among the first `count` outfield chasers.
bool QualifiesAsChaser(std::span<const ChaseCandidate> sorted, int count);
/// A presser in front of a holder who runs at him, and close enough, tackles. A holder standing still
/// (`holderStill`) has no front: close enough is enough, or nobody could ever take the ball off him.
bool ShouldTackleNow(float dot, float distance, bool holderStill = false);
/// Below this speed, m/s, a holder counts as standing still for the pressers.
inline constexpr float STILL_HOLDER_SPEED = 0.5f;
/// Below this speed, m/s, a loose ball counts as lying still for a cautious chaser.
inline constexpr float STILL_BALL_SPEED = 0.5f;
/// How far beyond a ball lying still a chaser aims, m: past any player's arrival radius.
inline constexpr float STILL_BALL_OVERRUN = 1.0f;
/// Where a chaser at `player` runs to meet the ball at `meet`. A player stops once within his collider's
/// radius of where he runs, and at the height of a ball on the grass his round-bottomed capsule reaches less
/// far than that: run at a ball lying still, he would halt just short of it and nobody would touch it again.
/// So at a still ball he runs through it, and takes it on the way.
Engine::Vector3 ThroughAStillBall(Engine::Vector3 player, Engine::Vector3 meet, float ballSpeed);
/// How hard a chaser at `player` runs for the ball at `ball`: `otherwise`, but near a ball lying still no
/// harder than the distance asks for (`RequiredMovementType`). At full pace his turn is wider than a metre,
/// so a still ball he had passed a metre to one side was circled for good and never touched.
MovementType ChasePace(Engine::Vector3 player, Engine::Vector3 ball, float ballSpeed, MovementType otherwise);

// Off-ball positioning.
MovementType RequiredMovementType(Engine::Vector3 start, Engine::Vector3 end);
/// A marker's index among the side's `markers` deepest players, or none: `myPlace` is this player's place
/// in the deepest-first order and `threats` the number of onside opponents.
std::optional<std::size_t> MarkerPlace(std::size_t myPlace, std::size_t threats);
inline constexpr std::size_t MAX_MARKING = 3;
/// Effort of a run joining the attack, by ball progress.
MovementType JoinEffort(float ballProgress);
/// The x a joining player runs to before the goal pull: between the ball and the offside line.
float JoinRunX(float ballX, float offsideLine, float ownGoalXDirection, float ballProgress, float percentage);
/// Whether a striker starts a run behind the line: 5 < |x − line| < 10 and within 30 of the holder.
bool CanRunBehindLine(float playerX, float offsideLine, float distanceToHolder);
/// A defender steps up toward a loose or opposing ball: x moves halfway to 5 behind the ball; none when
/// he already stands deep enough.
std::optional<float> DefensiveStepUpX(float x, float ballX, float toGoalXDirection);
/// The sideways walk of a player caught offside, from the ball's velocity direction.
Engine::Vector3 OffsideDriftDirection(Engine::Vector3 ballDirection, float playerZ, int fieldEndY);

// The keeper.
/// A rectangle on the pitch from its low corner: lower edges in, upper edges out.
struct PitchRect {
    float x = 0.0f, z = 0.0f;          ///< The low corner.
    float sizeX = 0.0f, sizeZ = 0.0f;  ///< Metres along and across.
    bool Contains(Engine::Vector3 p) const { return p.x >= x && p.x < x + sizeX && p.z >= z && p.z < z + sizeZ; }
};
/// The keeper's protected area, 14 along by 34.5 across, in front of the goal at `goal` centred on it;
/// `goalXDirection` is the goal's x direction.
PitchRect ProtectedArea(Engine::Vector3 goal, float goalXDirection);
/// A dive for a path crossing his line at `crossing`: near the middle (within 6 of the half width), the
/// ball there within 0.6 s, and 0.25 ≤ |crossing x − keeper x| < 5.
bool ShouldIJump(Engine::Vector3 crossing, Engine::Vector3 keeper, Engine::Vector3 ball, float ballSpeed,
                 int fieldEndY);
/// True for a dive to the left animation, from the target's z against the keeper's and his attack direction.
bool DiveLeft(float targetZ, float keeperZ, float toGoalXDirection);
/// Game seconds a dive lasts at jump skill 0..100 (at least the time of skill 1).
float DiveSeconds(int jump);

}  // namespace Morwick::MatchEngine::Players::Behaviours::Rules
