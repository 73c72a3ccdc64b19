/*
 * Prints launch times and peak memory for the process it runs in. Both figures take in whatever
 * the process did earlier, which is why each measurement wants a process of its own.
 */
#include "bench/footprint.h"

#include <sys/resource.h>

#include "bench/timed_game.h"
#include "content/game.h"
#include "flow/levels/level_manager.h"
#include "playtest/game_setup.h"

namespace {

// Linux reports `ru_maxrss` in kilobytes. It is a high-water mark that never falls, so the levels
// must be visited in ascending order.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void MeasureLaunch(int level, std::chrono::steady_clock::time_point processStart) {
  TimedHost host;
  Engine engine(host);
  SaveReachedLevel(level);
  LaunchGame();
  engine.RunFrame();
  // Read at once, because the next drawn frame overwrites the time.
  const double firstFrame = Milliseconds(host.LastPictureAt() - processStart);
  while (LevelManager::Instance->IsLoading()) engine.RunFrame();
  engine.RunFrame();
  fmt::print("launch: first frame after {:.0f} ms, the level after {:.0f} ms\n", firstFrame,
             Milliseconds(host.LastPictureAt() - processStart));
}

void MeasureMemory() {
  constexpr int kFramesPerPicture = 90;  // Drawing all of them would take hours.
  TimedHost host;
  host.setup.isRepeatable = true;  // Or the frames would outrun the loading.
  TimedGame game(host, 1);
  // Replaces the hook that TimedGame installed, so this run collects no frame costs.
  game.Hand().afterFrame = [&host] { host.drawsEveryFrame = Time::FrameCount() % kFramesPerPicture == 0; };
  for (const int level : {40, 400}) {
    while (game.View().Level() < level) game.PlayAttempt();
    fmt::print("memory: at most {:.1f} MB by level {}\n", PeakMegabytes(), level);
  }
}
