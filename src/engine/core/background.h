#pragma once

#include <functional>
#include <future>
#include <vector>

#include "engine/core/pending.h"
#include "engine/core/subsystem.h"

/// Runs slow work, such as decoding a sound or building a cliff's meshes, beside the frame loop.
class Background : public Subsystem<Background> {
 public:
  /// With `inLockstep`, all work finishes by the next frame however long it takes, so that runs repeat exactly.
  explicit Background(bool inLockstep) : isLockstep(inLockstep) {}

  /// `work` must not touch the scene. If it throws, that is logged and the result is empty.
  template <class Work, class T = std::invoke_result_t<Work>>
  static Pending<T> Run(Work work) {
    const Pending<T> pending;
    const auto result = std::make_shared<T>();
    Current().Start([result, work = std::move(work)] { *result = work(); },
                    [result, pending] { pending.Finish(std::move(*result)); });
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
