#pragma once

#include <initializer_list>

#include "engine/core/math.h"

class SceneObject;

/// Floats the rigid body of `actor` on the sea, wherever that lies. It is held up at `floats`, in its own space, which
/// come to rest `draught` metres under the surface.
void SetAfloat(SceneObject& actor, std::initializer_list<Vec3> floats, float draught, float damping);
