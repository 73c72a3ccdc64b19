/*
 * Launches the game at a chosen level and records frame costs through the driver's after-frame
 * hook. The constructor returns only once an attempt has begun, so scripts can act straight away.
 */
#include "bench/timed_game.h"

#include "content/game.h"
#include "playtest/game_setup.h"
#include "services/hypercasual/system_service.h"

namespace {

/// Where the adaptive resolution ends up on a machine that holds 60 frames a second.
void PinBestQuality() {
  Tavix::HyperCasual::SystemService& service = *Tavix::HyperCasual::SystemService::Instance;
  service.ApplyResolution({.dpi = Screen::Dpi()});
  service.resolutionSettings.resolutionUpdateTimeThreshold = INFINITY;
}

}  // namespace

TimedGame::TimedGame(TimedHost& runOn, int level, const std::function<void()>& prepare) : host(runOn), engine(host) {
  SaveReachedLevel(level);
  if (prepare) prepare();
  LaunchGame();
  PinBestQuality();

  driver.emplace(engine);
  // `isKept` is empty until KeepFramesWhile is called, so the frames of the launch are left out.
  // The cost is read first, to keep the condition's own work out of it.
  driver->afterFrame = [this] {
    const FrameCost cost = host.FrameSoFar();
    if (isKept && isKept()) frames.push_back(cost);
  };
  Require(driver->AwaitAttempt(), "an attempt to begin");
}

void TimedGame::PlayAttempt() { Require(player->Play(*driver), "the attempt to end"); }

void Require(bool happened, std::string_view what) {
  if (!happened) throw std::runtime_error(fmt::format("waited in vain for {}", what));
}
