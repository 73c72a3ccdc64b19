#pragma once

// Where a gesture would take the stone or the diver, reckoned from the values that the scene shows.

#include <optional>
#include <vector>

#include "engine/core/math.h"

class JumpHumanFlickJumpController;
class RockController;

/// A quick swipe.
struct Flick {
  float heading = 0;      ///< Degrees: 0 is straight out to sea, 90 to the right.
  float strength = 0.5f;  ///< 0..1 of the fastest swipe that counts.
};

/// A point for each physics step, down to the water, whatever is in the way.
using Path = std::vector<Vec3>;

Path StonePath(const RockController& stone, Flick flick, float waterHeight);

/// The diver's flick that comes down nearest to `target`, but for its random spread.
Flick FlickToward(const JumpHumanFlickJumpController& diver, Vec3 target);

/// The dive that comes nearest to `target` with the table's kind of jump, from `start`.
Path DivePath(const JumpHumanFlickJumpController& diver, Vec3 start, Vec3 target);

/// What is left of the flight of a diver who is in the air.
Path RestOfDive(const JumpHumanFlickJumpController& diver, float waterHeight);

/// Whether something of this radius would pass without touching the cliff or a kill zone. The ledge does not count.
bool IsClear(const Path& path, float radius);

enum class Touch { kRock, kKillZone };

/// What something of this radius would touch first on its way, beyond the ledge; a kill zone over rock comes first.
std::optional<Touch> FirstTouch(const Path& path, float radius);
