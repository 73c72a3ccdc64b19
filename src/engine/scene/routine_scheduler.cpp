#include "engine/scene/routine_scheduler.h"

#include <utility>

#include "engine/scene/scene.h"

// Resuming or stopping a routine runs game code, which may start more. So the loops here go by index, and ended tasks
// leave the list only where none of them is running.

namespace {

constexpr double kRoundingSlack = 1e-6;  // Seconds; sixty frames of 1/60 s are a whole second.

bool IsDue(const RoutineTask& task) {
  switch (task.wait.kind) {
    case Wait::Kind::Time:
      return task.waitingSinceFrame < Time::FrameCount() &&
             Time::Now(task.wait.clock) + kRoundingSlack >= task.wait.until;
    case Wait::Kind::Routine:
      return !task.awaited.IsRunning();
    default:
      return false;
  }
}

/// Runs up to the next wait or the end, entering and leaving steps on the way. False at the end.
bool RunStep(RoutineTask& task) {
  task.wait = Wait();
  while (!task.isStopped && task.wait.kind == Wait::Kind::Nothing) {
    const Routine::Frame frame = task.current;
    frame.resume();
    if (!frame.done()) continue;
    if (frame == task.root || task.isStopped) return false;
    task.current = frame.promise().caller;
  }
  return !task.isStopped;
}

}  // namespace

void RoutineTask::Stop() {
  isStopped = true;
  if (root && !isExecuting) std::exchange(root, {}).destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  const auto task = std::make_shared<RoutineTask>();
  task->owner = owner;
  task->root = task->current = routine.Release();
  task->root.promise().task = task.get();
  tasks.push_back(task);
  Resume(*task);
  return RoutineHandle(task);
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (size_t i = 0; i < tasks.size(); ++i) {
    if (tasks[i]->owner.Id() == owner.Id()) tasks[i]->Stop();
  }
}

void RoutineScheduler::ResumeDue() {
  for (size_t i = 0; i < tasks.size(); ++i) {
    if (!tasks[i]->isStopped && IsDue(*tasks[i])) Resume(*tasks[i]);
  }
  ResumeThoseAwaitingEnded();
}

void RoutineScheduler::ResumeEndOfFrame() {
  ++endOfFramePass;
  for (size_t i = 0; i < tasks.size(); ++i) {
    RoutineTask& task = *tasks[i];
    if (!task.isStopped && task.wait.kind == Wait::Kind::EndOfFrame && task.waitingSincePass < endOfFramePass) {
      Resume(task);
    }
  }
  ResumeThoseAwaitingEnded();
  std::erase_if(tasks, [](const auto& task) { return task->isStopped; });
}

/// Lets a parent go on in the frame in which its child ended. Children stand after their parents, hence backwards.
void RoutineScheduler::ResumeThoseAwaitingEnded() {
  for (size_t i = tasks.size(); i-- > 0;) {
    RoutineTask& task = *tasks[i];
    if (!task.isStopped && task.wait.kind == Wait::Kind::Routine && IsDue(task)) Resume(task);
  }
}

void RoutineScheduler::Resume(RoutineTask& task) {
  const Component& owner = *task.owner;
  task.isExecuting = true;
  const bool goesOn = RunStep(task);
  task.isExecuting = false;
  task.waitingSinceFrame = Time::FrameCount();
  task.waitingSincePass = endOfFramePass;
  if (goesOn) return;

  const std::exception_ptr error = task.current.promise().error;
  task.Stop();
  if (error) Scene::Guarded(owner, "routine", [&error] { std::rethrow_exception(error); });
}
