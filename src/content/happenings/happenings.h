#pragma once

#include "engine/core/math.h"

class SceneObject;

/// Registers the seven happenings' templates. Call it before a level table is loaded.
void RegisterHappenings();

void AddHappeningManager();

/// Gives a cliff its cat seat and UFO paths, where the camera sees them. `stand` is where the diver's feet are, in the
/// cliff's space, and `drop` how far the water lies below them. Both need open air in front of the stand.
void AddHappeningPlaces(SceneObject& cliff, Vec3 stand, float drop);
