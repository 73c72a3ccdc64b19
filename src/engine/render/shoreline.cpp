#include "engine/render/shoreline.h"

namespace {

constexpr int kSize = Shoreline::kTexels;
constexpr int kExactTexels = 3;  ///< Distances are exact this near to a waterline, and stepped outward from there.
constexpr int kUnit = 32;  ///< Distances are whole numbers, this many to a texel, which sweep far faster than floats.

// NOLINTNEXTLINE(bugprone-incorrect-roundings): distances are never negative.
constexpr int16_t Cost(float texels) { return static_cast<int16_t>(texels * kUnit + 0.5f); }

/// Shortens a row's distances by way of another row, a fixed move away.
void Relax(int16_t* __restrict row, const int16_t* __restrict source, int16_t cost) {
  for (int x = 4; x < kSize - 4; ++x) row[x] = std::min(row[x], static_cast<int16_t>(source[x] + cost));
}

}  // namespace

void Shoreline::Trace(std::span<const DrawItem> items, float waterHeight, const Rect& area) {
  distances.assign(size_t{kSize} * kSize, Cost(kSize));
  for (const DrawItem& item : items) {
    const bool breaksSurface = item.bounds.min.y < waterHeight && item.bounds.max.y >= waterHeight;
    if (item.isScenery && breaksSurface) Slice(**item.mesh, item.toWorld, waterHeight, area);
  }
  Spread(1);
  Spread(-1);
  Encode(area.Size().x / kSize);
}

/// Most triangles lie wholly above or below the water, which their heights alone tell.
void Shoreline::Slice(const Mesh& mesh, const Mat4& toWorld, float waterHeight, const Rect& area) {
  isUnder.clear();
  for (const Vec3& position : mesh.positions) isUnder.push_back((toWorld * Vec4(position, 1)).y < waterHeight);
  for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
    const bool isFirstUnder = isUnder[mesh.indices[first]];
    if (isUnder[mesh.indices[first + 1]] == isFirstUnder && isUnder[mesh.indices[first + 2]] == isFirstUnder) continue;
    const auto corner = [&](size_t i) { return Vec3(toWorld * Vec4(mesh.positions[mesh.indices[first + i]], 1)); };
    const std::array corners{corner(0), corner(1), corner(2)};
    std::array<Vec2, 2> crossings;
    size_t count = 0;
    for (size_t edge = 0; edge < 3; ++edge) {
      const Vec3& a = corners[edge];
      const Vec3& b = corners[(edge + 1) % 3];
      if ((a.y < waterHeight) == (b.y < waterHeight)) continue;
      const Vec3 crossing = Lerp(a, b, InverseLerp(a.y, b.y, waterHeight));
      crossings[count++] = (Vec2(crossing.x, crossing.z) - area.min) / area.Size() * float{kSize} - 0.5f;
    }
    if (count == 2) MarkSegment(crossings[0], crossings[1]);
  }
}

void Shoreline::MarkSegment(Vec2 from, Vec2 to) {
  const glm::ivec2 first = glm::max(glm::ivec2(glm::min(from, to)) - kExactTexels, 0);
  const glm::ivec2 last = glm::min(glm::ivec2(glm::max(from, to)) + kExactTexels, kSize - 1);
  const Vec2 along = to - from;
  const Vec2 perUnit = along / std::max(LengthSquared(along), 1e-9f);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Vec2 offset = Vec2(x, y) - from;
      int16_t& distance = distances[y * kSize + x];
      distance = std::min(distance, Cost(Distance(offset, along * Clamp01(Dot(offset, perUnit)))));
    }
  }
}

// One sweep of a chamfer transform. The knight's moves keep its contours round.
void Shoreline::Spread(int rowStep) {
  for (int done = 2; done < kSize; ++done) {
    int16_t* row = &distances[size_t{kSize} * (rowStep > 0 ? done : kSize - 1 - done)];
    const int16_t* last = row - ptrdiff_t{kSize} * rowStep;
    const int16_t* beforeLast = last - ptrdiff_t{kSize} * rowStep;
    Relax(row, last, Cost(1));
    for (const int side : {-1, 1}) {
      Relax(row, last + side, Cost(1.414f));
      Relax(row, last + side + side, Cost(2.236f));
      Relax(row, beforeLast + side, Cost(2.236f));
    }
    int carried = Cost(kSize);
    for (int i = 0, x = rowStep > 0 ? 0 : kSize - 1; i < kSize; ++i, x += rowStep) {
      carried = std::min<int>(row[x], carried + kUnit);
      row[x] = static_cast<int16_t>(carried);
    }
  }
}

void Shoreline::Encode(float metresPerTexel) {
  const int farthest = Cost(std::min(kFarReach / metresPerTexel, float{kSize}));
  texelAtDistance.resize(farthest + 1);
  for (int distance = 0; distance <= farthest; ++distance) {
    const float share = Progress(distance, farthest);
    texelAtDistance[distance] = Pack({share * kFarReach / kNearReach, std::sqrt(share)});
  }

  constexpr int kFadeTexels = 24;  // Toward its rim the map reads as open sea, as all that lies beyond it does.
  std::array<int, kSize> leastAt;
  for (int i = 0; i < kSize; ++i) leastAt[i] = farthest - farthest * std::min(i, kSize - 1 - i) / kFadeTexels;

  std::array<PackedColor, kSize> row;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      row[x] = texelAtDistance[std::clamp<int>(distances[y * kSize + x], std::max(leastAt[x], leastAt[y]), farthest)];
    }
    map->Write({0, y}, {kSize, 1}, {row[0].data(), sizeof row});
  }
}
