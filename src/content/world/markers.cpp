/*
 * Makes the sprite materials of signs, the on-top kind starting from the plain kind so that a
 * change there reaches both, and measures how far a point is from the main camera.
 */
#include "content/world/markers.h"

#include <utility>

#include "engine/render/camera.h"

SharedMaterial MarkerMaterial(int order, SharedTexture picture) {
  SharedMaterial material = Material::Sprite(std::move(picture));
  material->isFogged = false;
  material->order = order;
  return material;
}

SharedMaterial OnTopMaterial(int order, SharedTexture picture) {
  SharedMaterial material = MarkerMaterial(order, std::move(picture));
  material->isAlwaysOnTop = true;
  return material;
}

float DistanceFromCamera(Vec3 point) {
  const Handle<Camera> camera = Camera::Main();
  return camera ? Distance(point, camera->Object().Position()) : 0;
}
