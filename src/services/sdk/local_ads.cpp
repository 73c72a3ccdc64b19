/*
 * Plays through the life of an ad on the local machine: a load marks the format's slot, and each
 * impression is counted and reported with zero revenue. Notices run inside the call that causes
 * them, except the reward and hidden notices of a card, which wait until the player closes it.
 * Both debugger reports are built from the same slots.
 */
#include "services/sdk/local_ads.h"

#include "engine/platform/device.h"
#include "services/sdk/local_ad_screens.h"

namespace Tavix {

std::string LocalAds::CountryCode() const { return Device::CurrentLocale().region; }

void LocalAds::Load(AdFormat format, std::string_view adUnitId) {
  SlotOf(format).adUnitId = adUnitId;
  SlotOf(format).isLoaded = true;
}

void LocalAds::Show(AdFormat format, std::string_view, std::string_view placement) {
  Slot& slot = SlotOf(format);
  // Showing uses up the load, so a second Show without a new Load ends in displayFailed and counts
  // no impression.
  if (!std::exchange(slot.isLoaded, false)) return slot.notices.displayFailed("no ad is loaded");

  // The callback holds its own copy of the notices, so a later Subscribe does not change who hears
  // about this card. The reward comes before hidden, so a listener that finishes its work on
  // hidden already knows of it.
  screens->ShowCard([notices = slot.notices, format] {
    if (format == AdFormat::Rewarded) notices.rewardReceived();
    notices.hidden();
  });
  CountImpression(format, placement);
}

void LocalAds::CreateBanner(std::string_view adUnitId, BannerPosition position) {
  screens->PlaceBanner(position);
  Load(AdFormat::Banner, adUnitId);
  // Sent before CreateBanner returns, so a listener has to subscribe first to hear it.
  SlotOf(AdFormat::Banner).notices.loaded();
}

void LocalAds::SetBannerBackgroundColor(std::string_view, Color color) { screens->SetBannerBackground(color); }

void LocalAds::ShowBanner(std::string_view) {
  screens->SetBannerVisible(true);
  // Counts once per call, and unlike Show leaves isLoaded set, so a banner can be hidden and shown
  // again without a new load.
  CountImpression(AdFormat::Banner, {});
}

void LocalAds::HideBanner(std::string_view) { screens->SetBannerVisible(false); }

void LocalAds::ShowMediationDebugger() {
  std::string report = fmt::format("Network: local stand-in\nInitialised: {}\nCountry: {}\n",
                                   isInitialized ? "yes" : "no", CountryCode());
  for (const Slot& slot : slots) {
    report += fmt::format("\n{}: {}\nUnit: {}\n", slot.name, slot.isLoaded ? "loaded" : "not loaded",
                          slot.adUnitId.empty() ? "none" : slot.adUnitId);
  }
  screens->ShowReport("Mediation", report);
}

void LocalAds::ShowCreativeDebugger() {
  std::string report = "Creatives: the game's own\nRevenue: none\n\n";
  for (const Slot& slot : slots) report += fmt::format("{} impressions: {}\n", slot.name, slot.impressions);
  screens->ShowReport("Creatives", report);
}

void LocalAds::CountImpression(AdFormat format, std::string_view placement) {
  Slot& slot = SlotOf(format);
  ++slot.impressions;
  slot.notices.revenuePaid(
      {.revenue = 0, .networkName = "local", .adUnitId = slot.adUnitId, .placement = std::string(placement)});
}

}  // namespace Tavix
