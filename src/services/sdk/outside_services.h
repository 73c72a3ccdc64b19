#pragma once

#include <memory>

#include "engine/core/per_launch.h"
#include "services/sdk/ad_sdk.h"
#include "services/sdk/analytics_sdk.h"
#include "services/sdk/attribution_sdk.h"
#include "services/sdk/review_sdk.h"

namespace Tavix {

/// The outside services of this launch. All four are connected before the service layer starts.
struct OutsideServices {
  std::shared_ptr<AdSdk> ads;
  std::shared_ptr<AnalyticsSdk> analytics;
  std::shared_ptr<AttributionSdk> attribution;
  std::shared_ptr<ReviewSdk> review;

  static OutsideServices& Connected() {
    static PerLaunch<OutsideServices> services;
    return *services;
  }
};

}  // namespace Tavix
