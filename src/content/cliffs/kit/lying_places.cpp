#include "content/cliffs/kit/lying_places.h"

#include "content/cliffs/kit/relief.h"

namespace {

constexpr int kSamples = 256;       // Along each side of the area, as many as the relief has cells.
constexpr float kRimMargin = 0.5f;  // Metres back from a drop, so that a body which grazes the brink falls on.
constexpr float kDrop = 0.6f;       // Metres lower, that near, which make a brink, or a slope too steep to lie on.
constexpr float kBumps = 0.7f;      // Metres of unevenness that one box takes in.
constexpr float kLeastArea = 0.5f;  // Square metres. A body that is pushed about does not stay in a smaller gap.
constexpr float kBelow = 0.4f;      // Metres under the ground that a box begins, for where the mesh dips under its map.
constexpr float kAbove = 0.6f;      // Metres over the ground that it ends: the hips of a body that lies or kneels.
constexpr float kShoreReach = 2;    // Metres from the water, a goal's width: a body on low land may roll into one.
constexpr float kLedgeCut = 0.5f;   // Metres, the steps in which a ledge's box is cut back from where it may not go.
constexpr float kHanging = 0.5f;    // Metres beyond a ledge's brink and below it: the hips of a body that hangs over.
// Two ledges' boxes, one over the other, are held by one when it is at most this much larger than either, and when
// there is no more than this gap between them, in metres: about the thickness of a layer far below the stand.
constexpr float kLikeFootprints = 1.6f;
constexpr float kLayerGap = 3;
constexpr int kSparingSamples = 6;  // Along each side of a box, where it is asked whether it is spared.
// Metres along z of the strips in which a box is cut back. The fan widens by 1.2 in one, and the dives' 45° by 2:
// beside that, up to as much of a ledge may be left uncovered.
constexpr float kStrip = 2;
constexpr float kWithinARound = 0.7f;  // Of a round thing's width: the side of the square within its outline.
// Metres between two things that rise, narrower than a body: one that lies across the brink of either, over the gap,
// rests against the other and does not fall on. From the other, it reaches as far onto the first as its length.
constexpr float kNarrowGap = 1;
constexpr float kAcrossTheGap = 2;
constexpr float kBodyHeight = 1.8f;  // Metres: a thing lower than a body that stands holds none up against another.

float Footprint(const Bounds& box) { return box.Size().x * box.Size().z; }

/// Heights at the middles of a square of cells, row by row.
class Samples {
 public:
  Samples(const Shape& ground, float waterLine, Vec2 corner, float width)
      : corner(corner), step(width / kSamples), heights(size_t{kSamples} * kSamples) {
    Relief relief(corner, width, waterLine - 1);
    relief.Add(ground, false);
    for (int row = 0; row < kSamples; ++row) {
      for (int column = 0; column < kSamples; ++column) heights[Index(column, row)] = relief.HeightAt(At(column, row));
    }
  }

  float Step() const { return step; }
  Vec2 At(int column, int row) const { return corner + (Vec2(column, row) + 0.5f) * step; }
  float HeightAt(int column, int row) const { return heights[Index(column, row)]; }
  static size_t Index(int column, int row) { return static_cast<size_t>(row) * kSamples + column; }

  /// For each cell, whether one lower than `height` lies within `reach` metres, across or along.
  std::vector<bool> NearerThan(float reach, float height) const {
    const int cells = static_cast<int>(std::ceil(reach / step));
    std::vector<bool> across(heights.size());
    for (int row = 0; row < kSamples; ++row) {
      for (int column = 0, lastLow = -kSamples; column < kSamples; ++column) {
        if (HeightAt(column, row) < height) lastLow = column;
        across[Index(column, row)] = column - lastLow <= cells;
      }
      for (int column = kSamples - 1, lastLow = 2 * kSamples; column >= 0; --column) {
        if (HeightAt(column, row) < height) lastLow = column;
        if (lastLow - column <= cells) across[Index(column, row)] = true;
      }
    }
    std::vector<bool> near(heights.size());
    for (int column = 0; column < kSamples; ++column) {
      for (int row = 0, lastLow = -kSamples; row < kSamples; ++row) {
        if (across[Index(column, row)]) lastLow = row;
        near[Index(column, row)] = row - lastLow <= cells;
      }
      for (int row = kSamples - 1, lastLow = 2 * kSamples; row >= 0; --row) {
        if (across[Index(column, row)]) lastLow = row;
        if (lastLow - row <= cells) near[Index(column, row)] = true;
      }
    }
    return near;
  }

