/*
 * Keeps one slot per ad format with its listener, load state and impression count, and answers the
 * ad interface from these slots. Subscribe fills a slot's notices, Load makes it ready, and
 * showing an ad goes through the screens component and then reports back through the notices.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/handle.h"
#include "services/sdk/ad_sdk.h"

namespace Tavix {

class LocalAdScreens;

/// Stands in for the ad service with the game's own card and banner. Loads succeed at once, and nothing earns revenue.
class LocalAds final : public AdSdk {
 public:
  explicit LocalAds(Handle<LocalAdScreens> adScreens) : screens(adScreens) {}

  void Initialize() override { isInitialized = true; }
  bool IsInitialized() const override { return isInitialized; }
  std::string CountryCode() const override;
  // Replaces the format's whole set of notices, so the last subscriber is the one that is told.
  void Subscribe(AdFormat format, AdNotices notices) override { SlotOf(format).notices = std::move(notices); }

  void Load(AdFormat format, std::string_view adUnitId) override;
  // The ad unit plays no part, because a format has a single slot that remembers just the last
  // unit loaded.
  bool IsReady(AdFormat format, std::string_view) const override { return SlotOf(format).isLoaded; }
  void Show(AdFormat format, std::string_view adUnitId, std::string_view placement) override;

  void CreateBanner(std::string_view adUnitId, BannerPosition position) override;
  void SetBannerBackgroundColor(std::string_view adUnitId, Color color) override;
  void ShowBanner(std::string_view adUnitId) override;
  void HideBanner(std::string_view adUnitId) override;

  void ShowMediationDebugger() override;
  void ShowCreativeDebugger() override;

 private:
  struct Slot {
    std::string_view name;
    AdNotices notices;
    std::string adUnitId;  ///< Empty until the first load.
    bool isLoaded = false;
    int impressions = 0;
  };

  // The enumerator's value is the index: Rewarded is 1 and gives slots[1]. The order of the names
  // in `slots` therefore has to match AdFormat, and a new format needs its own entry.
  Slot& SlotOf(AdFormat format) { return slots[static_cast<size_t>(format)]; }
  const Slot& SlotOf(AdFormat format) const { return slots[static_cast<size_t>(format)]; }
  void CountImpression(AdFormat format, std::string_view placement);

  Handle<LocalAdScreens> screens;
  std::array<Slot, 3> slots{{{"Interstitial"}, {"Rewarded"}, {"Banner"}}};
  bool isInitialized = false;
};

}  // namespace Tavix
