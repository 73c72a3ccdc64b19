// The shipped tables, played as a newcomer would.

#include "support/play_test.h"

namespace {

using testing::Contains;

// Plays single attempts on shipped tables through throw, dive and result, and checks the level or
// phase that follows.
TEST_F(PlayTest, AClearedLevelStaysClearedAfterARelaunch) {
  Launch();
  ThrowStone();
  DiveAt(Goal());
  EXPECT_EQ(RunUntilResult(), Phase::Cleared);
  EXPECT_TRUE(View().IsClearPerfect());
  RunUntilNextAttempt();

  // Quits the first game, so the level can only come from the save.
  Launch();
  EXPECT_EQ(Level(), 2);
}

TEST_F(PlayTest, MissingTheGoalRetriesTheSameLevel) {
  Launch();
  ThrowStone();
  // Six units to the side is far enough to miss.
  DiveAt(Goal() + Vec3{6, 0, 0});
  RunUntilNextAttempt();
  EXPECT_EQ(Level(), 1);
  EXPECT_THAT(SoundsPlayed(), Contains("complete3"));
}

TEST_F(PlayTest, TheFlickGameCanBeCleared) {
  LaunchWith([] { ASSERT_TRUE(UseTable("17NS")); });
  ThrowStone();
  DiveAt(Goal());
  driver->SteerToward(Goal());
  EXPECT_EQ(RunUntilResult(), Phase::Cleared);
}

}  // namespace
