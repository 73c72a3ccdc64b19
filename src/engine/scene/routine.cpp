/*
 * Connects co_await in a routine to its RoutineTask: a wait is recorded there, and a step becomes
 * the current frame. Handles hold the task weakly, so they read as not running once it is gone.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"

bool RoutineHandle::IsRunning() const {
  const auto started = task.lock();
  return started && !started->isStopped;
}

void RoutineHandle::Stop() const {
  if (const auto started = task.lock()) started->Stop();
}

void Routine::StepAwaiter::await_resume() const {
  if (step.promise().error) std::rethrow_exception(step.promise().error);
}

// Each of these only notes what is wanted and suspends; the scheduler decides what runs next.

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  task->wait = wait;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
  task->awaited = other;
  // If the other has ended, the wait stays Nothing and RunStep resumes this routine at once.
  if (other.IsRunning()) task->wait = Wait(Wait::Kind::Routine);
  return {};
}

Routine::StepAwaiter Routine::promise_type::await_transform(const Routine& step) {
  step.frame.promise().task = task;
  // RunStep goes back to this caller when the step is done.
  step.frame.promise().caller = Frame::from_promise(*this);
  task->current = step.frame;
  return StepAwaiter(step.frame);
}
