// The save outlives the worst that can happen around the game.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <numeric>
#include <thread>

#include "interface/real_estate_table.h"
#include "interface/stored_values.h"
#include "play/faults/faults_test.h"
#include "support/files.h"
#include "support/mutator.h"

namespace {

// Kills a running game after a chosen number of frames and checks that its save still adds up. The
// test process forks: the child repeats one activity and, after each frame, notes what its player
// has seen in memory shared with the parent, which waits for the frame count and then sends
// SIGKILL. A fresh launch reads what was saved, and the audit compares it with those notes. That
// launch must come before the audit, which asks the running game for its figures.
class CrashTest : public FaultsTest {
 protected:
  enum class Activity { Playing, Uploading, Buying };

  /// What the player of the doomed process has seen so far. Both processes share it.
  struct Witness {
    std::atomic<int> frames = 0;
    std::atomic<int> level = kLevel;
    std::atomic<int> movieCoinsEarned = kMovieCoins;
    std::atomic<int> properties = 0;
  };

  ~CrashTest() override { munmap(&seen, sizeof(Witness)); }

  // The audit expects uploads to leave this sum alone: a coin that is spent must turn up as a
  // video.
  static int MovieCoinsEarned() { return LoadCount(ZumoClipManager::KEY_COIN) + LoadCount(ZumoClipManager::KEY_VIDEO); }

  static std::vector<int64_t> PricesPaid() {
    std::vector<int64_t> prices;
    for (const PropertyData& property : RealEstateManager::Instance->GetRealEstateTable()->properties) {
      if (RealEstateManager::Instance->IsOwned(property.id)) prices.push_back(property.price);
    }
    return prices;
  }

  /// The wall clock never gets as far as a deposit, so the bank's coins can only change hands.
  void KillDuring(Activity activity, int frames) {
    engine.reset();
    seen.frames = 0;
    const pid_t child = fork();
    if (child == 0) PlayUntilKilled(activity);
    while (seen.frames < frames) {
      // Zero means that the child still runs. Any other answer ends this function before the kill,
      // which could otherwise go to a process that is already reaped.
      ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the game died by itself";
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }

  void Audit(Activity activity) {
    // The kill can fall between saving a clear and noting it: with 12 noted, the save may rightly
    // say 13, but never 11.
    EXPECT_THAT(Level() - seen.level, testing::AnyOf(0, 1));
    if (activity == Activity::Playing) {
      EXPECT_GE(MovieCoinsEarned(), seen.movieCoinsEarned);
    } else {
      EXPECT_EQ(MovieCoinsEarned(), seen.movieCoinsEarned);
    }
    const std::vector<int64_t> prices = PricesPaid();
    EXPECT_GE(std::ssize(prices), seen.properties);
    const SafeBankManager& bank = *SafeBankManager::Instance;
    // Buying and collecting only move money, so the total stays at 50,000. After collecting
    // everything and paying 5,000, for example, 45,000 in the bank plus 5,000 in prices still
    // makes 50,000.
    EXPECT_EQ(std::reduce(prices.begin(), prices.end(), bank.Coin() + bank.Transfer()), kCoins + kCoinsToCollect);
    Look();
  }

  // Ordinary memory would be copied by the fork, and the parent would never see the child's notes.
  Witness& seen =
      *new (mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Witness;

 private:
  void Look() {
    seen.level = Level();
    seen.movieCoinsEarned = MovieCoinsEarned();
    seen.properties = static_cast<int>(PricesPaid().size());
  }

  // NOLINTNEXTLINE(bugprone-exception-escape): the forked process must end here, and never go on with the tests.
  [[noreturn]] void PlayUntilKilled(Activity activity) noexcept {
    const Device::TimePoint start = host.wallClock;
    Launch();
    driver->afterFrame = [&] {
      Look();
      // Counted only after looking, so that a parent that sees the count also finds notes at least
      // that recent.
      ++seen.frames;
      if (host.wallClock > start + std::chrono::minutes(1)) raise(SIGKILL);
    };
    for (;;) {
      if (activity == Activity::Playing) TryALevel();
      if (activity == Activity::Uploading) TryAnUpload();
      if (activity == Activity::Buying) TryPurchases(), TryToCollect();
      driver->RunFrame();
    }
  }
};

TEST_F(CrashTest, AKilledGameKeepsItsLevelAndItsBooksInBalance) {
  SaveWealthyPlayer();
  Mutator dice(0);
  for (int round = 0; round < 2; ++round) {
    for (const auto& [activity, frames] :
         {std::pair{Activity::Playing, 1500}, {Activity::Uploading, 150}, {Activity::Buying, 400}}) {
      ASSERT_NO_FATAL_FAILURE(KillDuring(activity, 1 + static_cast<int>(dice.Below(frames))));
      Launch();
      Audit(activity);
    }
  }
  EXPECT_GT(LoadCount(ZumoClipManager::KEY_VIDEO) + Level() - kLevel + seen.properties, 0) << "nothing was played";
}

TEST_F(CrashTest, OnAFullDiskTheGamePlaysOnAndKeepsTheLastGoodSave) {
  LaunchWith(SaveWealthyPlayer);
  {
    const FullDisk fullDisk;
    TryEverything();
    EXPECT_EQ(Level(), kLevel + 1);
    EXPECT_THAT(PricesPaid(), testing::Not(testing::IsEmpty()));
    // Quits while the disk is still full, so that a save made on the way out cannot succeed
    // either.
    engine.reset();
  }
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Saving failed")));

  Launch();
  EXPECT_EQ(Level(), kLevel);
  Audit(Activity::Buying);
}

}  // namespace