  /// Whether nothing within the rim margin lies a drop lower.
  bool IsFirm(int column, int row) const {
    const int reach = std::max(1, static_cast<int>(std::ceil(kRimMargin / step)));
    const float brink = HeightAt(column, row) - kDrop;
    for (int y = std::max(row - reach, 0); y <= std::min(row + reach, kSamples - 1); ++y) {
      for (int x = std::max(column - reach, 0); x <= std::min(column + reach, kSamples - 1); ++x) {
        if (HeightAt(x, y) < brink) return false;
      }
    }
    return true;
  }

 private:
  Vec2 corner;
  float step;
  std::vector<float> heights;
};

}  // namespace

std::vector<Bounds> LyingPlaces(const Shape& ground, float waterLine, Vec2 corner, float width,
                                const Sparing& sparing) {
  const Samples land(ground, waterLine, corner, width);
  const std::vector<bool> isByTheShore = land.NearerThan(kShoreReach, waterLine);
  std::vector<bool> isFree(size_t{kSamples} * kSamples);
  for (int row = 0; row < kSamples; ++row) {
    for (int column = 0; column < kSamples; ++column) {
      const Vec2 place = land.At(column, row);
      const float height = land.HeightAt(column, row);
      const Vec3 spot{place.x, height, place.y};
      const size_t index = Samples::Index(column, row);
      isFree[index] = height > waterLine && !sparing.always(spot) &&
                      !(isByTheShore[index] && sparing.byTheShore(spot)) && land.IsFirm(column, row);
    }
  }

  // Few and large boxes, each over land that is about level: every trigger is tested against every body.
  std::vector<Bounds> boxes;
  for (int row = 0; row < kSamples; ++row) {
    for (int column = 0; column < kSamples; ++column) {
      if (!isFree[Samples::Index(column, row)]) continue;
      float low = land.HeightAt(column, row);
      float high = low;
      const auto fits = [&](int x, int y, float& lowest, float& highest) {
        if (!isFree[Samples::Index(x, y)]) return false;
        const float height = land.HeightAt(x, y);
        if (std::max(highest, height) - std::min(lowest, height) > kBumps) return false;
        std::tie(lowest, highest) = std::minmax({lowest, highest, height});
        return true;
      };
      int last = column;
      while (last + 1 < kSamples && fits(last + 1, row, low, high)) ++last;
      int bottom = row;
      while (bottom + 1 < kSamples) {
        float rowLow = low;
        float rowHigh = high;
        bool isWhole = true;
        for (int x = column; x <= last && isWhole; ++x) isWhole = fits(x, bottom + 1, rowLow, rowHigh);
        if (!isWhole) break;
        std::tie(low, high) = std::pair(rowLow, rowHigh);
        ++bottom;
      }
      for (int y = row; y <= bottom; ++y) {
        for (int x = column; x <= last; ++x) isFree[Samples::Index(x, y)] = false;
      }
      const Vec2 from = land.At(column, row) - land.Step() / 2;
      const Vec2 to = land.At(last, bottom) + land.Step() / 2;
      if ((to.x - from.x) * (to.y - from.y) < kLeastArea) continue;
      boxes.push_back({{from.x, low - kBelow, from.y}, {to.x, high + kAbove, to.y}});
    }
  }
  return boxes;
}

