// Kick-off and corner placements: players are put on their places at once and stopped, never walked.
#include <algorithm>

#include "core/utilities/EnumNames.hpp"
#include "engine/log/Log.hpp"
#include "engine/math/Random.hpp"
#include "match/ball/Ball.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/positions/PlacementTables.hpp"
#include "match/positions/PositionsTable.hpp"
#include "match/team/GameTeam.hpp"
#include "match/team/TeamRules.hpp"

namespace Morwick::MatchEngine {
namespace {

using FieldPositions::FieldPosition;
using Players::PlayerBase;

// Dropping the height difference keeps the player upright. A target straight above, below or at
// his own position gives no direction, so his rotation is left alone. The caller must have checked
// PlayerController and moved the player already, because the direction is taken from where he
// stands.
void FaceFlat(PlayerBase& player, Engine::Vector3 target) {
    Engine::Vector3 to = target - player.Position();
    to.y = 0.0f;
    if (Engine::Math::SqrMagnitude(to) > 0.0f)
        player.PlayerController->SetInstantRotation(Engine::Math::LookRotation(to));
}

// A Fisher-Yates shuffle from the back: three items take two draws, the first among 3 and the
// second among the remaining 2. It needs j below i, so it relies on Range leaving out its upper
// bound.
void Shuffle(std::vector<size_t>& items) {
    auto& random = Engine::Random::Gameplay();
    for (size_t i = items.size(); i > 1; --i) {
        const auto j = static_cast<size_t>(random.Range(0, static_cast<int>(i)));
        std::swap(items[i - 1], items[j]);
    }
}

}  // namespace

void GameTeam::PutPlayerToFieldPosition(PlayerBase& player, const FieldPosition& fieldPosition, GoalNet& goalNet,
                                        int fieldEndX, int fieldEndY, Engine::Vector3 ballPosition) {
    if (!player.PlayerController) return;
    // Stopped before the move, so that motion from the old place is not carried to the new one.
    player.InstantStop();
    // The goal's direction tells the conversion which end the side defends, so one table of places
    // can serve both sides.
    const Engine::Vector3 point = FieldPositions::FieldPositionUtility::PositionToVector3(
        goalNet.Direction(), fieldEndX, fieldEndY, fieldPosition);
    player.PlayerController->SetInstantPosition(point);
    Engine::Log::Info("Player prepositioned: {} to ({:.2f}, {:.2f}, {:.2f})",
                      Morwick::Utilities::ToString(player.MatchPlayer.Position), point.x, point.y, point.z);
    FaceFlat(player, ballPosition);
}

// Each player is represented by the depth of his position in the formal table and each place by
// its own depth; MatchByDepth pairs the two lists. The pairs are indices into the local lists, and
// players leaves out null slots, so they must not be used on players_.
void GameTeam::PlaceByDepth(const FieldPositions::IFieldPositioning& table, int fieldEndX, int fieldEndY,
                            GoalNet& goalNet) {
    const auto* formal = FieldPositions::PlacementTables::Formal();
    if (!formal) {
        Engine::Log::Error("[GameTeam] No FormalPositioning asset: the side is not placed.");
        return;
    }
    std::vector<PlayerBase*> players;
    std::vector<float> formalDepths;
    for (PlayerBase* player : players_) {
        if (!player) continue;
        players.push_back(player);
        formalDepths.push_back(formal->GetPosition(player->MatchPlayer.Position).VerticalPlacement);
    }
    const std::span<const FieldPosition> places = table.Places();
    std::vector<float> placeDepths;
    for (const FieldPosition& place : places) placeDepths.push_back(place.VerticalPlacement);
    const Ball* ball = Ball::Current();
    // Without a ball the players are turned toward the origin.
    const Engine::Vector3 ballPosition = ball ? ball->Position() : Engine::Vector3{0.0f};
    for (const auto& [player, place] : TeamRules::MatchByDepth(formalDepths, placeDepths)) {
        PutPlayerToFieldPosition(*players[player], places[place], goalNet, fieldEndX, fieldEndY, ballPosition);
    }
}

void GameTeam::PrePositionDefensiveKickOff(int fieldEndX, int fieldEndY, GoalNet& goalNet) {
    Engine::Log::Info("[GameTeam] Preposition for non kickoff");
    // Without this table the players stay where they are.
    if (const auto* table = FieldPositions::PlacementTables::KickOff()) {
        PlaceByDepth(*table, fieldEndX, fieldEndY, goalNet);
    }
}

void GameTeam::PrePositionForOffensiveKickOff(int fieldEndX, int fieldEndY, GoalNet& goalNet,
                                              Engine::Vector3 kickerPositioningOffset,
                                              Data::Positions excludePosition) {
    Engine::Log::Info("[GameTeam] Preposition for offensive kickoff");
    if (const auto* table = FieldPositions::PlacementTables::KickOffStarter()) {
        PlaceByDepth(*table, fieldEndX, fieldEndY, goalNet);
    }
    // Must follow the placement, since the kicker is chosen by distance from the new places. It
    // also runs when the table is missing, and then picks from wherever the players stand.
    KickOffPlayer(kickerPositioningOffset, excludePosition);
}

void GameTeam::KickOffPlayer(Engine::Vector3 kickerPositioningOffset, Data::Positions excludePosition) {
    Ball* ball = Ball::Current();
    if (!ball) return;
    const Engine::Vector3 ballPosition = ball->Position();
    PlayerBase* kicker = nullptr;
    float best = 0.0f;
    for (PlayerBase* player : players_) {
        if (!player || !player->PlayerController || player->MatchPlayer.Position == excludePosition) continue;
        const float d = Engine::Math::SqrMagnitude(player->Position() - ballPosition);
        // The null test accepts the first candidate, as best starts at 0 and no distance could
        // beat it. The strict comparison keeps the earlier squad slot on a tie: squared distances
        // 9, 4, 4 choose the second player.
        if (!kicker || d < best) {
            kicker = player;
            best = d;
        }
    }
    if (!kicker) return;
    kicker->InstantStop();
    kicker->PlayerController->SetInstantPosition(ballPosition + kickerPositioningOffset);
    // With an offset that has no horizontal part he stands on the ball, and his rotation stays
    // unchanged.
    FaceFlat(*kicker, ballPosition);
    ball->Hold(*kicker);
}

// Outfield players ranked by height meet the places ranked by depth, and CornerAssignment decides
// which rank goes where, using Shuffle for its random part. The keeper and the kicker are handled
// apart, after the others.
void GameTeam::CornerPrePosition(PlayerBase* cornerKicker, const FieldPositions::IFieldPositioning& basePositioning,
                                 int fieldEndX, int fieldEndY, GoalNet& goalNet, Ball& ball) {
    const Engine::Vector3 ballPosition = ball.Position();
    std::vector<PlayerBase*> players;
    std::vector<float> heights;
    for (PlayerBase* player : players_) {
        if (!player || player == cornerKicker || player->IsGK()) continue;
        players.push_back(player);
        // A record without player data counts as height 0 and so ranks among the shortest.
        heights.push_back(static_cast<float>(player->MatchPlayer.Player ? player->MatchPlayer.Player->height : 0));
    }
    std::vector<const FieldPosition*> places;
    std::vector<float> depths;
    for (const FieldPosition& place : basePositioning.Places()) {
        if (place.Position == Data::Positions::GK) continue;
        // Pointers into the table's own storage, so the table must stay unchanged until the
        // placements are done.
        places.push_back(&place);
        depths.push_back(place.VerticalPlacement);
    }
    const std::vector<size_t> tallest = TeamRules::StableOrder(heights, true);
    const std::vector<size_t> advanced = TeamRules::StableOrder(depths, true);
    for (const auto& [player, place] : TeamRules::CornerAssignment(tallest.size(), advanced.size(), Shuffle)) {
        // Two lookups per side: the pair holds ranks, and the order lists turn them into list
        // indices. With tallest = 2, 0, 1, rank 0 means players[2].
        PutPlayerToFieldPosition(*players[tallest[player]], *places[advanced[place]], goalNet, fieldEndX, fieldEndY,
                                 ballPosition);
    }

    // A table without a keeper's place puts him on the place with both placements 0.
    static const FieldPosition noKeeperPlace(Data::Positions::GK);
    const FieldPosition* keeperPlace = &noKeeperPlace;
    for (const FieldPosition& place : basePositioning.Places()) {
        if (place.Position == Data::Positions::GK) {
            keeperPlace = &place;
            break;
        }
    }
    // Only the first keeper in squad order is placed.
    for (PlayerBase* player : players_) {
        if (player && player->IsGK()) {
            PutPlayerToFieldPosition(*player, *keeperPlace, goalNet, fieldEndX, fieldEndY, ballPosition);
            break;
        }
    }

    // Comes last because a keeper who takes the corner was put on the keeper's place just above
    // and has to be moved again.
    if (cornerKicker && cornerKicker->PlayerController) {
        const Engine::Vector3 toGoal = goalNet.Position() - ballPosition;
        const Engine::Vector3 d =
            Engine::Math::SqrMagnitude(toGoal) > 0.0f ? Engine::Math::Normalized(toGoal) : Engine::Vector3{0.0f};
        cornerKicker->InstantStop();
        // One unit behind the ball on the line from goalNet, looking along that line: a ball at
        // (0, 0, 0) and a goal at (0, 0, 34) put him at (0, 0, -1). If ball and goal coincide, d
        // is zero, so he stands on the ball and keeps his rotation. Unlike the kick-off, this does
        // not hand him the ball.
        cornerKicker->PlayerController->SetInstantPosition(ballPosition - d);
        if (Engine::Math::SqrMagnitude(d) > 0.0f) {
            cornerKicker->PlayerController->SetInstantRotation(Engine::Math::LookRotation(d));
        }
    }
}

}  // namespace Morwick::MatchEngine
