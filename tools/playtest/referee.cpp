/*
 * Keeps the score by comparing each frame with the one before and by listening to the log for
 * errors. `Watch` has to run once a frame, since it finds the end of an attempt by the change and
 * adds up idle time from frame lengths.
 */
#include "playtest/referee.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "flow/game_manager.h"

namespace {

// In these phases the game waits for the player, so time spent in them is no stall.
bool TakesInput(Phase phase) {
  switch (phase) {
    case Phase::ReadyToThrow:
    case Phase::StoneInFlight:
    case Phase::ReadyToDive:
    case Phase::Aiming:
    case Phase::Ad:
      return true;
    default:
      return false;
  }
}

}  // namespace

Referee::Referee()
    : errorCounter(Log::Listen([this](const LogEntry& entry) {
        if (entry.kind != LogKind::Error && entry.kind != LogKind::Exception) return;
        ++score.errors;
        fmt::print(stderr, "error: {} {}\n", entry.text, entry.trace);
      })) {}

void Referee::Watch(const GameView& game) {
  const bool hasJustEnded = game.IsAttemptOver() && !wasAttemptOver;
  wasAttemptOver = game.IsAttemptOver();
  if (hasJustEnded) RecordResult(game);

  // A game whose time stands still for good has stalled too.
  const float passed = Time::Scale() > 0 ? Time::Delta() : Time::RealDelta();
  idleSeconds = hasJustEnded || TakesInput(game.CurrentPhase()) ? 0 : idleSeconds + passed;
  if (idleSeconds >= kStallSeconds) ReportStall(game);
}

void Referee::RecordResult(const GameView& game) {
  // Read in the frame in which the attempt ends, so a clear must already be under way by then to
  // count as one.
  const bool isClear = GameManager::Instance->IsProcessingClear();
  const bool isPerfect = isClear && game.IsClearPerfect();
  ++(isClear ? score.levelsCleared : score.failures);
  score.perfect += isPerfect;
  failuresInARow = isClear ? 0 : failuresInARow + 1;
  fmt::print("level {}: {}\n", game.Level(), isPerfect ? "perfect" : isClear ? "cleared" : "failed");
}

void Referee::ReportStall(const GameView& game) {
  ++score.stalls;
  // Starts the count again, so a lasting stall is reported once per `kStallSeconds`, not every
  // frame.
  idleSeconds = 0;
  fmt::print(stderr, "stall: level {}, phase \"{}\", at {:.1f} s\n", game.Level(), NameOf(game.CurrentPhase()),
             Time::Now());
}
