#pragma once

#include <utility>

#include "flow/game_manager.h"

/// Tells a prop when to go back to its place.
class RetryWatch {
 public:
  /// Call once a frame. True in the frame in which a restart is over.
  bool HasRestartEnded() {
    if (!GameManager::Instance) return false;
    const bool isRestarting = GameManager::Instance->IsRestarting();
    return std::exchange(_wasRestarting, isRestarting) && !isRestarting;
  }

 private:
  bool _wasRestarting = false;
};
