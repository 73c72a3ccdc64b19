#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Tavix {

/// Asks the store to offer its review dialogue. The caller never learns the outcome; errors are only logged.
class StoreReview {
 public:
  static Routine CoRequestReview(std::function<void()> onComplete = {});
  static void RequestReview(Component& coroutineRunner, std::function<void()> onComplete = {});

 private:
  static Routine CoRequestReviewImpl();
};

}  // namespace Tavix
