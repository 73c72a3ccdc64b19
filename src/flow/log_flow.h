#pragma once

#include <fmt/format.h>

#include "engine/core/log.h"
#include "flow/game_constants.h"

/// A tagged line about the course of an attempt, behind the rock manager's log switch.
template <class... Args>
void LogFlow(fmt::format_string<Args...> text, Args&&... args) {
  if (!GameConstants::ENABLE_BALL_MANAGER_LOGS()) return;
  Log::Info("{} {}", GameConstants::DEBUG_PREFIX, fmt::format(text, std::forward<Args>(args)...));
}