namespace {

/// Whether a thing lies within the area, and above the water.
bool IsLookedAt(const Bounds& thing, float waterLine, const Rect& area) {
  return thing.max.y >= waterLine && thing.max.x >= area.min.x && thing.min.x <= area.max.x &&
         thing.max.z >= area.min.y && thing.min.z <= area.max.y;
}

/// The boxes of the things that lie within the area and above the water, one box to the ledges of a column where its
/// layers are thin: the rock and the air that it also takes in between them hold no body that may still come down in a
/// goal.
std::vector<Bounds> Stack(const std::vector<Bounds>& things, float waterLine, Vec2 corner, float width,
                          const std::function<bool(Vec3)>& isSpared) {
  const Rect area{corner, corner + width};
  const Vec3 hanging(kHanging, 0, kHanging);
  std::vector<Bounds> stacks;
  for (const Bounds& ledge : things) {
    if (!IsLookedAt(ledge, waterLine, area)) continue;
    const Bounds box{ledge.min - hanging - kUp * (kBelow + kHanging), ledge.max + hanging + kUp * kAbove};
    // A column's ledges come from the top down. One box holds the next as long as it would be cut back as both are.
    if (!stacks.empty() && box.max.y + kLayerGap >= stacks.back().min.y && box.min.y <= stacks.back().min.y) {
      Bounds both = stacks.back();
      both.Enclose(box);
      const auto sparing = [&](const Bounds& part) {
        std::vector<bool> isSparedAt;
        for (int i = 0; i < kSparingSamples * kSparingSamples; ++i) {
          const Vec2 share = Vec2(i % kSparingSamples, i / kSparingSamples) / float{kSparingSamples - 1};
          const Vec3 place = both.min + both.Size() * Vec3(share.x, 0, share.y);
          isSparedAt.push_back(isSpared(WithY(place, part.min.y)) || isSpared(WithY(place, part.max.y)));
        }
        return isSparedAt;
      };
      if (Footprint(both) <= kLikeFootprints * std::max(Footprint(box), Footprint(stacks.back())) &&
          sparing(box) == sparing(stacks.back())) {
        stacks.back() = both;
        continue;
      }
    }
    stacks.push_back(box);
  }
  return stacks;
}

/// Whether neither holds the other's middle, across or along: the ledges of two columns, not two of one.
bool AreApart(const Bounds& one, const Bounds& other) {
  const auto holds = [](const Bounds& box, Vec3 point) { return box.Contains(WithY(point, box.min.y)); };
  return !holds(one, other.Center()) && !holds(other, one.Center());
}

/// Metres across and along from the one to the other.
float GapBetween(const Bounds& one, const Bounds& other) {
  const Vec3 gap = glm::max(Vec3(0), glm::max(one.min - other.max, other.min - one.max));
  return Length(Vec2(gap.x, gap.z));
}

/// Adds a nook that is not empty, one with any that it overlaps.
void Gather(std::vector<Bounds>& nooks, const Bounds& nook) {
  if (nook.min.x >= nook.max.x || nook.min.z >= nook.max.z) return;
  const auto overlapping = std::ranges::find_if(nooks, [&](const Bounds& box) { return box.Overlaps(nook); });
  if (overlapping == nooks.end()) {
    nooks.push_back(nook);
  } else {
    overlapping->Enclose(nook);
  }
}

/// Adds the parts of `box` that no corner of is spared, in strips across that widen away from the stand, as the fan
/// that it is cut back from does.
void AddCutBack(std::vector<Bounds>& boxes, const Bounds& box, const std::function<bool(Vec3)>& isSpared) {
  const int cells = std::max(1, static_cast<int>(std::ceil(box.Size().x / kLedgeCut)));
  const float step = box.Size().x / static_cast<float>(cells);
  const auto left = [&](int i) { return box.min.x + static_cast<float>(i) * step; };
  const auto isClear = [&](float x, float fromZ, float toZ) {
    for (const float z : {fromZ, toZ}) {
      for (const float y : {box.min.y, box.max.y}) {
        if (isSpared({x, y, z})) return false;
      }
    }
    return true;
  };

  std::vector<Bounds> open;
  for (float fromZ = box.min.z; fromZ < box.max.z;) {
    const float toZ = std::min(box.max.z, (std::floor(fromZ / kStrip + 0.01f) + 1) * kStrip);
    std::vector<Bounds> strip;
    for (int x = 0; x < cells;) {
      if (!isClear(left(x), fromZ, toZ) || !isClear(left(x + 1), fromZ, toZ)) {
        ++x;
        continue;
      }
      int last = x;
      while (last + 1 < cells && isClear(left(last + 2), fromZ, toZ)) ++last;
      strip.push_back({{left(x), box.min.y, fromZ}, {left(last + 1), box.max.y, toZ}});
      x = last + 1;
    }
    // One that goes on as wide as it was grows longer.
    for (Bounds& piece : strip) {
      const auto same = std::ranges::find_if(open, [&](const Bounds& above) {
        return above.min.x == piece.min.x && above.max.x == piece.max.x && above.max.z == piece.min.z;
      });
      if (same != open.end()) {
        piece.min.z = same->min.z;
        open.erase(same);
      }
    }
    boxes.insert(boxes.end(), open.begin(), open.end());
    open = std::move(strip);
    fromZ = toZ;
  }
  boxes.insert(boxes.end(), open.begin(), open.end());
}

}  // namespace

