/*
 * Checks the channel screen, where movie coins become videos and videos bring subscribers, mostly
 * through taps and the values left in the store. A test sets the store and the wall clock first,
 * then launches, pays coins and opens the screen, because a launch picks up what was stored before
 * it. The expected numbers work out at one game hour for each second of the clock, so a video has
 * finished gaining after 24 seconds.
 */
#include <limits>
#include <set>

#include "interface/elements.h"
#include "interface/interface_test.h"
#include "interface/stored_values.h"

using testing::Contains;
using testing::ElementsAre;

class ChannelTest : public InterfaceTest {
 protected:
  void OpenWithCoins(int coins) {
    Launch();
    ZumoClipManager::PayMovieCoins(coins);
    Open(Ui().zumoClipButton);
  }
  void Upload() {
    Click(Channel().uploadButton);
    ASSERT_TRUE(RunUntil([] { return !Channel().IsUploading(); }));
  }
  /// Videos that were uploaded just now.
  void StoreVideos(int count) {
    Store::SetInt("ZumoClip_VideoCount", count);
    StoreTime("ZumoClip_LastUploadTime", host.wallClock);
    StoreTime("ZumoClip_LastUpdateTime", host.wallClock);
  }
  static int Coins() { return Store::GetInt("ZumoClip_MovieClipCoin"); }
  static int Videos() { return Store::GetInt("ZumoClip_VideoCount"); }
};

TEST_F(ChannelTest, GainIsFastForAnHourThenSlowUntilTheDayIsOver) {
  StoreVideos(1);
  Launch();
  // One video gains 10 in its first hour, then 1 an hour up to hour 24. From 0.5 to 3 that is 5 +
  // 2 = 7, and over the whole day 10 + 23 = 33. Reversed and negative spans give nothing.
  const struct {
    double from, to;
    int gain;
  } cases[] = {{0, 0.5, 5}, {0, 1, 10}, {0.5, 3, 7}, {0, 24, 33}, {20, 30, 4}, {24, 90, 0}, {3, 2, 0}, {-9, -1, 0}};
  for (const auto& [from, to, gain] : cases) EXPECT_EQ(Channel().CalculateSubscribersGain(from, to), gain) << from;
}

TEST_F(ChannelTest, AnUploadTurnsCoinsIntoVideosOneByOne) {
  OpenWithCoins(3);
  std::vector<std::string> header{Ui().headerMovieCoinNumText->Text()};
  const double start = Time::Now();
  Click(Channel().uploadButton);
  EXPECT_FALSE(Channel().uploadButton->interactable);
  ASSERT_TRUE(RunUntil([&] {
    if (header.back() != Ui().headerMovieCoinNumText->Text()) header.push_back(Ui().headerMovieCoinNumText->Text());
    return !Channel().IsUploading();
  }));

  EXPECT_THAT(header, ElementsAre("3", "2", "1", "0"));
  EXPECT_NEAR(Time::Since(start), 1, 0.15);
  EXPECT_EQ(Videos(), 3);
  EXPECT_TRUE(IsShown(Channel().thumbnailSlots[2]));
  EXPECT_TRUE(Channel().uploadButton->interactable);
  EXPECT_THAT(SoundsPlayed(), Contains("movie_upload").Times(3));
}

TEST_F(ChannelTest, TheFirstUploadIsPaidOnce) {
  OpenWithCoins(1);
  // Time spent here before there is a video must not be credited to the first one: 20 hours would
  // be worth 10 + 19 = 29 at once.
  RunSeconds(20);
  Upload();
  EXPECT_LE(Channel().Subscribers(), 4);  // What the video gains while its thumbnail pops.
  const int atTheEnd = Channel().Subscribers();
  RunSeconds(40);
  EXPECT_THAT(Channel().Subscribers() - atTheEnd, testing::AllOf(testing::Ge(27), testing::Le(33)));
}

