#pragma once

#include "engine/physics/collider.h"

/// The beginning of a touch between two solid colliders, as one of the two sees it.
struct Contact {
  Collider& own;
  Collider& other;  ///< Its tag and layer are those of `other.Object()`; its body is `other.Body()`.
  Vec3 point;
  Vec3 normal;            ///< Points away from `other`, toward `own`.
  Vec3 relativeVelocity;  ///< Of `other` as seen from `own`, just before the touch.
};
