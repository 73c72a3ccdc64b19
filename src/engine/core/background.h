#pragma once

#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "engine/core/pending.h"
#include "engine/core/subsystem.h"

/// Runs slow work, such as decoding a sound or building a cliff's meshes, beside the frame loop.
class Background : public Subsystem<Background> {
 public:
  /// With `inLockstep`, all work finishes by the next frame however long it takes, so that runs repeat exactly.
  explicit Background(bool inLockstep) : isLockstep(inLockstep) {}

  /// Calls `onDone` with the result on the main thread, between frames. `work` must not touch the scene; if it throws,
  /// that is logged and the result is empty.
  template <class Work, class OnDone>
  static void Run(Work work, OnDone onDone) {
    const auto result = std::make_shared<std::invoke_result_t<Work>>();
    Current().Start([result, work = std::move(work)] { *result = work(); },
                    [result, onDone = std::move(onDone)] { onDone(std::move(*result)); });
  }

  /// The same, for a routine to wait on.
  template <class Work, class T = std::invoke_result_t<Work>>
  static Pending<T> Run(Work work) {
    const Pending<T> pending;
    Run(std::move(work), [pending](T result) { pending.Finish(std::move(result)); });
    return pending;
  }

  /// Publishes the results that are ready. The frame loop calls this.
  void Collect();

 private:
  struct Job {
    std::future<void> work;
    std::function<void()> publish;
  };
  void Start(std::function<void()> work, std::function<void()> publish);

  bool isLockstep;
  std::vector<Job> jobs;
};
