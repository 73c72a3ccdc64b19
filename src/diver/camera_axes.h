#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

/// What "right" and "up" on the screen mean in the world, for turning a gesture into a direction.
struct CameraAxes {
  Vec3 right;
  Vec3 forward;

  /// The camera's own axes, tilt included.
  static CameraAxes Of(const SceneObject& camera) { return {camera.Right(), camera.Forward()}; }
  /// The same laid flat on the ground.
  static CameraAxes FlatOf(const SceneObject& camera) {
    return {HorizontalDirection(camera.Right()), HorizontalDirection(camera.Forward())};
  }

  Vec3 ToWorld(Vec2 onScreen) const { return right * onScreen.x + forward * onScreen.y; }
  Vec3 Direction(Vec2 onScreen) const { return Normalized(ToWorld(onScreen)); }
  Vec2 ToScreen(Vec3 inWorld) const { return {Dot(inWorld, right), Dot(inWorld, forward)}; }
};
