#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "engine/core/per_launch.h"

namespace Tavix {

/// A game's identifiers at the ad and attribution services. An empty ad unit id switches that format off.
class AdKeys {
 public:
  virtual ~AdKeys() = default;

  virtual std::string_view AttributionAppToken() const { return {}; }
  virtual std::string_view InterstitialAdUnitId() const { return {}; }
  virtual std::string_view RewardedAdUnitId() const { return {}; }
  virtual std::string_view BannerAdUnitId() const { return {}; }

  /// Makes the game's subclass known to the service layer. The first one of a launch holds.
  template <std::derived_from<AdKeys> Keys>
  static void RegisterDerivative() {
    if (!*InstantiateDerivative) *InstantiateDerivative = []() -> Pointer { return std::make_shared<Keys>(); };
  }

  /// A new object of the game's subclass. Without one, an error is logged and every key is empty.
  static std::shared_ptr<const AdKeys> Instantiate();

 private:
  using Pointer = std::shared_ptr<const AdKeys>;

  static inline PerLaunch<Pointer (*)()> InstantiateDerivative;
};

}  // namespace Tavix
