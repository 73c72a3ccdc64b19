#pragma once

#include "engine/scene/routine.h"

/// A random offset of up to `reach` metres along each of x and y.
Vec3 Jolt(float reach);

/// Jolts the camera director's shake offset every frame, less and less, and leaves it at zero.
Routine ShakeCamera(float intensity, float duration, Clock clock);
