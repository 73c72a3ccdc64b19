/*
 * Plays thousands of random moves and keeps independent books beside the game: movie coins earned,
 * bank coins deposited or spent, and how far the clock has gone forward. An audit derives the same
 * figures from the store after presses, releases and frames, and fails at the first that does not
 * balance. The books hold only if coins are earned and the clock is jumped through the helpers
 * here, since these update the game and the books together.
 */
#include "engine/core/random.h"
#include "engine/platform/input.h"
#include "interface/interface_test.h"
#include "interface/real_estate_table.h"
#include "interface/stored_values.h"

/// Presses at random, moves the clock and relaunches, and audits the store after every frame.
class BooksTest : public InterfaceTest {
 protected:
  // The draw runs from 0 to 99, so of a hundred moves about 55 tap, 5 scroll, 10 earn, 16 wait, 11
  // jump the clock and 3 relaunch.
  void PlayOneMove() {
    const int move = dice.Range(0, 100);
    if (move < 55) return TapAt(PlaceOfSomeButton());
    if (move < 60) return Input::Current().OnWheel(dice.Range(-4.0f, 4.0f));
    if (move < 70) return Earn(dice.Range(1, 5));
    if (move < 86) return Wait(dice.Range(1, 60));
    if (move < 97) {
      const int64_t before = deposits;
      const std::chrono::seconds jump = SomeJump();
      MoveClock(jump);
      // The frame lets the game react to the jump and audits it, so that the count compared next
      // is up to date.
      Wait(1);
      if (jump < 0s) {
        ASSERT_EQ(deposits, before) << "a jump back pays nothing";
      }
      return;
    }
    host.utcOffset = std::chrono::hours(dice.Range(-12, 13));
    Relaunch();
    // The clock moves between closing and launching, so the game meets the jump as time spent
    // away, along with a changed time zone.
    MoveClock(SomeJump());
    Launch();
    Audit();
  }

  /// Every coin that was earned is held or was spent.
  void Audit() {
    ASSERT_EQ(Store::GetInt("ZumoClip_MovieClipCoin") + Store::GetInt("ZumoClip_VideoCount"), movieCoinsEarned);

    const int nowSubscribed = Store::GetInt("ZumoClip_Subscribers");
    // Compares with the last audit and stores the new number in one step; the deposit below is
    // worked out from that new number.
    ASSERT_GE(nowSubscribed, std::exchange(subscribers, nowSubscribed));

    int64_t spent = 0, deposit = subscribers / 100;
    for (const PropertyData& property : Estate().GetRealEstateTable()->properties) {
      if (!Estate().IsOwned(property.id)) continue;
      spent += property.price;
      deposit += property.rentPerCycle;
    }
    const int64_t held = LoadLongWithMigration("SafeBank_Coin") + LoadLongWithMigration("SafeBank_Transfer");
    // Whatever exceeds the books is taken as whole deposits. With a deposit of 5, an excess of 10
    // counts as two; an excess of 7 counts as one, and the 2 left over fail the check below. A
    // shortfall counts as none and fails there too. A deposit of zero must not be divided by.
    const int64_t newDeposits = deposit > 0 ? std::max<int64_t>(held + spent - coinsEarned, 0) / deposit : 0;
    coinsEarned += newDeposits * deposit;
    deposits += newDeposits;
    ASSERT_EQ(held + spent, coinsEarned) << "coins come in whole deposits, and never vanish";

    CountClockTravel();
    // The division rounds down, so eight minutes of travel allow two deposits.
    ASSERT_LE(deposits, travelled / 3min) << "each deposit stands for three minutes that the clock went forward";
  }

  int movieCoinsEarned = 0;
  int64_t deposits = 0;

 private:
  Vec2 PlaceOfSomeButton() {
    const std::vector<Handle<Button>> buttons = Scene::FindAll<Button>();
    return UiRect::ScreenRectOf(buttons[dice.Range(0, static_cast<int>(buttons.size()))]->Object()).Center();
  }
  std::chrono::seconds SomeJump() { return std::chrono::seconds(dice.Range(-900, 1200)); }

  /// After a jump back, time goes on from there, so only the clock's moves forward add up.
  void CountClockTravel() {
    travelled += std::max(host.wallClock - lastSeen, Device::TimePoint::duration{});
    lastSeen = host.wallClock;
  }
  // Books the time up to now, then the jump by itself, and moves the last seen time past it.
  // Otherwise the next audit would count a jump forward twice.
  void MoveClock(std::chrono::seconds jump) {
    CountClockTravel();
    host.wallClock += jump;
    lastSeen = host.wallClock;
    travelled += std::max(jump, std::chrono::seconds{});
  }

  // Audits while the button is still held as well, so a change made on the press is not hidden by
  // one made on the release.
  void TapAt(Vec2 point) {
    Press(point);
    Audit();
    Release();
    Audit();
  }
  void Earn(int movieCoins) {
    ZumoClipManager::PayMovieCoins(movieCoins);
    movieCoinsEarned += movieCoins;
  }
  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) {
      RunFrames();
      Audit();
    }
  }

  // The fixed seed repeats the same choices, so the move number in a failure leads back to the
  // same situation.
  RandomStream dice{7};
  Device::TimePoint lastSeen = host.wallClock;
  Device::TimePoint::duration travelled{};
  int subscribers = 0;
  int64_t coinsEarned = 0;
};

TEST_F(BooksTest, BalanceOverLongRandomPlayWithRelaunchesAndClockJumps) {
  // The audit reads prices and rents through the manager, so it works with the table the game uses
  // once the fixture's is taken away.
  table->realEstateTable = nullptr;
  Launch();
  // A fatal assertion inside a move ends just the function it is in; this wrapper is what stops
  // the loop at the first failure.
  for (int move = 0; move < 5000; ++move) ASSERT_NO_FATAL_FAILURE(PlayOneMove()) << "move " << move;

  // The play must have reached every part of the economy.
  EXPECT_GT(Store::GetInt("ZumoClip_VideoCount"), movieCoinsEarned / 2);
  EXPECT_GT(deposits, 200);
  // More than five commas in the stored list means at least seven properties were bought.
  EXPECT_GT(std::ranges::count(Store::GetText("RealEstate_OwnedProperties"), ','), 5);
}
