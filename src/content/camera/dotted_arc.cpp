/*
 * Draws a marching line of dots between the two ends of a flight as the main camera sees them.
 * Submit projects just the first and last points, has LayProfile bend the flight's height profile
 * between them in screen pixels, then walks that polyline and adds a quad for each dot.
 */
#include "content/camera/dotted_arc.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace {

constexpr float kDotDepth = 1;  // Metres before the camera.
constexpr float kFadedSize = 0.65f;

void AddDot(DrawList& list, const Camera& camera, Vec2 center, float radius, Color color) {
  const uint32_t first = list.NextVertex();
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const Vec2 onScreen = center + (corner * 2.0f - 1.0f) * radius;
    list.AddVertex({camera.ScreenToWorld(Vec3(onScreen, kDotDepth)), kUp, Pack(color), corner});
  }
  list.AddTriangle(first, first + 1, first + 2);
  list.AddTriangle(first, first + 2, first + 3);
}

}  // namespace

void DottedArc::Submit(DrawList& list) {
  const Handle<Camera> camera = Camera::Main();
  if (!camera || points.size() < 2) return;
  const Vec3 start = camera->WorldToScreen(points.front());
  const Vec3 end = camera->WorldToScreen(points.back());
  // A point behind the camera has no usable place on the screen, so nothing is drawn.
  if (start.z <= 0 || end.z <= 0) return;
  LayProfile(Vec2(start), Vec2(end));

  float untilDot = static_cast<float>(std::fmod(Time::RealNow() * marchSpeed, spacing));
  for (size_t i = 1; i < profile.size(); ++i) {
    const float length = Distance(profile[i - 1], profile[i]);
    for (; untilDot < length; untilDot += spacing) {
      const Vec2 dot = Lerp(profile[i - 1], profile[i], untilDot / length);
      // Near either end the free room caps the radius, so dots grow out of one gap and shrink into
      // the other.
      const float room = std::min(Distance(dot, Vec2(start)) - startGap, Distance(dot, Vec2(end)) - endGap);
      const Color color = Lerp(startColor, endColor, Progress(i, profile.size()));
      const float radius = std::min(dotRadius * Lerp(kFadedSize, 1.0f, color.a), room);
      if (radius > 0) AddDot(list, *camera, dot, radius, color.WithAlpha(1));
    }
    // The rest carries over the corner: with 10 to go on a 30 pixel segment, the next dot falls 62
    // - 30 = 32 pixels into the following one.
    untilDot -= length;
  }
  list.FinishGenerated(ShownMaterial(), false);
}

/// Time runs from one screen point to the other, and the height above the straight way there goes to the left.
void DottedArc::LayProfile(Vec2 from, Vec2 to) {
  // The floor keeps a flat flight from dividing by zero.
  float highest = 1e-3f;
  profile.clear();
  for (size_t i = 0; i < points.size(); ++i) {
    const float time = Progress(i, points.size() - 1);
    profile.emplace_back(time, points[i].y - Lerp(points.front().y, points.back().y, time));
    highest = std::max(highest, profile.back().y);
  }
  const Vec2 left(from.y - to.y, to.x - from.x);
  for (Vec2& point : profile) point = Lerp(from, to, point.x) + left * (bow * point.y / highest);
}
