/*
 * Plays ad breaks, banners, rewarded ads, review requests and the connection window through the
 * service, mostly with scripted platform parts. `StartAds` registers the ad keys, starts the
 * service and waits until a first interstitial could be there. The tests then act as the ad
 * network by calling the notices themselves, and judge the outcome by the break's routine, the
 * load counts and the analytics events. Scripted parts are set up before the service starts, so
 * that it meets them from its first frame.
 */
#include "engine/ui/ui.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/label.h"
#include "services/ad_keys.h"
#include "services/hypercasual/ad_service.h"
#include "services/no_connection_window.h"
#include "services/service_test.h"

namespace {

using enum AdFormat;

// The unit ids are fixed by a template argument because the keys are registered as a type and not
// as an object.
template <bool kHasRewardedUnit>
struct Keys : AdKeys {
  std::string_view InterstitialAdUnitId() const override { return "interstitial-unit"; }
  std::string_view RewardedAdUnitId() const override { return kHasRewardedUnit ? "rewarded-unit" : ""; }
  std::string_view BannerAdUnitId() const override { return "banner-unit"; }
};

class AdsTest : public ServiceTest {
 protected:
  /// Until the first interstitial could have loaded.
  template <bool kHasRewardedUnit = false>
  void StartAds() {
    // The keys have to be registered before the start, when the service begins to use them.
    AdKeys::RegisterDerivative<Keys<kHasRewardedUnit>>();
    Start();
    RunSeconds(1.1f);
    // Drops the events of the start itself, such as the first open, so that a test sees only what
    // it caused.
    analytics.events.clear();
  }

  float SecondsUntilNextLoad(ScriptedAds& ads) {
    const double start = Time::RealNow();
    // `before` is copied when the wait begins, so only a new load ends it. The limit of 70 seconds
    // lies just above the longest retry delay, 64.
    EXPECT_TRUE(RunUntil([&, before = ads.loads[Interstitial]] { return ads.loads[Interstitial] > before; }, 70));
    return static_cast<float>(Time::RealNow() - start);
  }

