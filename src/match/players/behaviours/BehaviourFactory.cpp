/*
 * Turns behaviour slots, which are plain descriptions, into behaviour objects owned by the caller.
 * A slot is a variant: one kind carries just a name that is looked up in a table, the others carry
 * tuning values that go to a constructor. CreateBaseBehaviours runs the standard slot list through
 * the same path, so both kinds are built in one place.
 */
#include <functional>
#include <stdexcept>
#include <string>

#include "match/players/behaviours/BallChasingBehaviour.hpp"
#include "match/players/behaviours/BehaviourList.hpp"
#include "match/players/behaviours/BehaviourSlot.hpp"
#include "match/players/behaviours/OffBallRuns.hpp"
#include "match/players/behaviours/PassingBehaviour.hpp"
#include "match/players/behaviours/RunForwardWithBallBehaviour.hpp"
#include "match/players/behaviours/SendBallToSafe.hpp"
#include "match/players/behaviours/SetPieceBehaviours.hpp"
#include "match/players/behaviours/ShootingBehaviour.hpp"
#include "match/players/behaviours/TacticalPositioningBehaviour.hpp"
#include "match/players/input/InputBehaviours.hpp"

namespace Morwick::MatchEngine::Players::Behaviours {

namespace {
using Maker = std::unique_ptr<BaseBehaviour> (*)();
// Gives every default-constructible behaviour the same function signature, so that its maker can
// sit in the table as a plain pointer.
template <class T>
std::unique_ptr<BaseBehaviour> New() {
    return std::make_unique<T>();
}

struct Named {
    std::string_view name;
    Maker make;
};
// Behaviours that can be built without arguments. The key must equal the slot's name exactly,
// including case and unusual spellings; a new plain behaviour needs an entry here before a slot
// can name it.
const Named kPlain[] = {
    {"InputTackleBehaviour", New<InputTackleBehaviour>},
    {"InputCrossBehaviour", New<InputBehaviours::InputCrossBehaviour>},
    {"InputShortPassBehaviour", New<InputBehaviours::InputShortPassBehaviour>},
    {"InputThroughtPassBehaviour", New<InputBehaviours::InputThroughtPassBehaviour>},
    {"InputShootBehaviour", New<InputShootBehaviour>},
    {"InputBlockRestBehaviour", New<InputBehaviours::InputBlockRestBehaviour>},
    {"ThrowInBehaviour", New<ThrowInBehaviour>},
    {"CornerBehaviour", New<CornerBehaviour>},
    {"KickOffBehaviour", New<KickOffBehaviour>},
    {"OurGKDegageBehaviour", New<OurGKDegageBehaviour>},
    {"OpponentGKDegageBehaviour", New<OpponentGKDegageBehaviour>},
    {"IsInOffsideBehaviour", New<IsInOffsideBehaviour>},
    {"ChipShootingBehaviour", New<ChipShootingBehaviour>},
    {"ShootingBehaviour", New<ShootingBehaviour>},
    {"CriticalSendBallToSafe", New<CriticalSendBallToSafe>},
    {"SendBallToSafe", New<SendBallToSafe>},
    {"PassAndRunBehaviour", New<PassAndRunBehaviour>},
    {"BallChasingBehaviour", New<BallChasingBehaviour>},
    {"BallChasingWithoutCondition", New<BallChasingWithoutCondition>},
    {"TryToTackleBehaviour", New<TryToTackleBehaviour>},
    {"MarkTheLastGuy", New<MarkTheLastGuy>},
    {"BecomeAPassOptionBehaviour", New<BecomeAPassOptionBehaviour>},
    {"RunBehindDefenseLineBehaviour", New<RunBehindDefenseLineBehaviour>},
    {"TacticalPositioningBehaviour", New<TacticalPositioningBehaviour>},
    {"StrikerTacticalPositioningBehaviour", New<StrikerTacticalPositioningBehaviour>},
    {"DefensiveTacticalPositioningBehaviour", New<DefensiveTacticalPositioningBehaviour>},
};

// The visitor has one overload per kind of slot. std::visit must be able to call it for every
// alternative, so a new slot kind without an overload stops the build instead of failing in a
// match.
struct Make {
    std::unique_ptr<BaseBehaviour> operator()(const PlainSlot& s) const {
        for (const Named& entry : kPlain)
            if (entry.name == s.name) return entry.make();
        // An unknown name throws rather than yielding a null pointer, so a misspelt slot shows up
        // when the list is built.
        throw std::invalid_argument("No behaviour is named " + std::string(s.name) + ".");
    }
    std::unique_ptr<BaseBehaviour> operator()(const RunSlot& s) const {
        return std::make_unique<RunForwardWithBallBehaviour>(s);
    }
    std::unique_ptr<BaseBehaviour> operator()(const DribbleSlot& s) const {
        return std::make_unique<DribblingBehaviour>(s.forwardCurve);
    }
    // ShootingBehaviour is also in the table: a plain slot builds it with its defaults, this one
    // with its own ball progress and tolerance.
    std::unique_ptr<BaseBehaviour> operator()(const ShootSlot& s) const {
        return std::make_unique<ShootingBehaviour>(s.minBallProgress, s.toleranceMulti);
    }
    std::unique_ptr<BaseBehaviour> operator()(const PassSlot& s) const {
        // The flags are tested in order, so a slot with both set counts as front-only, and the
        // threshold is used in that case alone. With neither set, the slot's upper limit of ball
        // progress is passed instead of the lower one.
        if (s.onlyIfFrontOfUs) return std::make_unique<PassingBehaviour>(s.minBallProgress, true, s.frontXThreshold);
        if (s.onlyIfCloserToGoalNet) return std::make_unique<PassingBehaviour>(s.minBallProgress, true);
        return std::make_unique<PassingBehaviour>(s.maxBallProgress);
    }
    std::unique_ptr<BaseBehaviour> operator()(const CrossSlot& s) const {
        return std::make_unique<CrossingBehaviour>(s.minBallProgress, s.chanceMultiplier);
    }
    std::unique_ptr<BaseBehaviour> operator()(const JoinSlot& s) const {
        return std::make_unique<JoinTheAttackBehaviour>(s.curve, s.ballToOffsideLinePercentage, s.joinPower);
    }
};
}  // namespace

std::unique_ptr<BaseBehaviour> MakeBehaviour(const BehaviourSlot& slot) { return std::visit(Make{}, slot); }

// Each call builds new instances, since a behaviour stores the state of one player and must not be
// shared. Slot order is kept, because a behaviour that declines leaves the player to later
// entries. If one slot throws, the behaviours already built are freed with the list.
std::vector<std::unique_ptr<BaseBehaviour>> CreateBaseBehaviours() {
    std::vector<std::unique_ptr<BaseBehaviour>> list;
    for (const BehaviourSlot& slot : BaseBehaviourSlots()) list.push_back(MakeBehaviour(slot));
    return list;
}

}  // namespace Morwick::MatchEngine::Players::Behaviours
