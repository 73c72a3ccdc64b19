#pragma once

#include "engine/core/math.h"

class SceneObject;

/// Registers the seven happenings' templates. Call it before a level table is loaded.
void RegisterHappenings();

void AddHappeningManager();

/// Gives a cliff its cat seats and UFO paths, where the camera sees them. `stand` is where the diver's feet are, in the
/// cliff's space, and `drop` how far the water lies below them. The cat sits within a metre behind the diver, so there
/// must be ground there; the UFO needs open air in front.
void AddHappeningPlaces(SceneObject& cliff, Vec3 stand, float drop);
