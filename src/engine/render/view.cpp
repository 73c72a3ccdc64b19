/*
 * Captures a camera's matrix, pose and six clip planes once, so that the box tests afterwards need
 * only dot products.
 */
#include "engine/render/view.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"

View View::From(const Camera& camera) {
  View view{camera.WorldToClip(), camera.Object().Position(), camera.Object().Rotation()};
  view.pixelSize = 2 * std::tan(camera.fieldOfView * kDegToRad / 2) / Screen::kHeight;
  const Mat4 rows = glm::transpose(view.worldToClip);
  // Clip space bounds x, y and z by -w and w, and each bound is a sum or difference of two matrix
  // rows. The planes are not normalised, so only the sign of a result counts.
  view.planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                 rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  return view;
}

bool View::Sees(const Bounds& bounds) const {
  const Vec3 center = bounds.Center();
  const Vec3 reach = bounds.Size() / 2.0f;
  // Tests the corner farthest along each plane's normal. A box outside near a frustum corner may
  // still pass.
  return std::ranges::all_of(
      planes, [&](Vec4 plane) { return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), reach) + plane.w >= 0; });
}

bool View::SeesWhole(const Bounds& bounds) const {
  const Vec3 center = bounds.Center();
  const Vec3 reach = bounds.Size() / 2.0f;
  return std::ranges::all_of(
      planes, [&](Vec4 plane) { return Dot(Vec3(plane), center) - Dot(glm::abs(Vec3(plane)), reach) + plane.w > 0; });
}
