#pragma once

#include <string_view>

#include "engine/render/listed.h"

/// A perspective view along its object's forward axis. Of the live cameras, the one enabled last draws the picture.
///
/// Screen points are in `Screen` pixels and viewport points in 0..1, both from the bottom left; their z is the distance
/// in front of the camera, negative behind it.
class Camera : public Listed<Camera> {
 public:
  static constexpr std::string_view kMainTag = "MainCamera";

  float fieldOfView = 60;  ///< Vertical.
  float nearPlane = 0.3f;
  float farPlane = 3000;

  /// The camera on the active object tagged "MainCamera", also while it is disabled. Cheap enough for every frame.
  static Handle<Camera> Main();

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Ray ScreenPointToRay(Vec2 point) const;  ///< Starts on the near plane.

  Mat4 WorldToClip() const;

 private:
  Vec2 HalfViewAtOneMetre() const;
};
