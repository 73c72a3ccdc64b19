#include "engine/render/shoreline.h"

namespace {

constexpr int kSize = Shoreline::kTexels;
constexpr int kExactTexels = 3;  ///< Distances are exact this near to a waterline, and stepped outward from there.

}  // namespace

void Shoreline::Trace(std::span<const DrawItem> items, float waterHeight, const Rect& area) {
  distances.assign(size_t{kSize} * kSize, kSize);
  for (const DrawItem& item : items) {
    const bool breaksSurface = item.bounds.min.y < waterHeight && item.bounds.max.y >= waterHeight;
    if (item.isScenery && breaksSurface) Slice(**item.mesh, item.toWorld, waterHeight, area);
  }
  Spread(1);
  Spread(-1);
  Encode(area.Size().x / kSize);
}

void Shoreline::Slice(const Mesh& mesh, const Mat4& toWorld, float waterHeight, const Rect& area) {
  positions.resize(mesh.positions.size());
  std::ranges::transform(mesh.positions, positions.begin(), [&](Vec3 p) { return Vec3(toWorld * Vec4(p, 1)); });

  for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
    std::array<Vec2, 2> crossings;
    size_t count = 0;
    for (size_t edge = 0; edge < 3; ++edge) {
      const Vec3& a = positions[mesh.indices[first + edge]];
      const Vec3& b = positions[mesh.indices[first + (edge + 1) % 3]];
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
      float& distance = distances[y * kSize + x];
      distance = std::min(distance, Distance(offset, along * Clamp01(Dot(offset, perUnit))));
    }
  }
}

// One sweep of a chamfer transform. The knight's moves keep its contours round.
void Shoreline::Spread(int rowStep) {
  struct Move {
    int across;
    int rowsBack;
  };
  static constexpr std::array<Move, 7> kMoves{{{0, 1}, {-1, 1}, {1, 1}, {-2, 1}, {2, 1}, {-1, 2}, {1, 2}}};

  for (int done = 2; done < kSize; ++done) {
    float* row = &distances[size_t{kSize} * (rowStep > 0 ? done : kSize - 1 - done)];
    for (const auto [across, rowsBack] : kMoves) {
      const float* source = row - ptrdiff_t{kSize} * rowStep * rowsBack;
      const float cost = Length(Vec2(across, rowsBack));
#pragma GCC ivdep
      for (int x = 4; x < kSize - 4; ++x) row[x] = std::min(row[x], source[x + across] + cost);
    }
    for (int i = 1, x = rowStep > 0 ? 1 : kSize - 2; i < kSize; ++i, x += rowStep) {
      row[x] = std::min(row[x], row[x - rowStep] + 1);
    }
  }
}

void Shoreline::Encode(float metresPerTexel) {
  constexpr int kSteps = 2048;
  constexpr float kFadeTexels = 24;  // Toward its rim the map reads as open sea, as all that lies beyond it does.
  std::array<PackedColor, kSteps + 1> texelAtStep;
  for (int step = 0; step <= kSteps; ++step) {
    const float share = Progress(step, kSteps);
    texelAtStep[step] = Pack({share * kFarReach / kNearReach, std::sqrt(share)});
  }

  std::array<uint8_t, size_t{4} * kSize> row;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const auto fromRim = static_cast<float>(std::min(std::min(x, kSize - 1 - x), std::min(y, kSize - 1 - y)));
      const float share =
          std::max(distances[y * kSize + x] * (metresPerTexel / kFarReach), 1 - fromRim * (1 / kFadeTexels));
      std::ranges::copy(texelAtStep[std::min(static_cast<int>(share * kSteps), kSteps)], &row[4 * x]);
    }
    map->Write({0, y}, {kSize, 1}, row);
  }
}