TEST_F(ChannelTest, BackDuringAnUploadFinishesItAndClosesAMomentLater) {
  OpenWithCoins(4);
  Click(Channel().uploadButton);
  ASSERT_TRUE(RunUntil([] { return Videos() == 1; }));
  Click(Ui().zumoClipBackButton);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Videos(), 4);
  EXPECT_EQ(Channel().videoNumText->Text(), "4");
  EXPECT_TRUE(IsShown(Channel().thumbnailSlots[2]));
  // The newest thumbnail may be in the middle of its pop when Back is tapped, so its scale has to
  // be brought to the final 1.
  EXPECT_EQ(Channel().thumbnailSlots[0]->Object().LocalScale(), Vec3(1));
  EXPECT_TRUE(Ui().IsShowingZumoClipUI());
  RunSeconds(0.4f);
  EXPECT_FALSE(Ui().IsShowingZumoClipUI());
  EXPECT_THAT(SoundsPlayed(), Contains("back").Times(1));
}

TEST_F(ChannelTest, CoinsBeyondTheVideoCapAreKept) {
  OpenWithCoins(5);
  Channel().maxVideos = 2;
  Upload();
  EXPECT_EQ(Videos(), 2);
  // A cap below the number of videos leaves no room, and finishing the upload must then not touch
  // the coins: 5 - 2 = 3 remain.
  Channel().maxVideos = 1;
  Channel().CompleteUploadImmediately();
  EXPECT_EQ(Coins(), 3);
}

TEST_F(ChannelTest, AThumbnailNeverRepeatsOneOfTheFourBeforeIt) {
  OpenWithCoins(0);
  Channel().thumbnailSprites.resize(5);
  std::vector<SpriteRef> shown;
  for (int i = 0; i < 12; ++i) {
    ZumoClipManager::PayMovieCoins(1);
    Upload();
    shown.push_back(Channel().thumbnailSlots[0]->sprite);
    if (i >= 4) {
      // With five sprites, five different ones in a row is the strictest case: only one choice is
      // left for the next thumbnail.
      EXPECT_EQ(std::set(shown.end() - 5, shown.end()).size(), 5U);
    }
  }
  // Slot 0 holds the newest video, so after uploads 0 to 11 slot 2 holds number 9.
  EXPECT_EQ(Channel().thumbnailSlots[2]->sprite, shown[9]);
}

TEST_F(ChannelTest, TimeAwayIsCountedOnceWhateverTheClockDoes) {
  StoreVideos(10);
  ComeBackAfter(11s);
  EXPECT_EQ(Channel().Subscribers(), 200);
  ComeBackAfter(-10s);
  EXPECT_EQ(Channel().Subscribers(), 200);
  ComeBackAfter(1h);
  // Ten videos stop at 10 * 33 = 330, however long the absence.
  EXPECT_EQ(Channel().Subscribers(), 330);
  ComeBackAfter(1h);
  EXPECT_EQ(Store::GetInt("ZumoClip_Subscribers"), 330);
}

TEST_F(ChannelTest, AfterTheClockIsSetBackGrowthGoesOnFromTheHourItHadReached) {
  StoreVideos(10);  // 100 subscribers a game hour for the first hour, then 10.
  ComeBackAfter(11s);
  EXPECT_EQ(Channel().Subscribers(), 200);
  ComeBackAfter(-2h);
  EXPECT_EQ(Channel().Subscribers(), 200);
  ComeBackAfter(3s);  // Half a second of each launch counts too.
  // 3.5 hours at the slow rate add 35. Had the first hour begun again, they would have added 100 +
  // 25.
  EXPECT_EQ(Channel().Subscribers(), 235);

  Open(Ui().zumoClipButton);
  const int opened = Channel().Subscribers();
  host.wallClock -= 1h;
  RunSeconds(2);
  EXPECT_THAT(Channel().Subscribers() - opened, testing::AllOf(testing::Ge(19), testing::Le(21)));
}

TEST_F(ChannelTest, CountsStopAtTheTopOfTheirRange) {
  constexpr int kTop = std::numeric_limits<int>::max();
  StoreVideos(kTop);
  Store::SetInt("ZumoClip_Subscribers", 5);
  // An hour of absence, with this many videos, would push the subscribers far past the range of an
  // int.
  host.wallClock += 1h;
  OpenWithCoins(kTop);
  ZumoClipManager::PayMovieCoins(7);
  Upload();
  Click(Ui().zumoClipBackButton);
  ZumoClipManager::PayMovieCoins(7);
  EXPECT_EQ(Channel().Subscribers(), kTop);
  EXPECT_EQ(Coins(), kTop);
  EXPECT_EQ(Videos(), kTop);
}
