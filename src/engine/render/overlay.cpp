/*
 * Collects a picture's 2D triangles in one vertex list and one index list, split into batches by
 * style. Begin empties them. AddRect builds on AddQuad, and that on AddTriangles, which extends
 * only the last batch, so triangles keep the order of the calls.
 */
#include "engine/render/overlay.h"

namespace {

bool IsSame(const OverlayStyle& a, const OverlayStyle& b) {
  const bool isSameClip =
      a.clip && b.clip ? a.clip->min == b.clip->min && a.clip->max == b.clip->max : !a.clip && !b.clip;
  return a.texture == b.texture && a.field == b.field && isSameClip;
}

}  // namespace

void Overlay::Begin(float windowPixelsPerScreenPixel) {
  pixelScale = windowPixelsPerScreenPixel;
  hidesScene = false;
  vertices.clear();
  indices.clear();
  batches.clear();
}

void Overlay::AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> corners,
                           std::span<const uint32_t> order) {
  if (batches.empty() || !IsSame(batches.back().style, style)) {
    batches.push_back({style, static_cast<uint32_t>(indices.size())});
  }
  batches.back().indexCount += static_cast<uint32_t>(order.size());
  // The offset is the vertex count before the insert below: after one quad, index 2 becomes 6.
  for (const uint32_t index : order) indices.push_back(static_cast<uint32_t>(vertices.size()) + index);
  vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void Overlay::AddQuad(const OverlayStyle& style, const std::array<OverlayVertex, 4>& around) {
  static constexpr std::array<uint32_t, 6> kOrder{0, 1, 2, 0, 2, 3};
  AddTriangles(style, around, kOrder);
}

void Overlay::AddRect(const OverlayStyle& style, const Rect& area, Color color, const Rect& uv) {
  // Screen y runs up and the texture's v runs down, so the bottom corners take uv.max.y.
  AddQuad(style, {{{area.min, {uv.min.x, uv.max.y}, color},
                   {{area.min.x, area.max.y}, uv.min, color},
                   {area.max, {uv.max.x, uv.min.y}, color},
                   {{area.max.x, area.min.y}, uv.max, color}}});
}
