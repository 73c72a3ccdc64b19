#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "bench/timed_host.h"
#include "engine/engine.h"
#include "playtest/driver.h"
#include "playtest/players.h"

/// One launch of the shipped game, played by a script, which keeps the cost of the frames that it is asked to.
class TimedGame {
 public:
  /// `prepare` runs just before the scene is loaded.
  TimedGame(TimedHost& runOn, int level, const std::function<void()>& prepare = {});
  TimedGame(const TimedGame&) = delete;
  TimedGame& operator=(const TimedGame&) = delete;

  Driver& Hand() { return *driver; }
  const GameView& View() const { return driver->View(); }
  void PlayAttempt();  ///< As a good player would, up to the result.

  /// From now on, keeps each frame that ends with `condition` true.
  void KeepFramesWhile(std::function<bool()> condition) { isKept = std::move(condition); }
  const std::vector<FrameCost>& Frames() const { return frames; }

 private:
  TimedHost& host;
  Engine engine;
  std::optional<Driver> driver;
  std::unique_ptr<Player> player = Player::Named("aim", 1);
  std::function<bool()> isKept;
  std::vector<FrameCost> frames;
};

/// A script whose game did not go along would time something else, so it throws.
void Require(bool happened, std::string_view what);
