#pragma once

#include "engine/core/subscription.h"
#include "playtest/game_view.h"

/// Watches a run frame by frame and keeps its score.
class Referee {
 public:
  static constexpr float kStallSeconds = 30;

  struct Score {
    int levelsCleared = 0;
    int perfect = 0;
    int failures = 0;
    int stalls = 0;
    int errors = 0;

    int Attempts() const { return levelsCleared + failures; }
  };

  Referee();  ///< Counts errors from here on, so make it before the game.
  Referee(const Referee&) = delete;
  Referee& operator=(const Referee&) = delete;

  void Watch(const GameView& game);  ///< After every frame.
  void ReportStall(const GameView& game);

  const Score& CurrentScore() const { return score; }
  int FailuresInARow() const { return failuresInARow; }

 private:
  void RecordResult(const GameView& game);

  Score score;
  int failuresInARow = 0;
  bool wasAttemptOver = false;
  float idleSeconds = 0;
  Subscription errorCounter;
};
