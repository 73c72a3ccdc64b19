#pragma once

#include <exception>

#include "engine/core/log.h"

namespace Tavix {

/// Runs something whose failure must not reach the game. False, with the exception logged, when it throws.
template <class Action>
bool TryLogged(const Action& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Log::Exception(error);
    return false;
  }
}

}  // namespace Tavix
