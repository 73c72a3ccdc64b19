#pragma once

#include <utility>

#include "engine/core/log.h"

/// Runs an action when the scope is left, also when the routine that holds it is stopped.
template <class Action>
class ScopeExit {
 public:
  explicit ScopeExit(Action onExit) : action(std::move(onExit)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() {
    try {
      action();
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }

 private:
  Action action;
};
