#pragma once

#include <string_view>

#include "engine/physics/collider.h"

/// An upright capsule that walks: it slides along solid colliders and rails, and enters triggers. Rigid bodies pass
/// through it.
class CharacterController : public Collider {
 public:
  Vec3 center{0, 0.9f, 0};
  float radius = 0.28f;
  float height = 1.8f;    ///< From tip to tip.
  float slopeLimit = 45;  ///< Degrees; anything steeper is a wall.

  /// Moves the object as far as it can go. Does nothing unless the controller is live.
  void Move(Vec3 worldOffset);
  bool IsGrounded() const { return isGrounded; }  ///< The last move met ground underfoot.

  std::string_view TypeName() const override { return "CharacterController"; }

 private:
  ShapeMeasures Describe(Vec3 scale) const override;
  void Slide(PlacedShape& shape, Vec3 offset);

  bool isGrounded = false;
};
