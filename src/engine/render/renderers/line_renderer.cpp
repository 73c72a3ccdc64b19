/*
 * Builds a camera-facing ribbon from a line's points each time it is submitted. Submit measures
 * the whole length, then walks the points, sets the centre, radius, progress and colour on a
 * Ribbon, and has it lay cross-sections: Round at the two ends, Bend in between. Each
 * cross-section is joined to the one before it, so the fields must be set before the call and the
 * crossings must follow the line in order.
 */
#include "engine/render/renderers/line_renderer.h"

#include "engine/render/draw_list.h"

namespace {

/// A bend gentler than this cosine is mitred rather than rounded.
constexpr float kSharpBend = 0.9f;

/// Lays a ribbon down one cross-section at a time.
class Ribbon {
 public:
  /// Of the point that is being laid.
  Vec3 center;
  float radius = 0;
  float progress = 0;
  PackedColor color{};

  explicit Ribbon(DrawList& drawList) : list(drawList), firstVertex(drawList.NextVertex()) {}

  void Cross(Vec3 side, Vec3 forward = {}) {
    const uint32_t left = list.AddVertex({center + (forward - side) * radius, kUp, color, {progress, 0}});
    const uint32_t right = list.AddVertex({center + (forward + side) * radius, kUp, color, {progress, 1}});
    // The first pair has nothing behind it to join. Later ones reach back by index to left - 2 and
    // right - 2, so no other vertices may enter the list while a ribbon is being laid.
    if (left == firstVertex) return;
    list.AddTriangle(left - 2, left, right);
    list.AddTriangle(left - 2, right, right - 2);
  }

  /// A quarter circle on each side, in `steps` crossings; the angle is 0 where the ribbon has its full width.
  void Round(Vec3 side, Vec3 outward, float fromDegrees, float toDegrees, int steps) {
    for (int step = 0; step <= steps; ++step) {
      const float angle = Lerp(fromDegrees, toDegrees, Progress(step, steps)) * kDegToRad;
      Cross(side * std::cos(angle), outward * std::sin(angle));
    }
  }

  void Bend(Vec3 sideBefore, Vec3 sideAfter, int cornerVertices) {
    // A cosine of 0.9 is about 26 degrees. A right angle gets three crossings with cornerVertices
    // at 2, and a single one halfway with 0.
    const int steps = Dot(sideBefore, sideAfter) < kSharpBend ? cornerVertices : 0;
    if (steps == 0) return Cross(Normalized(sideBefore + sideAfter));
    for (int step = 0; step <= steps; ++step) Cross(Normalized(Lerp(sideBefore, sideAfter, Progress(step, steps))));
  }

 private:
  DrawList& list;
  uint32_t firstVertex;
};

}  // namespace

Bounds LineRenderer::WorldBounds() const {
  const Vec3 start = points.empty() ? Object().Position() : WorldPoint(0);
  Bounds bounds{start, start};
  for (size_t i = 1; i < points.size(); ++i) bounds.Enclose(WorldPoint(i));
  const float radius = points.empty() ? 0 : std::max(startWidth, endWidth) / 2;
  return {bounds.min - radius, bounds.max + radius};
}

void LineRenderer::Submit(DrawList& list) {
  // This also keeps the size() - 1 below from wrapping round on an empty list.
  if (points.size() < 2) return;
  const size_t last = points.size() - 1;
  float length = 0;
  for (size_t i = 0; i < last; ++i) length += Distance(WorldPoint(i), WorldPoint(i + 1));

  Ribbon ribbon(list);
  float travelled = 0;
  for (size_t i = 0; i <= last; ++i) {
    const Vec3 point = WorldPoint(i);
    // Zero at the first point, as after is at the last; each end uses only the side that exists.
    const Vec3 before = point - WorldPoint(i > 0 ? i - 1 : i);
    const Vec3 after = WorldPoint(std::min(i + 1, last)) - point;
    const Vec3 toCamera = list.view.position - point;
    travelled += Length(before);

    ribbon.center = point;
    ribbon.progress = Progress(travelled, length);
    ribbon.color = Pack(Lerp(startColor, endColor, ribbon.progress));
    // With a pixelSize of 0.001 and the camera 50 units away, 2 pixels come to a width of 0.1.
    const float minWidth = minScreenWidth * list.view.pixelSize * Length(toCamera);
    ribbon.radius = std::max(Lerp(startWidth, endWidth, ribbon.progress), minWidth) / 2;

    const Vec3 facing = Normalized(toCamera);
    const Vec3 sideBefore = Normalized(Cross(facing, before));
    const Vec3 sideAfter = Normalized(Cross(facing, after));
    if (i == 0) {
      ribbon.Round(sideAfter, Cross(facing, sideAfter), 90, 0, capVertices);
    } else if (i == last) {
      // Without caps both angles are 0, so the end keeps its full width.
      ribbon.Round(sideBefore, Cross(sideBefore, facing), 0, capVertices > 0 ? 90 : 0, capVertices);
    } else {
      ribbon.Bend(sideBefore, sideAfter, cornerVertices);
    }
  }
  list.FinishGenerated(ShownMaterial(), false);
}

const Material& LineRenderer::DefaultMaterial() const {
  // Static, so the reference that is returned stays valid after the call.
  static const Material kPlain = *Material::Sprite();
  return kPlain;
}

Vec3 LineRenderer::WorldPoint(size_t index) const {
  return isInWorldSpace ? points[index] : Object().ToWorld(points[index]);
}
