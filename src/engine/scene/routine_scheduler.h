#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

class Component;

/// A started routine, with the chain of steps that it is inside.
struct RoutineTask {
  Handle<Component> owner;
  Routine::Frame root;     ///< Null once it has ended.
  Routine::Frame current;  ///< The innermost step.
  Wait wait;
  RoutineHandle awaited;
  int64_t waitingSinceFrame = 0;
  int64_t waitingSincePass = 0;  ///< The end-of-frame pass that was the latest when the wait began.
  bool isExecuting = false;
  bool isStopped = false;

  void Stop();
};

/// Resumes routines when their waits are over, in the order in which they were started.
class RoutineScheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void StopAll(const Component& owner);

  void ResumeDue();
  void ResumeEndOfFrame();

 private:
  void Resume(RoutineTask& task);
  void ResumeThoseAwaitingEnded();

  std::vector<std::shared_ptr<RoutineTask>> tasks;
  int64_t endOfFramePass = 0;
};
