/*
 * Connects to the ad SDK, loads and shows full-screen ads and a banner, and reports their events
 * to analytics. `CoStart` subscribes the notices and sets `ready`; from then on `ManualUpdate`
 * counts down the load schedules, sends requests and polls for their results. `CoShow` waits on
 * `playing`, which the end of the ad, a display failure or the emergency button clears. The end of
 * an ad queues the next load, except after an earned reward, when that format rests until
 * `LoadRewarded`.
 */
#include "services/hypercasual/ad_service.h"

#include <cctype>

#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/ui/widgets/button.h"
#include "services/ad_keys.h"
#include "services/hypercasual/analytics.h"
#include "services/hypercasual/system_service.h"
#include "services/sdk/outside_services.h"
#include "services/try_logged.h"

namespace Tavix::HyperCasual {
namespace {

constexpr Color kBannerBackground{0.75f, 0.75f, 0.75f, 0.75f};

AdSdk& Sdk() { return *OutsideServices::Connected().ads; }

bool NamesChina(std::string countryCode) {
  // Upper case makes the search ignore letter case, so "chn" matches too. The cast keeps `toupper`
  // defined for negative char values.
  for (char& letter : countryCode) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return std::ranges::any_of(std::array{"CN", "CHN", "CHINA"},
                             [&](const char* name) { return countryCode.find(name) != std::string::npos; });
}

/// Makes `notice` safe to call after `owner` is gone.
auto WhileAlive(Handle<Component> owner, auto notice) {
  // The handle is tested at the time of each call. The notices below capture a bare `this`, which
  // they could not use once the service is gone.
  return [owner, notice](const auto&... details) {
    if (owner) notice(details...);
  };
}

}  // namespace

// Starting

Routine AdService::CoStart(Handle<SystemService> owner, std::shared_ptr<Analytics> events,
                           std::shared_ptr<const AdKeys> adKeys) {
  systemService = owner;
  analytics = events;
  interstitial.unitId = adKeys->InterstitialAdUnitId();
  rewarded.unitId = adKeys->RewardedAdUnitId();
  bannerUnitId = adKeys->BannerAdUnitId();
  // This state has no countdown, so nothing is requested until `CoConnect` queues the first load.
  // Without a unit id it stays this way, and polling skips it.
  interstitial.load.SetLoading();
  rewarded.load.SetIdle();
  loadStateCheckTimer = checkLoadStateInterval;
  emergencyNextButton->onClick.Add(*this, &AdService::OnClickEmergencyNextButton);
  SetEmergencyButtonVisible(false);

  try {
    co_await CoConnect();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
  // Reached after a failed connection as well, since the error is caught above.
  ready = true;
}

Routine AdService::CoConnect() {
  Sdk().Initialize();
  while (!Sdk().IsInitialized()) co_await NextFrame();

  if (!bannerUnitId.empty()) SetUpBanner();
  if (!interstitial.unitId.empty()) {
    // Subscribed before the request is queued, so that a failure of the first load already has a
    // receiver.
    Subscribe(interstitial);
    interstitial.load.Queue();
  }
  // Not queued here: the first rewarded load waits for `LoadRewarded`.
  if (!rewarded.unitId.empty()) Subscribe(rewarded);

  isInChina = NamesChina(Sdk().CountryCode());
  systemService->CheckAttributionNewAttStatus();
}

void AdService::SetUpBanner() {
  AdNotices notices;
  notices.loaded = WhileAlive(this, [this] {
    // Only the first load shows the banner, so a later one does not bring back a banner that
    // `ManualUpdate` has hidden.
    if (!std::exchange(bannerWasShown, true)) Sdk().ShowBanner(bannerUnitId);
  });
  notices.clicked = WhileAlive(this, [this] { OnClicked("banner", currentBannerClicked); });
  notices.revenuePaid = WhileAlive(this, [this](const AdRevenue& paid) {
    currentBannerClicked = false;  // Each payment is a new impression.
    OnRevenuePaid("banner", paid);
  });
  Sdk().Subscribe(AdFormat::Banner, std::move(notices));
  Sdk().CreateBanner(bannerUnitId, BannerPosition::BottomCenter);
  Sdk().SetBannerBackgroundColor(bannerUnitId, kBannerBackground);
}

void AdService::Subscribe(FullScreenAd& ad) {
  AdNotices notices;
  // `ad` is held by reference. It is a member of this service, so it lives as long as the owner
  // that `WhileAlive` tests.
  notices.loadFailed = WhileAlive(this, [this, &ad] { OnLoadFailed(ad); });
  notices.displayFailed = WhileAlive(this, [this, &ad](std::string_view) { OnDisplayFailed(ad); });
  notices.clicked = WhileAlive(this, [this, &ad] { OnClicked(ad.label, currentFullScreenAdClicked); });
  notices.revenuePaid = WhileAlive(this, [this, &ad](const AdRevenue& paid) { OnRevenuePaid(ad.label, paid); });
  notices.hidden = WhileAlive(this, [this, &ad] {
    // Set before `OnEnd` clears `playing`, so the result is in place when the wait in `CoShow`
    // ends.
    lastAdShown = true;
    OnEnd(ad);
  });
  if (ad.format == AdFormat::Rewarded) {
    notices.rewardReceived = WhileAlive(this, [this] { lastRewardedReceived = true; });
  }
  Sdk().Subscribe(ad.format, std::move(notices));
}

// Loading

void AdService::ManualUpdate() {
  if (!ready) return;
  const float deltaTime = Time::RealDelta();

  // One format at a time, and the rewarded one first, because there a player is waiting.
  FullScreenAd& served = rewarded.load.IsQueued() ? rewarded : interstitial;
  // A rewarded request counts as queued while it loads or waits for a retry too, so the
  // interstitial countdown stands still until it is loaded or idle.
  if (served.load.CountDown(deltaTime)) RequestLoad(served);

  loadStateCheckTimer -= deltaTime;
  if (loadStateCheckTimer <= 0) {
    // Failure arrives as a notice, but success is found only by asking here, so a finished load
    // may go unnoticed for up to one interval.
    PollLoad(interstitial);
    PollLoad(rewarded);
    loadStateCheckTimer = checkLoadStateInterval;
  }

  // The exchange uses the request up even when the call fails, so it is not repeated each frame.
  if (!bannerUnitId.empty() && std::exchange(bannerDisableRequested, false)) {
    TryLogged([this] { Sdk().HideBanner(bannerUnitId); });
  }
}

void AdService::LoadRewarded() {
  // Without a unit no answer would ever come, and the interstitials would wait behind the request for good.
  if (!rewarded.unitId.empty() && !RewardedReady() && !IsRewardedLoading()) rewarded.load.Queue();
}

void AdService::RequestLoad(FullScreenAd& ad) {
  if (!Device::IsInternetReachable()) {
    // Being offline does not lengthen the wait: the count restarts, so the next try comes after 2
    // s however often this happens.
    ad.load.ForgetFailures();
    return OnLoadFailed(ad);
  }
  Log::InfoIf(ad.format == AdFormat::Rewarded, "LoadRewarded");
  // Precedes the call, so that a failure reported from within it is not overwritten by the loading
  // state.
  ad.load.SetLoading();
  if (!TryLogged([&] { Sdk().Load(ad.format, ad.unitId); })) OnLoadFailed(ad);
}

void AdService::PollLoad(FullScreenAd& ad) {
  if (ad.unitId.empty() || !ad.load.IsLoading()) return;
  TryLogged([&] {
    if (Sdk().IsReady(ad.format, ad.unitId)) ad.load.SetLoaded();
  });
}

void AdService::OnLoadFailed(FullScreenAd& ad) {
  const float delay = ad.load.BackOff();
  Log::Info("{} Load Failed: {} t={}", ad.name, ad.load.LoadFailCount(), delay);
}

// Showing

Routine AdService::CoShowInterstitial(std::string placement) { return CoShow(interstitial, std::move(placement)); }

Routine AdService::CoShowRewarded() { return CoShow(rewarded, {}); }

Routine AdService::CoShow(FullScreenAd& ad, std::string placement) {
  // A call during a running ad returns before it can touch that ad's results.
  if (playing) co_return;
  lastAdShown = false;
  if (ad.format == AdFormat::Rewarded) lastRewardedReceived = false;

  if (ad.load.IsLoaded()) {
    // Set before `Show`, because a notice from within the call may already clear it; set
    // afterwards, the loop would wait for an end that has passed.
    playing = true;
    currentFullScreenAdClicked = false;
    // A throwing call ends like a display failure, which clears `playing`, so the loop below is
    // skipped.
    if (!TryLogged([&] { Sdk().Show(ad.format, ad.unitId, placement); })) OnDisplayFailed(ad);

    for (float elapsed = 0; playing;) {
      elapsed += Time::RealDelta();
      // Gives the player a way out when no notice ends the ad. With a wait time of 5, it appears
      // in the first frame where the real time summed here reaches 5 s.
      if (elapsed >= emergencyNextButtonWaitTime) SetEmergencyButtonVisible(true);
      co_await NextFrame();
    }
    ResetAudioDevice();
  } else if (ad.format == AdFormat::Interstitial && !ad.unitId.empty()) {
    analytics->AddEvent("qv_interstitial_not_ready");
  }
  SetEmergencyButtonVisible(false);
}

void AdService::OnClickEmergencyNextButton() {
  playing = false;
  // Leaving this way counts as an ad that was shown.
  lastAdShown = true;
  SetEmergencyButtonVisible(false);
}

void AdService::OnDisplayFailed(FullScreenAd& ad) {
  analytics->AddErrorEvent(fmt::format("AddService.{}DisplayFailed", ad.name));
  OnEnd(ad);
}

void AdService::OnInterstitialEnd() { OnEnd(interstitial); }

void AdService::OnRewardedEnd() { OnEnd(rewarded); }

void AdService::OnEnd(FullScreenAd& ad) {
  playing = false;
  // An interstitial, or a rewarded ad that ended without its reward, is queued again at once.
  if (ad.format == AdFormat::Rewarded && lastRewardedReceived) {
    ad.load.SetIdle();
  } else {
    ad.load.Queue();
  }
}

void AdService::OnClicked(std::string_view label, bool& wasClicked) {
  // Several clicks on one showing send a single event; `CoShow` clears the flag for full-screen
  // ads, and a payment clears it for the banner.
  if (!std::exchange(wasClicked, true)) analytics->AddEvent("qv_ad_click", {Analytics::Param("placement", label)});
}

void AdService::OnRevenuePaid(std::string_view label, const AdRevenue& paid) {
  if (paid.revenue > 0) analytics->AddRevenueEvent(label, paid);
}

void AdService::ResetAudioDevice() { Audio::Reset(); }

// Tells of the emergency button only, not of a running ad or the banner.
bool AdService::AnyVisible() const { return emergencyNextButton->Object().IsActiveSelf(); }

void AdService::SetEmergencyButtonVisible(bool visible) { emergencyNextButton->Object().SetActive(visible); }

void AdService::ShowMediationDebugger() { Sdk().ShowMediationDebugger(); }

void AdService::ShowCreativeDebugger() { Sdk().ShowCreativeDebugger(); }

}  // namespace Tavix::HyperCasual
