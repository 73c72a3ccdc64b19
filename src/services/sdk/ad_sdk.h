#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace Tavix {

enum class AdFormat { Interstitial, Rewarded, Banner };
enum class BannerPosition { BottomCenter, TopCenter };

/// What one impression earned.
struct AdRevenue {
  double revenue = 0;  ///< US dollars.
  std::string networkName;
  std::string adUnitId;
  std::string placement;
};

/// What the ad service tells of one format, always on the main thread. Each notice does nothing unless it is set.
struct AdNotices {
  std::function<void()> loaded = [] {};  ///< Banners only; the other formats are polled with `IsReady`.
  std::function<void()> loadFailed = [] {};
  std::function<void(std::string_view error)> displayFailed = [](std::string_view) {};
  std::function<void()> hidden = [] {};
  std::function<void()> clicked = [] {};
  std::function<void()> rewardReceived = [] {};
  std::function<void(const AdRevenue&)> revenuePaid = [](const AdRevenue&) {};
};

/// An ad-mediation service.
class AdSdk {
 public:
  virtual ~AdSdk() = default;

  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual std::string CountryCode() const = 0;
  virtual void Subscribe(AdFormat format, AdNotices notices) = 0;

  // Interstitial and rewarded ads
  virtual void Load(AdFormat format, std::string_view adUnitId) = 0;
  virtual bool IsReady(AdFormat format, std::string_view adUnitId) const = 0;
  virtual void Show(AdFormat format, std::string_view adUnitId, std::string_view placement) = 0;

  virtual void CreateBanner(std::string_view adUnitId, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(std::string_view adUnitId, Color color) = 0;
  virtual void ShowBanner(std::string_view adUnitId) = 0;
  virtual void HideBanner(std::string_view adUnitId) = 0;

  virtual void ShowMediationDebugger() = 0;
  virtual void ShowCreativeDebugger() = 0;
};

}  // namespace Tavix
