#pragma once

// Routines are sequences that wait and resume. GCC 12 miscompiles some `co_await` expressions, so: `co_await` is a
// statement of its own, arguments with destructors are named first, a routine takes its parameters by value, and no
// lambda with captures is itself a routine.

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/pending.h"
#include "engine/core/time.h"

struct RoutineTask;

/// Refers to a routine that a component started. Awaiting it waits until that routine has ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> started) : task(std::move(started)) {}

  bool IsRunning() const;
  /// Harmless after the end. From inside the routine itself, the current step finishes first.
  void Stop() const;

 private:
  std::weak_ptr<RoutineTask> task;
};

/// What a routine is waiting for. Made by the functions below.
class Wait {
 public:
  enum class Kind { Nothing, Time, EndOfFrame, Routine };

  explicit Wait(Kind what = Kind::Nothing, Clock on = Clock::Game, double time = 0)
      : kind(what), clock(on), until(time) {}

  Kind kind;
  Clock clock;
  double until;
};

/// Every wait lasts at least until the next frame.
inline Wait WaitSeconds(float seconds, Clock clock = Clock::Game) {
  return Wait(Wait::Kind::Time, clock, Time::Now(clock) + seconds);
}
inline Wait WaitRealSeconds(float seconds) { return WaitSeconds(seconds, Clock::Real); }
inline Wait NextFrame() { return Wait(Wait::Kind::Time); }
/// Resumes after this frame is drawn; a second one resumes after the next.
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }

/// The body of a routine. Hand it to `Component::StartRoutine`, or `co_await` it to run it as a step of the
/// current routine, which it then shares its owner and its fate with.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  /// Runs a routine as a step of another, and passes its exception on.
  class StepAwaiter : public std::suspend_always {
   public:
    explicit StepAwaiter(Frame stepFrame) : step(stepFrame) {}
    void await_resume() const;

   private:
    Frame step;
  };

  class promise_type {
   public:
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(const RoutineHandle& other);
    StepAwaiter await_transform(const Routine& step);

    RoutineTask* task = nullptr;
    Frame caller;  ///< The routine that this one is a step of.
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame) frame.destroy();
  }

  Frame Release() { return std::exchange(frame, {}); }

 private:
  explicit Routine(Frame body) : frame(body) {}

  Frame frame;
};

/// Waits until background work is done.
template <class T>
Routine WaitFor(Pending<T> pending) {
  while (!pending.IsDone()) co_await NextFrame();
}

/// Once a frame, starting now: adds the frame's time and calls `apply` with the progress, 0..1. The last call passes
/// exactly 1, also for a duration of zero, and the routine goes on in that same frame.
template <class Apply>
Routine Tween(float duration, Apply apply, Clock clock = Clock::Game) {
  for (float elapsed = Time::Delta(clock);; elapsed += Time::Delta(clock)) {
    apply(Progress(elapsed, duration));
    if (elapsed >= duration) break;
    co_await NextFrame();
  }
}
