/*
 * Creates colliders, fits them to rendered bounds, searches hierarchies for them and assigns their
 * layer. The sizing functions measure first and then write through the Resize overloads, which
 * also recentre the shape. Nothing is stored between calls; the results live in the components.
 * Failures are logged or skipped and never thrown here, so callers have to test what they get
 * back.
 */
#include "flow/utility/collider_utility.h"

#include "engine/render/renderers/renderer.h"
#include "engine/scene/scene.h"
#include "flow/utility/transform_utility.h"

namespace {

// Overwrites the centre and axis too, so an earlier offset or a lying capsule does not survive. In
// all three overloads Reshaped comes last, when every field has its new value.
void Resize(CapsuleCollider& capsule, float height, float radius) {
  capsule.center = {};
  capsule.height = height;
  capsule.radius = radius;
  capsule.axis = CapsuleCollider::Axis::Y;
  capsule.Reshaped();
}

void Resize(BoxCollider& box, Vec3 size) {
  box.center = {};
  box.size = size;
  box.Reshaped();
}

void Resize(SphereCollider& sphere, float radius) {
  sphere.center = {};
  sphere.radius = radius;
  sphere.Reshaped();
}

// Empty both for a missing collider and for an object without a renderer, which lets the callers
// leave the existing shape alone in either case.
std::optional<Vec3> RenderedSize(Handle<Collider> collider, float multiplier) {
  const Handle<Renderer> renderer = collider ? collider->Object().Get<Renderer>() : nullptr;
  if (!renderer) return std::nullopt;
  return renderer->WorldBounds().Size() * multiplier;
}

void WarnOfNoCollider(const SceneObject& object) {
  Log::Warning("[korvane] {} とその子オブジェクトにColliderが見つかりません", object.name);
}

}  // namespace

bool ColliderUtility::IsPresent(Handle<SceneObject> gameObject) {
  Log::ErrorIf(!gameObject, "[korvane] シーンオブジェクトがありません");
  return static_cast<bool>(gameObject);
}

Handle<CapsuleCollider> ColliderUtility::AddOrGetCapsuleCollider(Handle<SceneObject> gameObject,
                                                                 bool overrideExisting) {
  if (!IsPresent(gameObject)) return {};
  auto& capsule = gameObject->GetOrAdd<CapsuleCollider>();
  // Height 2 and radius 0.5. Without the override, a collider that was just added keeps its
  // component defaults.
  if (overrideExisting) Resize(capsule, 2, 0.5f);
  return capsule;
}

Handle<BoxCollider> ColliderUtility::AddOrGetBoxCollider(Handle<SceneObject> gameObject, bool overrideExisting) {
  if (!IsPresent(gameObject)) return {};
  auto& box = gameObject->GetOrAdd<BoxCollider>();
  if (overrideExisting) Resize(box, Vec3(1));
  return box;
}

Handle<SphereCollider> ColliderUtility::AddOrGetSphereCollider(Handle<SceneObject> gameObject, bool overrideExisting) {
  if (!IsPresent(gameObject)) return {};
  auto& sphere = gameObject->GetOrAdd<SphereCollider>();
  if (overrideExisting) Resize(sphere, 0.5f);
  return sphere;
}

void ColliderUtility::AutoSizeCapsuleCollider(Handle<CapsuleCollider> collider, float sizeMultiplier) {
  if (const auto size = RenderedSize(collider, sizeMultiplier)) {
    // The wider horizontal side sets the radius: a size of 1 x 2 x 0.6 gives height 2 and radius
    // 0.5.
    Resize(*collider, size->y, std::max(size->x, size->z) / 2);
  }
}

void ColliderUtility::AutoSizeBoxCollider(Handle<BoxCollider> collider, float sizeMultiplier) {
  if (const auto size = RenderedSize(collider, sizeMultiplier)) Resize(*collider, *size);
}

void ColliderUtility::AutoSizeSphereCollider(Handle<SphereCollider> collider, float sizeMultiplier) {
  if (const auto size = RenderedSize(collider, sizeMultiplier)) {
    // Half the longest side, so a size of 1 x 3 x 2 gives radius 1.5 and the sphere reaches past
    // the shorter sides.
    Resize(*collider, std::max({size->x, size->y, size->z}) / 2);
  }
}

void ColliderUtility::SetProportionalCapsuleCollider(Handle<CapsuleCollider> collider,
                                                     Handle<SceneObject> bodyTransform, float proportionScale) {
  // A missing collider is skipped silently, while a missing body is logged.
  if (!collider || !IsPresent(bodyTransform)) return;
  const Vec3 size = TransformUtility::CalculateBounds(bodyTransform).Size() * proportionScale;
  // The factor 0.4 instead of one half keeps the capsule slimmer than the bounds: a width of 0.5
  // gives radius 0.2, not 0.25.
  Resize(*collider, size.y, std::max(size.x, size.z) * 0.4f);
}

// Sizes are fractions of the body height. At a height of 1.8 the head is a cube of 0.27 and the
// torso 0.45 x 0.72 x 0.36.
Vec3 ColliderUtility::CalculateBodyPartColliderSize(BodyPart bodyPart, float bodyHeight) {
  switch (bodyPart) {
    case BodyPart::Head:
      return Vec3(0.15f) * bodyHeight;
    case BodyPart::Torso:
      return Vec3(0.25f, 0.4f, 0.2f) * bodyHeight;
    case BodyPart::Arm:
      return Vec3(0.08f, 0.25f, 0.08f) * bodyHeight;
    case BodyPart::Leg:
      return Vec3(0.12f, 0.35f, 0.12f) * bodyHeight;
    case BodyPart::Hand:
      return Vec3(0.06f) * bodyHeight;
    case BodyPart::Foot:
      return Vec3(0.08f, 0.05f, 0.15f) * bodyHeight;
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return Vec3(0.1f) * bodyHeight;
}

Handle<Collider> ColliderUtility::FindColliderInHierarchy(Handle<SceneObject> gameObject, bool includeInactive) {
  if (!IsPresent(gameObject)) return {};
  const Handle<Collider> found = gameObject->GetInChildren<Collider>(Reach(includeInactive));
  if (!found) {
    WarnOfNoCollider(*gameObject);
  } else if (&found->Object() != gameObject.Get()) {
    // Logged because the result then belongs to a descendant: changes to its object do not affect
    // the one passed in.
    Log::Info("[korvane] 子オブジェクト '{}' でColliderを発見", found->Object().name);
  }
  return found;
}

std::vector<Handle<Collider>> ColliderUtility::FindAllCollidersInHierarchy(Handle<SceneObject> gameObject,
                                                                           bool includeInactive) {
  if (!IsPresent(gameObject)) return {};
  std::vector<Handle<Collider>> found = gameObject->GetAllInChildren<Collider>(Reach(includeInactive));
  // The caller gets an empty list for a missing object as well; only the log tells the two apart,
  // an error there and a warning here.
  if (found.empty()) {
    WarnOfNoCollider(*gameObject);
  } else {
    Log::Info("[korvane] {} 階層で {} 個のColliderを発見", gameObject->name, found.size());
  }
  return found;
}

void ColliderUtility::SetColliderLayer(Handle<Collider> collider, std::string_view layerName) {
  if (!collider || layerName.empty()) return;
  if (const std::optional<int> layer = Scene::LayerNamed(layerName)) {
    // The layer belongs to the object, so its other colliders change layer too. An unknown name
    // leaves the layer as it was.
    collider->Object().layer = *layer;
  } else {
    Log::Warning("[korvane] レイヤー '{}' が見つかりません。", layerName);
  }
}
