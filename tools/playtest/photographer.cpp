/*
 * Takes a picture once a phase has lasted 0.4 s of real time, and repeats it every 1.2 s during a
 * flight. Each change of phase sets the timer anew, which also ends the endless wait after a
 * single shot.
 */
#include "playtest/photographer.h"

#include <utility>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/engine.h"

namespace {
constexpr double kSettlingSeconds = 0.4;
constexpr double kRepeatSeconds = 1.2;  // While something flies.
constexpr double kNever = std::numeric_limits<double>::infinity();

bool IsFlight(Phase phase) {
  return phase == Phase::StoneInFlight || phase == Phase::Diving || phase == Phase::Ragdoll;
}
}  // namespace

Photographer::Photographer(Engine& running, std::filesystem::path folder)
    : engine(running), shotFolder(std::move(folder)) {
  std::filesystem::create_directories(shotFolder);
}

void Photographer::Watch(const GameView& game) {
  // The exchange must stay on the left: it stores this frame's value even when the rest of the
  // condition is skipped.
  if (std::exchange(wasAttemptOver, game.IsAttemptOver()) && !game.IsAttemptOver()) {
    ++attempt;
    shot = 0;
  }
  if (phase != game.CurrentPhase()) nextShotTime = Time::RealNow() + kSettlingSeconds;
  phase = game.CurrentPhase();
  if (phase == Phase::Waiting || Time::RealNow() < nextShotTime) return;

  nextShotTime = IsFlight(phase) ? Time::RealNow() + kRepeatSeconds : kNever;
  const std::string name = fmt::format("{:03}-level{}-{:02}-{}.png", attempt, game.Level(), ++shot, NameOf(phase));
  engine.Screenshot().SavePng(shotFolder / name);
}
