#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "bench/timed_host.h"

/// A scripted piece of the game.
struct BenchScene {
  std::string_view name;
  /// Launches the game at `level`, and returns the frames that belong to the scene.
  std::vector<FrameCost> (*play)(TimedHost& host, int level);

  static std::span<const BenchScene> All();
};
