#pragma once

#include "engine/render/texture.h"

/// The tile from which the sea's shader makes its waves. Red: how steeply the surface tilts toward the sun. Green: its
/// height. Blue: the distance from a net of lines, for lacy foam and the light in the shallows. Alpha: fine ripples.
SharedTexture WaveTexture();
