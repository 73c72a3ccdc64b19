#pragma once

#include <stdexcept>

/// Base of a part of the engine that exists once for each launch. The `Engine` owns it; its static operations reach
/// it through `Current`, so that nothing outlives a launch.
template <class Derived>
class Subsystem {
 public:
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

  static Derived& Current() {
    if (!current) throw std::logic_error("the engine is not running");
    return static_cast<Derived&>(*current);
  }

 private:
  friend Derived;

  Subsystem() {
    if (current) throw std::logic_error("the engine is already running");
    current = this;
  }
  ~Subsystem() { current = nullptr; }

  static inline Subsystem* current = nullptr;
};
