#pragma once

#include "engine/core/color.h"

class SceneObject;

/// Makes a thrown stone tumble and leave a trail, by which the eye can follow it all the way down to the water.
void AddStoneTrail(SceneObject& stone, Color color);
