#include "engine/core/side_thread.h"

#include <atomic>
#include <latch>
#include <vector>

#include "support/engine_test.h"

TEST(SideThreadTest, WorkRunsBesideTheCallerOneStartAtATimeAndIsDoneOnceAwaited) {
  SideThread side;
  std::latch released(1);
  std::atomic<bool> isDone = false;
  side.Start([&] {
    released.wait();  // Only the caller can let it go on, so it runs on a thread of its own.
    isDone = true;
  });
  EXPECT_FALSE(isDone);
  released.count_down();
  side.Await();
  EXPECT_TRUE(isDone);

  std::vector<int> order;
  for (int piece = 0; piece < 3; ++piece) side.Start([&order, piece] { order.push_back(piece); });
  side.Await();
  side.Await();  // With nothing under way, it returns at once.
  EXPECT_EQ(order, (std::vector{0, 1, 2}));
}
