/*
 * Finds the main camera and converts points between world, viewport and screen. Both directions
 * scale by the same half view at one metre, so they undo each other except at depth 0.
 * `WorldToClip` draws with the same field of view and aspect.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/screen.h"
#include "engine/scene/scene.h"

namespace {

constexpr float kAspect = static_cast<float>(Screen::kWidth) / Screen::kHeight;

bool IsMain(Handle<Camera> camera) {
  return camera && camera->Object().IsActive() && camera->Object().tag == Camera::kMainTag;
}

}  // namespace

Handle<Camera> Camera::Main() {
  // The kept handle is tested again on each call, so the scene is searched only when it no longer
  // passes or none was found.
  static Handle<Camera> found;
  if (IsMain(found)) return found;
  const std::vector<Handle<Camera>> cameras = Scene::FindAll<Camera>();
  const auto main = std::ranges::find_if(cameras, IsMain);
  return found = main != cameras.end() ? *main : nullptr;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = Inverse(Object().Rotation()) * (point - Object().Position());
  if (local.z == 0) return {};
  // At 60 degrees the half height is tan 30° = 0.577, so y = 5.77 at z = 10 gives 1, the top edge.
  // A negative z mirrors x and y.
  return {Vec2(local) / (HalfViewAtOneMetre() * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(Screen::Size(), 1); }

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  // z is the depth along the forward axis, not the length of the ray to the point.
  const Vec3 local = Vec3((Vec2(point) * 2.0f - 1.0f) * HalfViewAtOneMetre(), 1) * point.z;
  return Object().Position() + Object().Rotation() * local;
}

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(Screen::Size(), 1)); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 local((point / Screen::Size() * 2.0f - 1.0f) * HalfViewAtOneMetre(), 1);
  return {ScreenToWorld({point, nearPlane}), Normalized(Object().Rotation() * local)};
}

Mat4 Camera::WorldToClip() const {
  const Quat toView = Inverse(Object().Rotation());
  return glm::perspectiveLH_NO(fieldOfView * kDegToRad, kAspect, nearPlane, farPlane) *
         Compose(toView * -Object().Position(), toView);
}

Vec2 Camera::HalfViewAtOneMetre() const { return Vec2(kAspect, 1) * std::tan(fieldOfView * kDegToRad / 2); }
