#pragma once

#include <memory>
#include <vector>

class Sprite;

/// One row of the result panel: a happening of the level, and the movie coins that it paid.
struct HappeningDisplayInfo {
  std::shared_ptr<const Sprite> icon;
  int reward = 0;
};

/// What the result panel shows after a clear.
struct HappeningResultData {
  int diveCount = 0;
  int riskyDiveCount = 0;
  int riskyDiveReward = 0;
  std::vector<HappeningDisplayInfo> happenings;
  int totalMovieCoin = 0;
};
