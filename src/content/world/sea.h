#pragma once

#include "engine/render/material.h"

class SceneObject;

/// Adds the surface that is drawn, as a child of the water object, whose height it follows.
void AddSea(SceneObject& water);

SharedMaterial SeaMaterial();
SharedMaterial RedSeaMaterial();
