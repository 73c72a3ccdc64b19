#pragma once

// The props that liven up a cliff. Each call adds one below `cliff`, at a position in its space, and returns it.

#include "engine/core/math.h"

class SceneObject;

// The diver bounces off these three and knocks them out of the sky. The aiming line ends on the first two.

/// 5 m wide and 7.5 m tall; `position` is its basket at the lowest, and it bobs up by 3 m. `look` picks the colours.
SceneObject& AddBalloon(SceneObject& cliff, Vec3 position, int look = 0);
/// 7 m long; sways `sway` metres to either side along X.
SceneObject& AddHelicopter(SceneObject& cliff, Vec3 position, float sway = 3);
/// Gulls of 2.2 m span that circle `center` at about `radius`, within 2 m of its height.
SceneObject& AddGulls(SceneObject& cliff, Vec3 center, int count = 3, float radius = 4);

// For these four, `position` lies on the water. The diver passes through them.

/// 5 m long; circles at a radius of 4 m, and leaps when the diver is about to come down from `drop` metres.
SceneObject& AddLeapingShark(SceneObject& cliff, Vec3 position, float drop);
/// Stays within about 12 m.
SceneObject& AddFishSchool(SceneObject& cliff, Vec3 position, int count = 12);
/// A rowing boat, 4 m long. `look` picks the colours.
SceneObject& AddBoat(SceneObject& cliff, Vec3 position, float yaw = 0, int look = 0);
SceneObject& AddBuoy(SceneObject& cliff, Vec3 position);

/// Drops a rock from within `radius` of `position` every `interval` seconds. They bounce off cliffs, not off people.
SceneObject& AddFallingRocks(SceneObject& cliff, Vec3 position, float radius = 2, float interval = 2.5f);
/// A flickering lantern on a post 1.1 m tall, whose foot is at `position`.
SceneObject& AddLamp(SceneObject& cliff, Vec3 position);
