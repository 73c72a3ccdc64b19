/*
 * Passes identifiers from the build settings to code that asks for them through the AdKeys
 * interface.
 */
#pragma once

#include <string_view>

#include "services/ad_keys.h"
#include "services/build_settings.h"

/// This game's identifiers at the ad and attribution services.
class AdKeysZephrunda : public Tavix::AdKeys {
 public:
  std::string_view AttributionAppToken() const override { return Tavix::BuildSettings::kAttributionAppToken; }
  std::string_view InterstitialAdUnitId() const override { return Tavix::BuildSettings::kInterstitialAdUnitId; }
  // The one identifier that is not read from the build settings; callers get an empty view.
  std::string_view RewardedAdUnitId() const override { return {}; }
  std::string_view BannerAdUnitId() const override { return Tavix::BuildSettings::kBannerAdUnitId; }
};
