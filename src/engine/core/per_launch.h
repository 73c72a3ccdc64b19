#pragma once

/// Counts the launches of the engine in this process.
struct LaunchCounter {
  static inline unsigned value = 0;
};

/// A static value that survives scene changes, yet starts afresh at each launch of the engine.
///
///     static inline PerLaunch<bool> hasGreeted;
///     *hasGreeted = true;
template <class T>
class PerLaunch {
 public:
  T& operator*() {
    if (launch != LaunchCounter::value) {
      launch = LaunchCounter::value;
      value = T{};
    }
    return value;
  }
  T* operator->() { return &**this; }

 private:
  T value{};
  unsigned launch = 0;
};
