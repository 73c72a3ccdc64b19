/*
 * Runs the bank on a prepared save and a wall clock that the tests move by hand. The fixture fills
 * the store before the launch, and the tests then either skip time in the running game or close it
 * and come back later. Results are read from the bank, its labels and the store, which must agree.
 * With the fixture's save a deposit is 5 every three minutes, so many expected amounts are
 * multiples of 5.
 */
#include <limits>

#include "interface/elements.h"
#include "interface/interface_test.h"
#include "interface/stored_values.h"
#include "support/allocations.h"

class BankTest : public InterfaceTest {
 protected:
  /// Each deposit is 2 from the subscribers and 3 of rent.
  BankTest() {
    // Subscribers pay by whole hundreds, so 250 give 2; the 99 used further down give nothing.
    Store::SetInt("ZumoClip_Subscribers", 250);
    Store::SetText("RealEstate_OwnedProperties", "[9]");
  }
  void Skip(std::chrono::milliseconds time) {
    host.wallClock += time;
    RunFrames();
  }
};

TEST_F(BankTest, DepositsEveryThreeMinutesAndCountsDown) {
  Launch();
  EXPECT_EQ(Bank().totalDepositNumText->Text(), "5");
  Skip(118s);
  // 180 - 118 leaves 62 seconds, less the frames that have run, and the text rounds down to 61.
  EXPECT_EQ(Bank().headerTimerText->Text(), "01:01");
  EXPECT_EQ(Bank().Transfer(), 0);
  Skip(62s);
  EXPECT_EQ(Store::GetText("SafeBank_Transfer"), "5");
  EXPECT_TRUE(IsShown(Ui().bankButtonBadge));
  RunFrames();
  EXPECT_EQ(Bank().timerNumText->Text(), "02:59");
}

TEST_F(BankTest, TheCountdownWaitsAtZeroWhileThereIsNothingToDeposit) {
  Store::DeleteAll();
  Store::SetInt("ZumoClip_Subscribers", 99);
  Launch();
  Skip(200s);
  // The 200 seconds are already past the cycle's 180. The countdown must stay at zero and not
  // begin a new cycle, as there is no deposit to start one.
  RunSeconds(2);
  EXPECT_EQ(Bank().Transfer(), 0);
  EXPECT_EQ(Bank().timerNumText->Text(), "00:00");
  EXPECT_FALSE(IsShown(Bank().realEstateIcon));
}

TEST_F(BankTest, DepositsWaitWithTheirRentAfterARelaunch) {
  Launch();
  ComeBackAfter(20min);
  // Twenty minutes hold six whole cycles. The two minutes left over count towards the seventh,
  // which is why just under a minute remains.
  EXPECT_EQ(Bank().Transfer(), 6 * 5);
  EXPECT_EQ(Bank().timerNumText->Text(), "00:58");
  EXPECT_TRUE(IsShown(Ui().bankButtonBadge));

  ComeBackAfter(48h);  // Two catch-ups of five, and the first frame's deposit.
  // 48 hours hold 960 cycles, but catching up is capped, so 11 deposits join the earlier 6 and
  // make 85.
  EXPECT_EQ(Bank().Transfer(), (6 + 11) * 5);
}

TEST_F(BankTest, CatchesUpOnReturningFromTheBackground) {
  Launch();
  host.status.isPaused = true;
  // A frame has to run while paused, or the game would never see the pause that it returns from.
  RunFrames();
  host.status.isPaused = false;
  Skip(10min);
  EXPECT_EQ(Bank().Transfer(), 3 * 5);
}

