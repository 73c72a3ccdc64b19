#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/sdk/ad_sdk.h"

namespace Tavix {

/// An install-attribution service. Its callbacks arrive on the main thread.
class AttributionSdk {
 public:
  /// Where this installation came from.
  struct Attribution {
    std::string Network;
    std::string AdGroup;
    std::string Campaign;
    std::string Creative;
    std::string ClickLabel;
    std::string TrackerName;
    std::string TrackerToken;
    std::string CostType;
    std::optional<double> CostAmount;
    std::string CostCurrency;
    std::string FbInstallReferrer;
  };
  using Callback = std::function<void(const Attribution&)>;

  enum class Environment { Sandbox, Production };

  struct Config {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    bool allowsSuppressingLogs = false;
    Callback onAttributionChanged;
  };

  struct Event {
    std::string token;
    std::optional<double> revenue;
    std::string currency;
  };

  virtual ~AttributionSdk() = default;

  virtual void Start(Config config) = 0;
  /// May be asked before `Start`.
  virtual void GetAttribution(Callback onAnswer) = 0;
  /// How this service names the ad service in use.
  virtual std::string AdRevenueSource() const = 0;
  virtual void TrackAdRevenue(std::string_view source, const AdRevenue& ad, std::string_view currency) = 0;
  virtual void TrackEvent(const Event& event) = 0;
};

}  // namespace Tavix
