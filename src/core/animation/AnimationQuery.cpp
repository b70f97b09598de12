#include "core/animation/AnimationQuery.hpp"

#include "engine/scene/Time.hpp"
#include "engine/task/Waits.hpp"

namespace Morwick::Animation {

/// One run of a query on its holder. `Stop` marks it, and the routine ends before its next step.
struct Routine {
    bool running = true;  ///< Until the routine has returned, however it ended.
    bool stopped = false;
};

struct AnimationQuery::State {
    std::vector<std::shared_ptr<BaseAction>> queryList;
    std::vector<ProgressEvent> progressEvents;
    std::function<void()> onCompleted;
    Engine::Ref<Engine::Component> routineHolder;
    std::shared_ptr<Routine> currentRoutine;  ///< Set by `Start` and kept after completion; cleared by `Stop`.
};

namespace {

using State = AnimationQuery::State;

/// One step of every action; false when an action failed.
bool Step(State& state, size_t count, bool& allDone) {
    const float dt = Engine::Time::UnscaledDeltaTime();
    float sum = 0.0f;
    allDone = true;
    try {
        for (size_t i = 0; i < count; ++i) {
            BaseAction& action = *state.queryList[i];
            allDone = action.Update(dt) && allDone;
            sum += action.Progress();
        }
    } catch (...) {
        return false;  // Ends the query quietly, as an interrupted fade would.
    }
    const float mean = sum / static_cast<float>(count);
    for (ProgressEvent& event : state.progressEvents) {
        if (event.Achieved || mean < event.Time) continue;
        event.Achieved = true;
        if (event.Event) event.Event();
    }
    return true;
}

Engine::Task<> Run(std::shared_ptr<State> state, std::shared_ptr<Routine> routine) {
    const size_t count = state->queryList.size();  // Actions added from now on are never stepped.
    struct Ended {
        Routine& routine;
        ~Ended() { routine.running = false; }
    } ended{*routine};
    for (;;) {
        bool allDone = false;
        if (!Step(*state, count, allDone) || routine->stopped) co_return;
        if (allDone) break;
        co_await Engine::EndOfFrame();
        if (routine->stopped) co_return;
    }
    if (state->onCompleted) state->onCompleted();
}

}  // namespace

AnimationQuery::AnimationQuery() : state_(std::make_shared<State>()) {}

AnimationQuery::AnimationQuery(std::vector<ProgressEvent> progressEvents) : AnimationQuery() {
    state_->progressEvents = std::move(progressEvents);
}

AnimationQuery& AnimationQuery::AddToQuery(std::shared_ptr<BaseAction> action) {
    if (action) state_->queryList.push_back(std::move(action));
    return *this;
}

void AnimationQuery::Start(Engine::Component& routineHolder, std::function<void()> onCompleted) {
    state_->onCompleted = std::move(onCompleted);
    if (state_->queryList.empty()) {
        if (state_->onCompleted) state_->onCompleted();
        return;
    }
    state_->routineHolder = &routineHolder;
    if (!routineHolder.IsActiveAndEnabled()) return;
    state_->currentRoutine = std::make_shared<Routine>();
    routineHolder.StartRoutine(Run(state_, state_->currentRoutine));
}

void AnimationQuery::Stop() {
    if (!state_->currentRoutine) return;
    state_->currentRoutine->stopped = true;  // The routine sees it before its next step and ends.
    state_->currentRoutine.reset();
}

void AnimationQuery::StopWithInstantFinish() {
    if (!state_->currentRoutine) return;
    // By index over the count at the start: finishing may add to the list.
    const size_t count = state_->queryList.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<BaseAction> action = state_->queryList[i];
        action->Finish();
    }
    Stop();
    if (auto onCompleted = state_->onCompleted) onCompleted();
}

const std::vector<ProgressEvent>& AnimationQuery::ProgressEvents() const { return state_->progressEvents; }
const std::vector<std::shared_ptr<BaseAction>>& AnimationQuery::Actions() const { return state_->queryList; }
bool AnimationQuery::IsRunning() const {
    const Routine* routine = state_->currentRoutine.get();
    return routine && routine->running && !routine->stopped;
}

AnimationQuery BaseAction::GetQuery() {
    AnimationQuery query;
    query.AddToQuery(shared_from_this());
    return query;
}

AnimationQuery BaseAction::GetQuery(std::vector<ProgressEvent> progressEvents) {
    AnimationQuery query(std::move(progressEvents));
    query.AddToQuery(shared_from_this());
    return query;
}

}  // namespace Morwick::Animation
