#pragma once

#include <utility>

/// Runs an action when the scope is left, also when the routine that holds it is stopped.
template <class Action>
class ScopeExit {
 public:
  explicit ScopeExit(Action onExit) : action(std::move(onExit)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { action(); }

 private:
  Action action;
};
