#pragma once
// The game's own timed sequences: actions run in parallel, one step per frame by unscaled time, so they
// keep real-time speed whatever the time scale (also while paused).
//
//     TimerAction(2.0f).GetQuery().Start(component, [] { ... });    // a real-time timer
//
// `Start` runs the first step at once and the next at the end of the same frame (both with that frame's
// unscaled time), then one step at the end of every frame. Progress events fire when the mean progress of
// the actions reaches their fraction; the completion callback runs once every action is done. The steps
// run as a routine of the holder component: a holder that is not active and enabled at `Start` runs
// nothing and never completes, and deactivating or destroying it ends the query without a call. An action
// that throws ends its query quietly. A query is a handle: copies share one run, and the run keeps the
// actions alive while it lasts.
#include <functional>
#include <memory>
#include <vector>

#include "core/animation/BaseAction.hpp"
#include "engine/scene/Component.hpp"

namespace Morwick::Animation {

struct ProgressEvent {
    float Time = 0.0f;            ///< Fraction 0 to 1 of the query's mean progress.
    std::function<void()> Event;  ///< May be empty.
    bool Achieved = false;        ///< Set when it fires; each fires once.
};

class AnimationQuery {
public:
    using ProgressEvent = Animation::ProgressEvent;

    AnimationQuery();
    explicit AnimationQuery(std::vector<ProgressEvent> progressEvents);

    /// Appends an action. Actions added after `Start` are never stepped.
    AnimationQuery& AddToQuery(std::shared_ptr<BaseAction> action);

    /// Runs the query on `routineHolder`. An empty query calls `onCompleted` at once.
    void Start(Engine::Component& routineHolder, std::function<void()> onCompleted = {});
    /// Stops a running query: nothing is finished and the completion is not called.
    void Stop();
    /// Finishes every action at once, stops, and calls the completion. Once a query has run, this works
    /// even after it completed by itself, calling the completion again; on a query that never ran it does
    /// nothing.
    void StopWithInstantFinish();

    const std::vector<ProgressEvent>& ProgressEvents() const;
    const std::vector<std::shared_ptr<BaseAction>>& Actions() const;
    bool IsRunning() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Morwick::Animation
