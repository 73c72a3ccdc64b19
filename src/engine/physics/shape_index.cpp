#include "engine/physics/shape_index.h"

#include <algorithm>
#include <cmath>

namespace {

/// Metres. A longer shape, such as a sea or a cliff's rock, is looked at by every query: there are only a few.
constexpr float kMaxNarrowLength = 12;
/// Metres, besides the longest narrow shape: the low ends are searched from that far back, so rounding loses none.
constexpr float kSearchMargin = 0.5f;

bool IsNarrow(const Bounds& bounds) {
  const Vec3 size = bounds.max - bounds.min;
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(bounds.min[i]) || !std::isfinite(bounds.max[i]) || !(size[i] <= kMaxNarrowLength)) return false;
  }
  return true;
}

}  // namespace

void ShapeIndex::Rebuild(std::span<PlacedShape* const> shapes) {
  narrow.clear();
  wide.clear();
  for (PlacedShape* shape : shapes)
    (IsNarrow(shape->WorldBounds()) ? narrow : wide).push_back({shape->WorldBounds(), shape});

  // Sorted along the axis over which they are spread the most, so that a search passes over the fewest.
  Bounds spread{Vec3(INFINITY), Vec3(-INFINITY)};
  for (const Entry& entry : narrow) spread.Enclose(entry.bounds.Center());
  const Vec3 size = spread.Size();
  axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
  reach = kSearchMargin;
  for (const Entry& entry : narrow)
    reach = std::max(reach, entry.bounds.max[axis] - entry.bounds.min[axis] + kSearchMargin);
  std::ranges::sort(narrow, {}, [this](const Entry& entry) { return entry.bounds.min[axis]; });
}
