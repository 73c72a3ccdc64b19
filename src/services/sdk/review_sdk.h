#pragma once

#include <optional>
#include <string>

#include "engine/core/pending.h"

namespace Tavix {

/// A store's in-app review service.
class ReviewSdk {
 public:
  struct Outcome {
    std::optional<std::string> error;  ///< The error's name.
    std::string flow;                  ///< From a request: what to launch.
  };

  virtual ~ReviewSdk() = default;

  virtual Pending<Outcome> RequestReviewFlow() = 0;
  virtual Pending<Outcome> LaunchReviewFlow(const std::string& flow) = 0;
};

}  // namespace Tavix
