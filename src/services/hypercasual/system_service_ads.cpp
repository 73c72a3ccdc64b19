// When the game is interrupted: ads, the store review and the wait for a connection.

#include "engine/core/scope_exit.h"
#include "services/hypercasual/ad_service.h"
#include "services/hypercasual/analytics.h"
#include "services/hypercasual/system_service.h"
#include "services/no_connection_window.h"
#include "services/sound/sound_manager.h"
#include "services/store_review.h"

namespace Tavix::HyperCasual {
namespace {

constexpr float kSoundFadeDuration = 0.5f;

}  // namespace

bool SystemService::WillShowInterstitial(float interval, float additionalTime) const {
  // The limit itself counts as reached: an interval of 30 with the timer at 25 and 5 additional
  // seconds gives true.
  return interval <= interstitialTimer + additionalTime;
}

Routine SystemService::CoTryShowInterstitial(float interval, std::string placement) {
  // Cleared first, so that a break that ends in a review, or in nothing, does not report the ad of
  // an earlier break.
  lastInterstitialShown = false;
  if (noConnectionWindow) co_await noConnectionWindow->CoTryShow();

  // The review takes the place of the ad in this break. It leaves the interstitial timer running,
  // so an ad that was due is still due at the next break.
  if (!saveData->reviewRequested && saveData->totalPlayTime >= reviewRequestTimeInSeconds) {
    co_await CoRequestReviewOnce();
  } else if (WillShowInterstitial(interval, 0)) {
    const Routine ad = CoSilenceDuring(adService->CoShowInterstitial(placement));
    co_await ad;
    lastInterstitialShown = adService->LastAdShown();
    // An ad that failed to show does not restart the interval, and the next break tries again.
    if (lastInterstitialShown) ResetInterstitialTimer();
  }
}

Routine SystemService::CoShowRewarded() { return CoSilenceDuring(adService->CoShowRewarded()); }

Routine SystemService::CoSilenceDuring(Routine ad) {
  // The routine is the caller's, who may stop it while the ad is up.
  const ScopeExit fadeBack([sound = soundManager, volume = soundManager->MasterVolume()] {
    // The volume was read before the fade to silence began. The guard restores it at the normal
    // end and also when the routine is destroyed halfway; by then the sound manager may be gone,
    // hence the check.
    if (sound) sound->FadeMasterVolume(volume, kSoundFadeDuration);
  });
  soundManager->StopAllSe();
  soundManager->FadeMasterVolume(soundManager->SilenceThresholdDb(), kSoundFadeDuration);
  co_await ad;
  soundManager->ResetAudioDevice();
}

Routine SystemService::CoRequestReviewOnce() {
  Log::Info("StoreReview: {} >= {}", saveData->totalPlayTime, reviewRequestTimeInSeconds);
  const Routine review = StoreReview::CoRequestReview();
  co_await review;
  analytics->AddEvent("qv_store_review");
  // Set after the wait, so a routine that is stopped during the review leaves the flag false and a
  // later break asks again.
  saveData->reviewRequested = true;
  Save();
}

void SystemService::InitNoConnectionWindow(int torrelanceSeconds) {
  // The window is created once. Further calls reuse it and just pass the new tolerance on.
  if (!noConnectionWindow) noConnectionWindow = NoConnectionWindow::Instantiate(canvasTransform);
  noConnectionWindow->ManualStart(torrelanceSeconds);
}

void SystemService::LoadRewarded() { adService->LoadRewarded(); }

void SystemService::HideBanner() { adService->HideBanner(); }

bool SystemService::AdPlaying() const { return adService->Playing(); }

bool SystemService::InterstitialReady() const { return adService->InterstitialReady(); }

bool SystemService::RewardedReady() const { return adService->RewardedReady(); }

bool SystemService::LastRewardedReceived() const { return adService->LastRewardedReceived(); }

}  // namespace Tavix::HyperCasual
