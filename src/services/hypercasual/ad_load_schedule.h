#pragma once

#include <algorithm>
#include <limits>

namespace Tavix::HyperCasual {

/// When to ask for the next ad of one format: idle → queued → loading → loaded, and back to queued after a failure.
class AdLoadSchedule {
 public:
  bool IsLoaded() const { return loadTimer > kLimit; }
  bool IsQueued() const { return loadTimer > -kLimit && loadTimer < kLimit; }  ///< Also while loading.
  bool IsLoading() const { return loadTimer > -kLimit && loadTimer <= 0; }
  int LoadFailCount() const { return loadFailCount; }  ///< In a row.

  void SetIdle() { loadTimer = std::numeric_limits<float>::lowest(); }
  void Queue() { loadTimer = 0.001f; }
  void SetLoading() { loadTimer = 0; }
  void SetLoaded() {
    loadTimer = std::numeric_limits<float>::max();
    ForgetFailures();
  }

  /// True when the wait of a queued request ends in this step.
  bool CountDown(float deltaTime) {
    if (loadTimer <= 0 || loadTimer >= kLimit) return false;
    loadTimer -= deltaTime;
    return loadTimer <= 0;
  }

  /// Queues a retry, and gives its delay: 2 s, doubling with each failure up to 64 s.
  float BackOff() {
    loadTimer = static_cast<float>(1 << std::min(++loadFailCount, 6));
    return loadTimer;
  }
  void ForgetFailures() { loadFailCount = 0; }

 private:
  static constexpr float kLimit = 1e10f;

  /// The seconds until the next request. At or below 0 that request is out; beyond the limit, loaded or idle.
  float loadTimer = std::numeric_limits<float>::lowest();
  int loadFailCount = 0;
};

}  // namespace Tavix::HyperCasual