TEST_F(BankTest, AfterTheClockIsSetBackDepositsGoOnFromTheNewTime) {
  Launch();
  Skip(3min);
  Skip(-2h);
  // The clock now lies before the last deposit, so a full cycle starts from the new time. Nothing
  // is paid or taken back, and three minutes later the next deposit comes as usual.
  EXPECT_EQ(Bank().headerTimerText->Text(), "03:00");
  EXPECT_EQ(Bank().Transfer(), 5);
  Skip(3min);
  EXPECT_EQ(Bank().Transfer(), 10);

  // Set back while the game is closed, and moved to another zone.
  host.utcOffset = 11h;
  ComeBackAfter(-2h);
  EXPECT_EQ(Bank().Transfer(), 10);
  EXPECT_EQ(Bank().timerNumText->Text(), "02:59");
  ComeBackAfter(3min);
  EXPECT_EQ(Bank().Transfer(), 15);
}

TEST_F(BankTest, CollectingSavesAtOnceAndThenCountsUp) {
  Store::SetInt("SafeBank_Coin", 42);  // As an older save has it.
  Store::SetText("SafeBank_Transfer", "1234");
  Launch();
  Open(Ui().bankButton);
  Click(Bank().getButton);
  // The store has the full sum, 42 + 1234, at once, so closing the game during the count-up loses
  // nothing.
  EXPECT_EQ(Store::GetText("SafeBank_Coin"), "1276");
  EXPECT_EQ(Store::GetText("SafeBank_Transfer"), "0");
  // The label is still climbing. The bounds also rule out the final "1,276", which would be read
  // as 1 because parsing stops at the comma.
  EXPECT_THAT(std::stoi(Bank().coinNumText->Text()), testing::AllOf(testing::Gt(42), testing::Lt(999)));

  Skip(3min);
  EXPECT_EQ(Bank().Transfer(), 0) << "a deposit waits for the count-up";
  RunSeconds(1.2f);
  EXPECT_EQ(Bank().headerCoinNumText->Text(), "1,276");
  EXPECT_EQ(Bank().transferCoinNumText->Text(), "5");
  EXPECT_TRUE(IsShown(Ui().realEstateButtonBadge));
}

TEST_F(BankTest, AmountsStopAtTheTopOfTheirRange) {
  constexpr int64_t kTop = std::numeric_limits<int64_t>::max();
  StoreLong("SafeBank_Coin", 1);
  // One below the top, so even a single deposit of 5 would overflow; the sum must stop at the
  // maximum instead. Collecting it on top of the stored coin tests the same for the balance.
  StoreLong("SafeBank_Transfer", kTop - 1);
  Launch();
  ComeBackAfter(1h);
  EXPECT_EQ(Bank().Transfer(), kTop);
  Bank().OnGetButtonClicked();
  RunSeconds(1);
  EXPECT_EQ(Bank().Coin(), kTop);
}

TEST_F(BankTest, WithoutABankTheTransferIsEstimatedFromTheStore) {
  Launch();
  Bank().Object().DestroyNow();
  Skip(600s);
  // Ten minutes are three whole cycles, and the estimate counts the 2 from the subscribers without
  // the 3 of rent.
  EXPECT_EQ(Ui().GetTransferWithOfflineDeposits(), 3 * 2);
}

TEST_F(BankTest, DuplicateManagersSaveNothing) {
  Store::SetText("SafeBank_Coin", "77");
  Launch();
  const Handle<Component> bank = Scene::Create("Second").Add<SafeBankManager>();
  const Handle<Component> estate = Scene::Create("Second").Add<RealEstateManager>();
  RunFrames();
  // Both extra managers must have removed themselves by now, and their going must not overwrite
  // the store with their own values.
  EXPECT_FALSE(bank || estate);
  EXPECT_EQ(Store::GetText("SafeBank_Coin"), "77");
  EXPECT_EQ(Store::GetText("RealEstate_OwnedProperties"), "[9]");
}

TEST_F(BankTest, TheRunningCountdownAllocatesNothing) {
  Launch();
  RunSeconds(10);  // Past the service layer's tuning of the resolution.
  // Three seconds include several changes of the countdown text but no deposit, which would be due
  // only after 180.
  EXPECT_EQ(AllocationsDuring([this] { RunSeconds(3); }), 0);
}
