/*
 * Looks up scene objects and cameras, converts points and measures distances and boxes, checking
 * each handle before using it. Missing input yields an empty handle, a zero point, the largest
 * float or an empty-argument box, so a caller that must tell failure from a real value has to
 * check its handles itself.
 */
#include "flow/utility/transform_utility.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scene.h"

namespace {

constexpr float kNoDistance = std::numeric_limits<float>::max();

Vec3 PointWithoutCamera() {
  Log::Warning("[korvane] カメラがnullです。デフォルト座標を返します。");
  return {};
}

}  // namespace

Handle<SceneObject> TransformUtility::FindDeepChild(Handle<SceneObject> parent, std::string_view name) {
  return parent && !name.empty() ? parent->FindDescendant(name) : nullptr;
}

Handle<SceneObject> TransformUtility::FindChildContaining(Handle<SceneObject> parent, std::string_view namePattern) {
  // An empty pattern is found in every name, so without this check the first child would match.
  if (!parent || namePattern.empty()) return {};
  for (const Handle<SceneObject> child : parent->Children()) {
    if (child->name.find(namePattern) != std::string::npos) return child;
    // Depth first: a match deep under the first child wins over a direct match on the second
    // child.
    if (const Handle<SceneObject> below = FindChildContaining(child, namePattern)) return below;
  }
  return {};
}

Handle<Camera> TransformUtility::GetMainCameraSafely() {
  const Handle<Camera> camera = Camera::Main() ? Camera::Main() : Scene::Find<Camera>();
  Log::ErrorIf(!camera, "[korvane] カメラが見つかりません！");
  return camera;
}

Vec3 TransformUtility::ScreenToWorldPointSafely(Handle<Camera> camera, Vec3 screenPosition, float distance) {
  // The z of `screenPosition` is ignored; `distance` takes its place as the depth.
  return camera ? camera->ScreenToWorld({screenPosition.x, screenPosition.y, distance}) : PointWithoutCamera();
}

Vec3 TransformUtility::WorldToScreenPointSafely(Handle<Camera> camera, Vec3 worldPosition) {
  return camera ? camera->WorldToScreen(worldPosition) : PointWithoutCamera();
}

float TransformUtility::CalculateDistance(Handle<SceneObject> transform1, Handle<SceneObject> transform2) {
  return transform1 ? CalculateDistance(transform1->Position(), transform2) : kNoDistance;
}

float TransformUtility::CalculateDistance(Vec3 position, Handle<SceneObject> transform) {
  return transform ? Distance(position, transform->Position()) : kNoDistance;
}

Bounds TransformUtility::CalculateBounds(Handle<SceneObject> gameObject) {
  if (!gameObject) return {};
  const std::vector<Handle<Renderer>> renderers = gameObject->GetAllInChildren<Renderer>();
  // Without renderers the box shrinks to the object's own position, with no extent.
  if (renderers.empty()) return {gameObject->Position(), gameObject->Position()};
  // Starts from a real renderer's box so that nothing else shapes the result. The loop encloses
  // this first box again, which changes nothing.
  Bounds bounds = renderers.front()->WorldBounds();
  for (const Handle<Renderer> renderer : renderers) bounds.Enclose(renderer->WorldBounds());
  return bounds;
}
