#pragma once
// Waiting as C++20 coroutines. A Task is eager: calling it runs its body up to the first wait.
//
//   Task<> Door::CloseAfter(Milliseconds delay) {
//       co_await RealTime(delay);   // Not game time: the door must close while paused, too.
//       if (hinge) hinge->Swing(0.0f);
//   }
//
// A Task object owns its frame: dropping it ends the work at its current wait. `co_await task` waits for
// it and takes its result or rethrows its failure. `Tasks::Start` hands a task to the scheduler, to run to
// its end or until its owner is destroyed; `Component::StartRoutine` does the same for a routine, which also
// ends when its component is disabled. A failure that nobody awaits is logged as an error.
#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <utility>

#include "engine/scene/Object.hpp"

namespace Engine {

class Component;

namespace Detail {

struct TaskRoot;

struct PromiseBase {
    std::coroutine_handle<> continuation;  ///< Who awaits this frame, if anyone.
    PromiseBase* parent = nullptr;
    TaskRoot* root = nullptr;  ///< Set on an outermost frame that the scheduler owns.
    std::exception_ptr failure;

    // Frames come from pools of a few sizes and go back to them, so that a task started in play, once one
    // of its size has ended, allocates nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            return self.promise().Finish(self);
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    /// Where control goes when this frame ends: its awaiter, or back to whoever resumed it.
    std::coroutine_handle<> Finish(std::coroutine_handle<> self) noexcept;
    /// The outermost frame of the chain this one belongs to.
    PromiseBase& Outermost();
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    auto get_return_object();
    template <class U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
};

template <>
struct Promise<void> : PromiseBase {
    auto get_return_object();
    void return_void() {}
};

}  // namespace Detail

template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    bool Failed() const { return handle_ && handle_.done() && handle_.promise().failure; }

    bool await_ready() const noexcept { return Done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) noexcept {
        handle_.promise().continuation = awaiting;
        handle_.promise().parent = &awaiting.promise();
    }
    T await_resume() {
        promise_type& promise = handle_.promise();
        if (promise.failure) std::rethrow_exception(promise.failure);
        if constexpr (!std::is_void_v<T>) return std::move(*promise.value);
    }

    /// Gives the frame up to a new owner (the scheduler).
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }
    Handle handle_;
};

namespace Detail {
template <class T>
auto Promise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline auto Promise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace Detail

namespace Tasks {

/// Runs a task to its end. With an owner it ends, at its current wait, when the owner is destroyed.
/// It must hold only values and `Ref`s if it may destroy its own starter.
void Start(Task<> task, Ref<Object> owner = {});
/// Tasks the scheduler holds; tools watch it for leaks.
int RunningCount();
/// Ends every task and routine at its current wait, as the program closes: their frames, and what they
/// hold, are freed. Not from inside a task.
void EndAll();

}  // namespace Tasks

}  // namespace Engine
