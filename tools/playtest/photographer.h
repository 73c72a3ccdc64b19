#pragma once

#include <filesystem>

#include "playtest/game_view.h"

class Engine;

/// Saves a picture of each phase of each attempt, a moment after the phase began.
class Photographer {
 public:
  Photographer(Engine& running, std::filesystem::path folder);

  void Watch(const GameView& game);  ///< After every frame.

 private:
  Engine& engine;
  std::filesystem::path shotFolder;
  Phase phase = Phase::Waiting;
  double nextShotTime = 0;
  int attempt = 1;
  int shot = 0;
  bool wasAttemptOver = false;
};
