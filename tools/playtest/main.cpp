// Plays the real game on the headless host through the pointer alone, and ends with a line of JSON.

#include <chrono>

#include "content/game.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/platform/headless_host.h"
#include "playtest/driver.h"
#include "playtest/game_setup.h"
#include "playtest/options.h"
#include "playtest/photographer.h"
#include "playtest/players.h"
#include "playtest/referee.h"

namespace {

constexpr int kHopelessFailures = 100;  // In a row. Ends a run that has no limit of time.

// Asked only between two plays, so a run can go past its limit by the length of one. A single
// stall ends it. With `--minutes 2` it goes on until the game's clock reads 120 s, however many
// failures come in a row.
bool IsFinished(const Options& options, const Referee& referee) {
  const Referee::Score& score = referee.CurrentScore();
  if (score.stalls > 0 || (options.levels && score.levelsCleared >= *options.levels)) return true;
  return options.minutes ? Time::Now() >= *options.minutes * 60 : referee.FailuresInARow() >= kHopelessFailures;
}

/// Returns the game time that it took.
double Run(const Options& options, Player& player, Referee& referee) {
  HeadlessHost host;
  host.setup.seed = options.seed;
  host.setup.logsToTerminal = false;
  Engine engine(host);

  // The table and the save have to be in place before `LaunchGame`, and both need the engine to be
  // running.
  if (options.table && !UseTable(*options.table)) {
    throw std::invalid_argument(fmt::format("there is no table \"{}\"", *options.table));
  }
  if (options.from > 1) SaveReachedLevel(options.from);
  LaunchGame();

  std::optional<Photographer> photographer;
  if (options.shots) photographer.emplace(engine, *options.shots);
  // The driver's view looks up its scene objects as it is made, so this must follow the launch.
  Driver driver(engine);
  // Runs within the player's own moves, so a result is seen even when it comes and goes in the
  // middle of one. The lambda holds references to locals, which must stay in this scope with the
  // driver.
  driver.afterFrame = [&] {
    referee.Watch(driver.View());
    if (photographer) photographer->Watch(driver.View());
  };

  while (!IsFinished(options, referee)) {
    // The referee may have reported the stall already, during the play that then gave up. The
    // second test keeps it from being counted twice.
    if (!player.Play(driver) && referee.CurrentScore().stalls == 0) referee.ReportStall(driver.View());
  }
  driver.RunSeconds(0.5f);  // For a picture of the last result.
  return Time::Now();
}

}  // namespace

// A wrong option, player or table exits with 2 and the usage line, and another exception with 1.
// `std::invalid_argument` is itself a `std::exception`, so its handler has to come first.
int main(int argc, char** argv) try {
  const Options options = Options::Parse({argv + 1, argv + argc});
  const std::unique_ptr<Player> player = Player::Named(options.player, options.seed);
  if (!player) throw std::invalid_argument(fmt::format("there is no player \"{}\"", options.player));

  Referee referee;
  const auto start = std::chrono::steady_clock::now();
  const double gameSeconds = Run(options, *player, referee);
  const std::chrono::duration<double> wallTime = std::chrono::steady_clock::now() - start;

  const Referee::Score& score = referee.CurrentScore();
  fmt::print(R"({{"levels_cleared": {}, "attempts": {}, "perfect": {}, "failures": {}, "stalls": {}, "errors": {}, )"
             R"("game_seconds": {:.2f}, "wall_seconds": {:.2f}}})"
             "\n",
             score.levelsCleared, score.Attempts(), score.perfect, score.failures, score.stalls, score.errors,
             gameSeconds, wallTime.count());
  // Failed attempts are a normal result and leave the exit code at 0.
  return score.stalls > 0 || score.errors > 0 ? 1 : 0;
} catch (const std::invalid_argument& mistake) {
  fmt::print(stderr, "playtest: {}\n{}\n", mistake.what(), Options::kUsage);
  return 2;
} catch (const std::exception& error) {
  fmt::print(stderr, "playtest: {}\n", error.what());
  return 1;
}