std::vector<Bounds> PlacesOver(const std::vector<Bounds>& things, float waterLine, Vec2 corner, float width,
                               const std::function<bool(Vec3)>& isSpared) {
  std::vector<Bounds> boxes;
  for (const Bounds& stack : Stack(things, waterLine, corner, width, isSpared)) AddCutBack(boxes, stack, isSpared);
  return boxes;
}

std::vector<Bounds> PlacesAgainst(const std::vector<Bounds>& things, float waterLine, Vec2 corner, float width,
                                  const std::function<bool(Vec3)>& isSpared) {
  const Rect area{corner, corner + width};
  const Vec3 across(kAcrossTheGap, 0, kAcrossTheGap);
  std::vector<Bounds> boxes;
  for (size_t i = 0; i < things.size(); ++i) {
    // A column's ledges come from the top down, so that its top is the first that is higher than the last.
    const Bounds& ledge = things[i];
    if ((i > 0 && ledge.max.y <= things[i - 1].max.y) || !IsLookedAt(ledge, waterLine, area)) continue;
    const Vec3 middle = ledge.Center();
    for (const Vec3& share : {Vec3(1, 0, kWithinARound), Vec3(kWithinARound, 0, 1)}) {
      const Vec3 halfWidth = ledge.Size() * share / 2.0f;
      const Bounds top{WithY(middle - halfWidth, ledge.max.y - kBelow),
                       WithY(middle + halfWidth, ledge.max.y + kAbove)};
      std::vector<Bounds> nooks;
      for (const Bounds& other : things) {
        if (other.max.y < ledge.max.y + kAbove || !AreApart(ledge, other) || GapBetween(ledge, other) > kNarrowGap) {
          continue;
        }
        const Bounds nook{WithY(glm::max(top.min, other.min - across), top.min.y),
                          WithY(glm::min(top.max, other.max + across), top.max.y)};
        Gather(nooks, nook);
      }
      for (const Bounds& nook : nooks) AddCutBack(boxes, nook, isSpared);
    }
  }
  return boxes;
}

std::vector<Bounds> PlacesBeside(const std::vector<Bounds>& things, const std::vector<Bounds>& walls, float waterLine,
                                 Vec2 corner, float width, const std::function<bool(Vec3)>& isSpared) {
  const Rect area{corner, corner + width};
  const Vec3 hanging(kHanging, 0, kHanging);
  const Vec3 across(kAcrossTheGap, 0, kAcrossTheGap);
  std::vector<Bounds> boxes;
  for (const Bounds& thing : things) {
    if (!IsLookedAt(thing, waterLine, area) || thing.Size().y < kBodyHeight) continue;
    // From its foot up: below that, a body lies on the ground, where the ground's own places hold it.
    const Bounds over{thing.min - hanging, thing.max + hanging + kUp * kAbove};
    std::vector<Bounds> nooks;
    for (const Bounds& wall : walls) {
      if (wall.max.y < thing.min.y + kAbove || GapBetween(thing, wall) > kNarrowGap) continue;
      Gather(nooks, {WithY(glm::max(over.min, wall.min - across), over.min.y),
                     WithY(glm::min(over.max, wall.max + across), over.max.y)});
    }
    for (const Bounds& nook : nooks) AddCutBack(boxes, nook, isSpared);
  }
  return boxes;
}

Bounds PlaceAfloat(const Bounds& thing) {
  const Vec3 halfWidth = thing.Size() * Vec3(kWithinARound / 2, 0, kWithinARound / 2);
  const Vec3 middle = thing.Center();
  return {WithY(middle - halfWidth, thing.max.y - kBelow), WithY(middle + halfWidth, thing.max.y + kAbove)};
}
