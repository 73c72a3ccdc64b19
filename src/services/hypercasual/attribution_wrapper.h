#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "services/sdk/attribution_sdk.h"

namespace Tavix::HyperCasual {

/// Starts the attribution service, keeps its answer, and passes ad revenue on to it. Its failures are only logged.
class AttributionWrapper : public Component {
 public:
  struct AttributionInfo : AttributionSdk::Attribution {
    std::string AdId;  ///< The service reports none.

    std::string ToString() const;
  };

  void ManualStart();
  /// Asks for the current attribution.
  void CheckNewAttStatus();
  /// Empty until the service has answered.
  const std::optional<AttributionInfo>& Attribution() const { return attribution; }

  void SendAdRevenueEvent(const AdRevenue& ad);
  void SendEvent(std::string_view token);
  void SendEvent(const AttributionSdk::Event& event);

 private:
  AttributionSdk::Callback AttributionCallback();
  void OnAttributionChanged(const AttributionSdk::Attribution& reported);

  std::optional<AttributionInfo> attribution;
};

}  // namespace Tavix::HyperCasual
