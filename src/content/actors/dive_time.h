#pragma once

#include <cmath>

/// About how many seconds an aimed dive takes to fall `drop` metres. Actors time their entrances by it.
inline float DiveTime(float drop) { return 0.8f + 0.435f * std::sqrt(std::fmax(drop, 0.0f)); }
