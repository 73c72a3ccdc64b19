#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/physics/collider.h"

/// Adds, sizes and finds colliders. A missing object is logged and gives an empty result.
class ColliderUtility {
 public:
  enum class BodyPart : int32_t { Head, Torso, Arm, Leg, Hand, Foot };

  /// `overrideExisting` returns a collider that was already there to the unit shape.
  static Handle<CapsuleCollider> AddOrGetCapsuleCollider(Handle<SceneObject> gameObject, bool overrideExisting = false);
  static Handle<BoxCollider> AddOrGetBoxCollider(Handle<SceneObject> gameObject, bool overrideExisting = false);
  static Handle<SphereCollider> AddOrGetSphereCollider(Handle<SceneObject> gameObject, bool overrideExisting = false);

  /// These fit the bounds of the renderer on the collider's own object, and do nothing without one.
  static void AutoSizeCapsuleCollider(Handle<CapsuleCollider> collider, float sizeMultiplier = 1);
  static void AutoSizeBoxCollider(Handle<BoxCollider> collider, float sizeMultiplier = 1);
  static void AutoSizeSphereCollider(Handle<SphereCollider> collider, float sizeMultiplier = 1);

  /// Fits all the renderers of a body.
  static void SetProportionalCapsuleCollider(Handle<CapsuleCollider> collider, Handle<SceneObject> bodyTransform,
                                             float proportionScale = 1);
  static Vec3 CalculateBodyPartColliderSize(BodyPart bodyPart, float bodyHeight);

  static Handle<Collider> FindColliderInHierarchy(Handle<SceneObject> gameObject, bool includeInactive = false);
  static std::vector<Handle<Collider>> FindAllCollidersInHierarchy(Handle<SceneObject> gameObject,
                                                                   bool includeInactive = false);

  template <class T>
  static Handle<T> FindSpecificColliderInHierarchy(Handle<SceneObject> gameObject, bool includeInactive = false) {
    if (!IsPresent(gameObject)) return {};
    const Handle<T> found = gameObject->GetInChildren<T>(Reach(includeInactive));
    if (found) {
      Log::Info("[korvane] {}を '{}' で発見", TypeName(typeid(T)), found->Object().name);
    } else {
      Log::Warning("[korvane] {} 階層で {} が見つかりません", gameObject->name, TypeName(typeid(T)));
    }
    return found;
  }

  static void SetColliderLayer(Handle<Collider> collider, std::string_view layerName);

 private:
  static bool IsPresent(Handle<SceneObject> gameObject);
  static Inactive Reach(bool includeInactive) { return includeInactive ? Inactive::Include : Inactive::Skip; }
};
