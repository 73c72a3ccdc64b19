#pragma once

// What the signs that guide the player have in common: the goal, the aim, a stone's trail, the speed lines.

#include "engine/render/material.h"

/// Unlit, blended and never hidden by fog. A higher `order` is drawn later.
SharedMaterial MarkerMaterial(int order = 0, SharedTexture picture = nullptr);
/// The same, showing through whatever stands in front of it.
SharedMaterial OnTopMaterial(int order, SharedTexture picture = nullptr);

/// What is scaled by this keeps its size on the screen. Zero while there is no main camera.
float DistanceFromCamera(Vec3 point);
