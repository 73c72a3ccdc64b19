#pragma once

#include <cstdint>

#include "interface/saturating.h"

/// What a counter reads on its way between two amounts, neither negative. It starts fast and settles.
inline int64_t CountUp(int64_t from, int64_t to, float progress) {
  if (progress >= 1) return to;
  const double eased = 1 - (1.0 - progress) * (1.0 - progress);
  const int64_t distance = to > from ? to - from : from - to;
  const int64_t covered = WholeCount<int64_t>(eased * static_cast<double>(distance));
  return to > from ? from + covered : from - covered;
}
