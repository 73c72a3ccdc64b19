#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

class Camera;

/// Searches and measurements that give a neutral value, instead of failing, when something is missing.
class TransformUtility {
 public:
  static Handle<SceneObject> FindDeepChild(Handle<SceneObject> parent, std::string_view name);
  static Handle<SceneObject> FindChildContaining(Handle<SceneObject> parent, std::string_view namePattern);

  /// The main camera, else any camera.
  static Handle<Camera> GetMainCameraSafely();
  static Vec3 ScreenToWorldPointSafely(Handle<Camera> camera, Vec3 screenPosition, float distance);
  static Vec3 WorldToScreenPointSafely(Handle<Camera> camera, Vec3 worldPosition);

  /// The largest float when an object is missing.
  static float CalculateDistance(Handle<SceneObject> transform1, Handle<SceneObject> transform2);
  static float CalculateDistance(Vec3 position, Handle<SceneObject> transform);
  /// Encloses every renderer of the object and its descendants.
  static Bounds CalculateBounds(Handle<SceneObject> gameObject);
};
