#pragma once

#include <span>
#include <vector>

#include "engine/physics/placed_shape.h"

/// Shapes by where they stand, so that a moving thing need look only at those near it. It is made anew whenever one
/// of them comes, goes or changes, which for the world's still shapes is seldom.
class ShapeIndex {
 public:
  void Rebuild(std::span<PlacedShape* const> shapes);

  /// Calls `visit` with each shape whose bounds, as they were when it was built, meet `region`; in no set order.
  template <class Visitor>
  void Visit(const Bounds& region, const Visitor& visit) const {
    for (const Entry& entry : wide) {
      if (Intersect(region, entry.bounds)) visit(*entry.shape);
    }
    const auto keyOf = [this](const Entry& entry) { return entry.bounds.min[axis]; };
    const auto first = std::ranges::lower_bound(narrow, region.min[axis] - reach, {}, keyOf);
    const auto last = std::ranges::upper_bound(first, narrow.end(), region.max[axis], {}, keyOf);
    for (auto entry = first; entry != last; ++entry) {
      if (Intersect(region, entry->bounds)) visit(*entry->shape);
    }
  }

 private:
  struct Entry {
    Bounds bounds;
    PlacedShape* shape;
  };

  int axis = 0;
  float reach = 0;            ///< Metres. No narrow entry is longer along `axis`, with a margin for rounding.
  std::vector<Entry> narrow;  ///< By the low end along `axis`.
  std::vector<Entry> wide;    ///< Longer than a few metres, or not measurable: looked at every time.
};
