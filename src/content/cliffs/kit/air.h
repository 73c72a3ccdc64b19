#pragma once

// What drifts through the air of a place. Each call adds an emitter below `cliff`.

#include "engine/core/color.h"
#include "engine/core/math.h"

class SceneObject;

/// Smoke, steam or spray that rises in puffs of about `size` metres.
void AddPlume(SceneObject& cliff, Vec3 position, Color color, float size);

/// Specks all the way down the dive to `drop` metres below `stand`: snow or petals that sink at `sinking` metres a
/// second, or embers that rise.
void AddMotes(SceneObject& cliff, Vec3 stand, float drop, Color color, float sinking);
