/*
 * Checks the tools that play and judge the game: that the referee's counts match attempts whose
 * outcome is known, and that a seeded player repeats its run.
 */
#include "engine/platform/store.h"
#include "playtest/players.h"
#include "playtest/referee.h"
#include "support/play_test.h"

namespace {

using PlaytestTest = PlayTest;

TEST_F(PlaytestTest, TheRefereeCountsResultsErrorsAndStalls) {
  Launch({{kAimed, kAutoFlip}});
  Referee referee;
  driver->afterFrame = [&] { referee.Watch(View()); };
  const Referee::Score& score = referee.CurrentScore();

  // Dead on is a perfect clear, 1.7 to the side still clears, and 6 fails: two clears, one of them
  // perfect, and one failure.
  for (const float miss : {0.0f, 1.7f, 6.0f}) {
    ThrowStone();
    DiveAt(Goal() + kRight * miss);
    RunUntilNextAttempt();
  }
  EXPECT_EQ(std::tuple(score.levelsCleared, score.perfect, score.failures), std::tuple(2, 1, 1));

  ThrowStone();
  driver->RunSeconds(Referee::kStallSeconds + 1);
  EXPECT_EQ(score.stalls, 0) << "a game that waits for the player has not stalled";
  // With its input disabled, the game no longer waits for the player, so the same idle time now
  // counts as a stall.
  View().Diver()->DisableFlickInput();
  driver->RunSeconds(Referee::kStallSeconds + 1);
  EXPECT_EQ(score.stalls, 1);

  Log::Error("on purpose");
  EXPECT_EQ(score.errors, 1);
  TakeErrors();
}

TEST_F(PlaytestTest, ASeedRepeatsARunExactly) {
  const auto soundsOfRun = [this] {
    // Both runs must start from an empty store, or the second would continue from the first one's
    // progress.
    LaunchWith([] { Store::DeleteAll(); });
    SoundsPlayed().clear();
    const std::unique_ptr<Player> monkey = Player::Named("monkey", 7);
    while (Time::Now() < 180) monkey->Play(*driver);
    return SoundsPlayed();
  };
  const std::vector<std::string> first = soundsOfRun();
  EXPECT_THAT(first, testing::Contains("jump"));
  EXPECT_EQ(soundsOfRun(), first);
}

}  // namespace
