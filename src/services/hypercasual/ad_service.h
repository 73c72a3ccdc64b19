#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "services/hypercasual/ad_load_schedule.h"
#include "services/sdk/ad_sdk.h"

class Button;

namespace Tavix {
class AdKeys;
}

namespace Tavix::HyperCasual {

class Analytics;
class SystemService;

/// Drives the ad service: keeps ads loaded, shows them while the game waits, and reports what they earn. The service's
/// failures are logged and never reach the game.
class AdService : public Component {
 public:
  float emergencyNextButtonWaitTime = 5;  ///< Real seconds of an ad before the way out is offered.
  float checkLoadStateInterval = 1;       ///< Real seconds between asking whether an ad has loaded.
  Handle<Button> emergencyNextButton;     ///< Ends the wait for an ad that never reports closing.

  Routine CoStart(Handle<SystemService> owner, std::shared_ptr<Analytics> events, std::shared_ptr<const AdKeys> adKeys);
  void ManualUpdate();

  // These end at once when there is nothing to show.
  Routine CoShowInterstitial(std::string placement);
  Routine CoShowRewarded();

  void LoadRewarded();
  void HideBanner() { bannerDisableRequested = true; }
  void ShowMediationDebugger();
  void ShowCreativeDebugger();
  void OnClickEmergencyNextButton();
  void OnInterstitialEnd();
  void OnRewardedEnd();
  void ResetAudioDevice();

  bool Playing() const { return playing; }
  bool LastAdShown() const { return lastAdShown; }  ///< The player closed the last ad, or took the way out.
  bool LastRewardedReceived() const { return lastRewardedReceived; }
  bool IsInChina() const { return isInChina; }
  bool AnyVisible() const;

  bool InterstitialReady() const { return interstitial.load.IsLoaded(); }
  bool IsInterstitialQueued() const { return interstitial.load.IsQueued(); }
  bool IsInterstitialLoading() const { return interstitial.load.IsLoading(); }
  bool RewardedReady() const { return rewarded.load.IsLoaded(); }
  bool IsRewardedQueued() const { return rewarded.load.IsQueued(); }
  bool IsRewardedLoading() const { return rewarded.load.IsLoading(); }

 private:
  struct FullScreenAd {
    AdFormat format;
    std::string_view name;   ///< In logs and error events.
    std::string_view label;  ///< The placement in revenue and click events.
    std::string unitId;      ///< Empty switches the format off.
    AdLoadSchedule load;
  };

  Routine CoConnect();
  void SetUpBanner();
  void Subscribe(FullScreenAd& ad);
  void PollLoad(FullScreenAd& ad);
  void RequestLoad(FullScreenAd& ad);
  Routine CoShow(FullScreenAd& ad, std::string placement);
  void SetEmergencyButtonVisible(bool visible);

  void OnLoadFailed(FullScreenAd& ad);
  void OnDisplayFailed(FullScreenAd& ad);
  void OnEnd(FullScreenAd& ad);
  void OnClicked(std::string_view label, bool& wasClicked);
  void OnRevenuePaid(std::string_view label, const AdRevenue& paid);

  Handle<SystemService> systemService;
  std::shared_ptr<Analytics> analytics;
  bool ready = false;
  bool isInChina = false;

  FullScreenAd interstitial{AdFormat::Interstitial, "Interstitial", "interstitial"};
  FullScreenAd rewarded{AdFormat::Rewarded, "Rewarded", "rewarded"};
  float loadStateCheckTimer = 0;
  bool playing = false;
  bool lastAdShown = false;
  bool lastRewardedReceived = false;
  bool currentFullScreenAdClicked = false;

  std::string bannerUnitId;
  bool bannerWasShown = false;
  bool bannerDisableRequested = false;
  bool currentBannerClicked = false;
};

}  // namespace Tavix::HyperCasual
