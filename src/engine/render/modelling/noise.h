#pragma once

#include <cstdint>

#include "engine/core/math.h"

/// A repeatable value in -1..1 for a point, unrelated to that of any other point a millimetre away.
float Scatter(Vec3 point, uint32_t seed = 0);

/// Smooth noise in -1..1 with features about one unit across.
float Noise(Vec3 point, uint32_t seed = 0);

/// `octaves` layers of noise, each twice as fine and half as strong as the last; -1..1.
float FractalNoise(Vec3 point, int octaves, uint32_t seed = 0);
