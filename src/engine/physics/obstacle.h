#pragma once

#include <memory>

#include "engine/physics/placed_shape.h"

/// A solid collider that the simulation does not move, for as long as it is in Bullet's world.
class Obstacle {
 public:
  Obstacle(btCollisionWorld& simulation, PlacedShape& placed);
  Obstacle(const Obstacle&) = delete;
  Obstacle& operator=(const Obstacle&) = delete;
  ~Obstacle();

  bool HasShapeOf(const PlacedShape& placed) const { return shape == placed.Shape(); }
  int Layer() const { return object.getUserIndex(); }
  /// Whether it had to move.
  bool Follow(const PlacedShape& placed);

 private:
  btCollisionWorld& world;
  std::shared_ptr<btCollisionShape> shape;
  btCollisionObject object;
};
