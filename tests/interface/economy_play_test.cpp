/*
 * Plays the economy from end to end in the real game: cleared levels pay coins, coins become
 * videos, and bank deposits buy property whose rent goes on while the game is closed. The fixture
 * launches with low unlock levels, so a few dives release the buttons. Waiting is done by moving
 * the wall clock, and taps go to the place where a button is drawn.
 */
#include "engine/ui/widgets/button.h"
#include "interface/elements.h"
#include "interface/real_estate_manager.h"
#include "interface/real_estate_table.h"
#include "interface/real_estate_tile.h"
#include "interface/safe_bank_manager.h"
#include "interface/ui_manager.h"
#include "interface/zumo_clip_manager.h"
#include "support/play_test.h"

using namespace std::chrono_literals;

/// The screens over the real stage.
class EconomyPlayTest : public PlayTest {
 protected:
  void LaunchEconomy() {
    Launch({.switchedOn = {kAimed, "enableZumoClipMode", "enableZumoClipModePhasedRelease", "enableRealEstate",
                           "enableSafeBankCountdown", "skipAdsOnWin"},
            .waterHeight = -20,
            .values = R"("zumoClipButtonUnlockLevel": 2, "safeBankButtonUnlockLevel": 3,
                         "realEstateButtonUnlockLevel": 3, "jumpDirectionArrowMaxLevel": 2)"});
  }
  void PlayLevel() {
    ThrowStone();
    DiveAt(Goal());
    RunUntilNextAttempt();
  }
  void Click(Handle<Button> button) {
    // A tap goes to a point of the screen, so a button that is out of view would pass it on to
    // something else.
    ASSERT_TRUE(IsOnScreen(button));
    Tap(UiRect::ScreenRectOf(button->Object()).Center());
    RunSeconds(0.7f);
  }
  static UIManager& Screens() { return *UIManager::Instance; }
  static SafeBankManager& Bank() { return *SafeBankManager::Instance; }
};

TEST_F(EconomyPlayTest, DivesBecomeVideosDepositsAndRentThatWaitsAfterARelaunch) {
  LaunchEconomy();
  EXPECT_FALSE(IsShown(Screens().zumoClipButton));
  EXPECT_TRUE(IsOnScreen(Bank().headerTimerText));
  for (int level = 0; level < 8; ++level) PlayLevel();
  EXPECT_EQ(Screens().headerMovieCoinNumText->Text(), "8");

  const Handle<SceneObject> stone = StoneInHand();
  Click(Screens().zumoClipButton);
  Click(ZumoClipManager::Instance->uploadButton);
  // Pressing and swiping is also how a stone is thrown, so this swipe must stay with the open
  // screen.
  Swipe(kMidScreen, kMidScreen + Vec2{0, 300});
  RunSeconds(26);
  const int subscribers = ZumoClipManager::Instance->Subscribers();
  // The 26 seconds outlast a video's 24 gaining hours, so 8 videos end near 8 * 33 = 264.
  EXPECT_THAT(subscribers, testing::AllOf(testing::Ge(200), testing::Lt(300)));
  Click(Screens().zumoClipBackButton);
  EXPECT_TRUE(stone && stone == StoneInHand()) << "nothing done on a screen throws the stone";

  host.wallClock += 3min;
  // One coin short of the first property: the badge further down can appear only once the deposit
  // has been collected.
  Bank().DebugSetCoin(RealEstateManager::Instance->GetRealEstateTable()->GetProperty(0)->price - 1);
  Click(Screens().bankButton);
  Click(Bank().getButton);
  Click(Screens().safeBankBackButton);
  EXPECT_TRUE(IsOnScreen(Screens().realEstateButtonBadge));
  Click(Screens().realEstateButton);
  Click(Scene::Find<RealEstateTile>()->purchaseButton);
  const int64_t rent = RealEstateManager::Instance->TotalRentPerCycle();
  EXPECT_GT(rent, 0);

  host.wallClock += 9min;
  LaunchEconomy();
  // Nine minutes hold three payments of three minutes, each of 2 coins plus the rent of the
  // property bought before the relaunch.
  EXPECT_EQ(Bank().Transfer(), 3 * (2 + rent));
  EXPECT_TRUE(IsOnScreen(Screens().bankButtonBadge));
}

TEST_F(EconomyPlayTest, TheDirectionArrowIsOfferedUpToItsLastLevel) {
  LaunchEconomy();
  for (const bool isOffered : {true, true, false}) {
    ThrowStone();
    Screens().ShowJumpDirectionArrow();
    EXPECT_EQ(Screens().IsJumpDirectionArrowVisible(), isOffered) << "level " << Game().CurrentLevel();
    Screens().HideJumpDirectionArrow();
    ClearLevel();
  }
}
