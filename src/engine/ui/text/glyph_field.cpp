#include "engine/ui/text/glyph_field.h"

#include "engine/core/color.h"

namespace {

constexpr float kFar = 1e12f;

/// Felzenszwalb and Huttenlocher's exact distance transform, in time linear in the texels.
class DistanceTransform {
 public:
  explicit DistanceTransform(glm::ivec2 gridSize) : size(gridSize) {}

  /// Lowers each squared distance to what it is by way of any other texel.
  void Spread(std::vector<float>& grid) {
    for (int x = 0; x < size.x; ++x) SpreadLine(&grid[x], size.y, size.x);
    for (int y = 0; y < size.y; ++y) SpreadLine(&grid[y * size.x], size.x, 1);
  }

 private:
  struct Parabola {
    float apex;
    float height;
    float lowestFrom;  ///< Where it takes over from the one before.
  };

  void SpreadLine(float* line, int count, int stride) {
    envelope.clear();
    for (int i = 0; i < count; ++i) {
      if (line[i * stride] < kFar) Include({static_cast<float>(i), line[i * stride], -kFar});
    }
    if (envelope.empty()) return;

    auto lowest = envelope.begin();
    for (int i = 0; i < count; ++i) {
      const auto at = static_cast<float>(i);
      while (lowest + 1 != envelope.end() && lowest[1].lowestFrom < at) ++lowest;
      line[i * stride] = lowest->height + (at - lowest->apex) * (at - lowest->apex);
    }
  }

  void Include(Parabola next) {
    for (; !envelope.empty(); envelope.pop_back()) {
      const Parabola& last = envelope.back();
      next.lowestFrom = ((next.height - last.height) / (next.apex - last.apex) + next.apex + last.apex) / 2;
      if (next.lowestFrom > last.lowestFrom) break;
    }
    envelope.push_back(next);
  }

  glm::ivec2 size;
  std::vector<Parabola> envelope;
};

}  // namespace

GlyphField GlyphField::FromCoverage(const uint8_t* coverage, glm::ivec2 extent, int pitch, int reach) {
  GlyphField field{extent + 2 * reach};
  const auto count = static_cast<size_t>(field.size.x) * field.size.y;

  // Squared distances. The rim runs through a partly covered texel, whose coverage says how far from its centre.
  std::vector<float> toInk(count, kFar);
  std::vector<float> toPaper(count, 0);
  for (int y = 0; y < extent.y; ++y) {
    for (int x = 0; x < extent.x; ++x) {
      const uint8_t cover = coverage[y * pitch + x];
      if (cover == 0) continue;
      const int i = (y + reach) * field.size.x + x + reach;
      const float depth = static_cast<float>(cover) / 255 - 0.5f;
      toInk[i] = depth < 0 ? depth * depth : 0;
      toPaper[i] = cover == 255 ? kFar : std::max(depth, 0.0f) * depth;
    }
  }
  DistanceTransform transform(field.size);
  transform.Spread(toInk);
  transform.Spread(toPaper);

  field.texels.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const float depth = std::sqrt(toPaper[i]) - std::sqrt(toInk[i]);
    field.texels[i] = ToByte(0.5f + depth / static_cast<float>(2 * reach));
  }
  return field;
}