  ScriptedAnalytics& analytics = ScriptAnalytics();
};

TEST_F(AdsTest, TheCardShowsWhenDueSilencesTheGameAndRestartsTheInterval) {
  StartAds();
  SoundManager& sound = *service->SoundManager();
  sound.SetMasterVolume(-6);
  sound.PlayBgm("BGM");
  EXPECT_TRUE(Scene::FindNamed("Banner"));
  // The interval of 3 seconds has not passed yet, so the routine ends at once without an ad.
  EXPECT_FALSE(TryShowInterstitial(3).IsRunning());

  // Both buttons of the card must end the break with the same result, so the second pass also
  // shows that a break can follow a break.
  for (const char* wayOut : {"Close", "PlayOn"}) {
    RunSeconds(3.1f);
    const float timer = service->InterstitialTimer();
    const RoutineHandle adBreak = TryShowInterstitial(3);
    RunSeconds(6);
    EXPECT_EQ(sound.MasterVolume(), -80);
    // The timer stands still during the six seconds of the ad, so watching it does not count
    // towards the next interval.
    EXPECT_EQ(service->InterstitialTimer(), timer);
    EXPECT_TRUE(Ui::ObjectAt({540, 1200})) << "the game must not hear taps";

    Tap(wayOut);
    EXPECT_FALSE(adBreak.IsRunning());
    EXPECT_TRUE(service->LastInterstitialShown());
    EXPECT_LT(service->InterstitialTimer(), 0.1f);
    RunSeconds(0.6f);
    // The volume returns to the -6 that was set before the ad, not to a default.
    EXPECT_EQ(sound.MasterVolume(), -6);
    EXPECT_TRUE(sound.BgmPlaying());
    EXPECT_FALSE(Ui::ObjectAt({540, 1200}));
  }
  EXPECT_THAT(analytics.events, IsEmpty());
}

TEST_F(AdsTest, AnAdThatHangsOffersTheEmergencyButton) {
  // The scripted network sends no notice by itself, so the ad never reports that it was closed.
  ScriptAds();
  StartAds();
  const RoutineHandle adBreak = TryShowInterstitial();
  const Button& button = *service->adService->emergencyNextButton;
  RunSeconds(4.8f);
  // At 4.8 seconds the tap must still do nothing. At 5.1 seconds the same tap ends the break,
  // which then counts as shown.
  Tap(button);
  EXPECT_TRUE(adBreak.IsRunning());

  RunSeconds(0.3f);
  Tap(button);
  EXPECT_FALSE(adBreak.IsRunning());
  EXPECT_TRUE(service->LastInterstitialShown());
  EXPECT_FALSE(button.Object().IsActive());
}

TEST_F(AdsTest, TheSoundComesBackWhenTheCallerStopsWaiting) {
  StartAds();
  const RoutineHandle adBreak = TryShowInterstitial();
  RunSeconds(1);
  // The routine is stopped from outside while the ad is up, so it never reaches its own end. The
  // volume has to be restored all the same.
  adBreak.Stop();
  RunSeconds(1);
  EXPECT_EQ(service->SoundManager()->MasterVolume(), 0);
}

TEST_F(AdsTest, AnAdThatIsMissingOrFailsIsReportedAndTheIntervalRunsOn) {
  ScriptedAds& ads = ScriptAds();
  ads.isReady = false;
  StartAds();
  EXPECT_FALSE(TryShowInterstitial().IsRunning());

  ads.isReady = true;
  RunSeconds(1.1f);
  const RoutineHandle adBreak = TryShowInterstitial();
  // The network accepted the ad but could not display it. The break must end without a notice that
  // the ad was hidden.
  ads.notices[Interstitial].displayFailed("no window");
  RunSeconds(1.1f);
  EXPECT_FALSE(adBreak.IsRunning());

  ads.throws = true;
  EXPECT_FALSE(TryShowInterstitial().IsRunning());
  EXPECT_THAT(TakeErrors(), Contains("ads are down"));

  // One event for the ad that was not ready, one for the failed display, and the last two for the
  // show that threw.
  EXPECT_THAT(analytics.EventNames(), ElementsAre("qv_interstitial_not_ready", "qv_error", "qv_exception", "qv_error"));
  EXPECT_EQ(analytics.events[1].Text("arg"), "AddService.InterstitialDisplayFailed");
  // Three stretches of 1.1 seconds make 3.3: none of the failed breaks has set the timer back.
  EXPECT_GT(service->InterstitialTimer(), 3);
}

TEST_F(AdsTest, AnAdServiceThatCannotStartDoesNotHoldAnalyticsUp) {
  ScriptAds().throws = true;
  // `StartAds` would clear the events of the start, which are the very ones checked here.
  Start();
  EXPECT_THAT(analytics.EventNames(), ElementsAre("qv_first_open", "qv_exception"));
  EXPECT_THAT(TakeErrors(), Contains("ads are down"));
}

TEST_F(AdsTest, LoadFailuresBackOffUntilASuccess) {
  ScriptedAds& ads = ScriptAds();
  ads.isReady = false;
  StartAds();
  // The delay doubles with each failure in a row up to 64 seconds. The second 64 shows that it
  // stops growing there.
  for (const float delay : {2, 4, 8, 16, 32, 64, 64}) {
    ads.notices[Interstitial].loadFailed();
    EXPECT_NEAR(SecondsUntilNextLoad(ads), delay, 0.05);
  }
  ads.isReady = true;
  RunSeconds(1.1f);
  // A load has succeeded in between, so this failure starts again at 2 seconds.
  ads.notices[Interstitial].loadFailed();
  // The retry after 2 seconds throws. That counts as the second failure in a row, so the next
  // request comes after 4.
  ads.throws = true;
  EXPECT_NEAR(SecondsUntilNextLoad(ads), 2, 0.05);
  ads.throws = false;
  EXPECT_NEAR(SecondsUntilNextLoad(ads), 4, 0.05) << "a request that throws has failed too";
  EXPECT_THAT(TakeErrors(), Contains("ads are down"));
}

TEST_F(AdsTest, OfflineNothingIsRequestedAndTheRetryStaysAtTwoSeconds) {
  ScriptedAds& ads = ScriptAds();
  host.isInternetReachable = false;
  StartAds();
  RunSeconds(20);
  EXPECT_EQ(ads.loads[Interstitial], 0);
  host.isInternetReachable = true;
  // Had the retries backed off while offline, they would have fallen at about 2, 6, 14 and 30
  // seconds, and the wait from here would be some nine seconds.
  EXPECT_LT(SecondsUntilNextLoad(ads), 2.05f);
}

TEST_F(AdsTest, RevenueCountsAboveZeroAndAClickOncePerImpression) {
  ScriptedAds& ads = ScriptAds();
  const ScriptedAttribution& attribution = ScriptAttribution();
  StartAds();
  const AdNotices& banner = ads.notices[Banner];
  for (int impression = 0; impression < 2; ++impression) {
    // A load begins a new impression, so the first click after it is reported and the second is
    // not: two events from four clicks. Revenue of zero is not reported at all.
    banner.loaded();
    banner.revenuePaid({.revenue = 0});
    banner.clicked();
    banner.clicked();
  }
  TryShowInterstitial();
  ads.notices[Interstitial].revenuePaid({.revenue = 0.02, .networkName = "net"});
  ads.notices[Interstitial].clicked();
  ads.notices[Interstitial].clicked();

  ASSERT_THAT(analytics.EventNames(), ElementsAre("qv_ad_click", "qv_ad_click", "qv_revenue", "qv_ad_click"));
  EXPECT_EQ(analytics.events[0].Text("placement"), "banner");
  EXPECT_EQ(analytics.events[2].Text("placement"), "interstitial");
  EXPECT_THAT(attribution.revenues, ElementsAre(FieldsAre(0.02, "net", _, _)));
  // The banner was loaded twice but shown only once.
  EXPECT_EQ(ads.shows[Banner], 1);

  service->HideBanner();
  RunFrames();
  EXPECT_TRUE(ads.isBannerHidden);
}

TEST_F(AdsTest, ARewardedAdLoadsOnRequestAndAgainOnlyIfItWasCutShort) {
  ScriptedAds& ads = ScriptAds();
  StartAds</*kHasRewardedUnit=*/true>();
  EXPECT_FALSE(service->RewardedReady());
  service->LoadRewarded();
  // The first ad is hidden without a reward, which makes the service load another unasked. The
  // second is watched to the end and not replaced, so with the requested load there are two in
  // all.
  for (const bool isWatchedOut : {false, true}) {
    RunSeconds(1.1f);
    const RoutineHandle ad = service->StartRoutine(service->CoShowRewarded());
    ASSERT_TRUE(service->AdPlaying());
    // The reward notice has to come before the hidden one, which ends the routine and settles
    // whether a reward was received.
    if (isWatchedOut) ads.notices[Rewarded].rewardReceived();
    ads.notices[Rewarded].hidden();
    RunFrames(5);
    EXPECT_FALSE(ad.IsRunning());
    EXPECT_EQ(service->LastRewardedReceived(), isWatchedOut);
  }
  EXPECT_EQ(ads.loads[Rewarded], 2);
}

TEST_F(AdsTest, WithoutARewardedUnitAskingForOneChangesNothing) {
  ScriptedAds& ads = ScriptAds();
  StartAds();
  service->LoadRewarded();
  EXPECT_FALSE(service->StartRoutine(service->CoShowRewarded()).IsRunning());
  ads.notices[Interstitial].hidden();
  // The notice that an interstitial was hidden still brings the next load at once, so the rewarded
  // calls have not disturbed the interstitials.
  EXPECT_LT(SecondsUntilNextLoad(ads), 0.1f);
  EXPECT_THAT(analytics.events, IsEmpty());
}

TEST_F(AdsTest, AReviewReplacesOneBreakPerInstallation) {
  // One second short of 1200: the 1.1 seconds in `StartAds` carry the play time past it.
  StoreRecord(R"({"totalPlayTime":1199})");
  ScriptedReview& review = ScriptReview();
  StartAds();
  const RoutineHandle adBreak = TryShowInterstitial();
  RunSeconds(1);
  review.request.Finish({.flow = "token"});
  RunSeconds(1);
  // The break waits for both steps of the review, first the request and then the launch, and no ad
  // plays meanwhile.
  EXPECT_TRUE(adBreak.IsRunning());
  EXPECT_FALSE(service->AdPlaying());

  review.launch.Finish({});
  RunFrames();
  EXPECT_FALSE(adBreak.IsRunning());
  EXPECT_THAT(review.launchedFlows, ElementsAre("token"));
  EXPECT_THAT(analytics.EventNames(), ElementsAre("qv_store_review"));

  // The stored record outlives the relaunch, so the review is not offered again and this break
  // plays an ad.
  Relaunch();
  AdKeys::RegisterDerivative<Keys<false>>();
  Start();
  RunSeconds(1.1f);
  TryShowInterstitial();
  EXPECT_TRUE(service->AdPlaying());
}

TEST_F(AdsTest, ARefusedReviewIsNotLaunchedAndStillCountsAsAsked) {
  StoreRecord(R"({"totalPlayTime":1200})");
  const ScriptedReview& review = ScriptReview();
  // The request is answered before the service starts, so the break meets the error immediately
  // and ends without waiting.
  review.request.Finish({.error = "StoreNotFound"});
  StartAds();
  EXPECT_FALSE(TryShowInterstitial().IsRunning());
  EXPECT_THAT(TakeErrors(), ElementsAre("RequestReviewFlow Error: StoreNotFound"));
  EXPECT_THAT(review.launchedFlows, IsEmpty());
  // The refusal is stored like a review that took place, so later breaks go to ads again.
  EXPECT_EQ(StoredRecord()["reviewRequested"], true);
}

TEST_F(AdsTest, TheConnectionWindowHoldsABreakUntilTheConnectionIsBack) {
  host.isInternetReachable = false;
  host.setup.locale.language = "ja";
  StartAds();
  service->InitNoConnectionWindow(3);
  const Handle<NoConnectionWindow> window = Scene::Find<NoConnectionWindow>();
  RunSeconds(2.5f);
  // After 2.5 of the 3 seconds the window is not due, so nothing holds the break. The interval of
  // 999 keeps ads out of it.
  EXPECT_FALSE(TryShowInterstitial(999).IsRunning());

  RunSeconds(2);
  // 4.5 seconds have passed, so from here the window holds the break even though no ad is due.
  const RoutineHandle adBreak = TryShowInterstitial(999);
  host.frameSeconds = 0.25f;  // Slow frames must not make the easing swing.
  RunSeconds(5);
  EXPECT_TRUE(adBreak.IsRunning());
  EXPECT_NEAR(window->frameTransform->LocalScale().x, 0.75f, 1e-3);
  EXPECT_THAT(window->text->Text(), StartsWith("データ"));

  host.isInternetReachable = true;
  RunSeconds(2);
  EXPECT_FALSE(adBreak.IsRunning());
  EXPECT_FALSE(Ui::ObjectAt({540, 1200}));
}

TEST(VersionNumberTest, ReadsUpToThreeNumbers) {
  EXPECT_THAT(NoConnectionWindow::ExtractVersionNumber("v1.20.3b4"), FieldsAre(1, 20, 3));
  EXPECT_THAT(NoConnectionWindow::ExtractVersionNumber("7"), FieldsAre(7, std::nullopt, std::nullopt));
  // A number too large for an int is left unset but keeps its place, so the 2 is still read as the
  // second number.
  EXPECT_THAT(NoConnectionWindow::ExtractVersionNumber("99999999999.2"), FieldsAre(std::nullopt, 2, std::nullopt));
}

}  // namespace
