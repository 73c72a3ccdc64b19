/*
 * Keeps a solid that Bullet does not move in its world from construction to destruction, with its
 * pose and layer copied in by Follow.
 */
#include "engine/physics/obstacle.h"

Obstacle::Obstacle(btCollisionWorld& simulation, PlacedShape& placed) : world(simulation), shape(placed.Shape()) {
  object.setCollisionShape(shape.get());
  object.setWorldTransform(placed.WorldPose());
  object.setUserPointer(&placed);
  object.setActivationState(ISLAND_SLEEPING);
  constexpr int kStatic = btBroadphaseProxy::StaticFilter;
  // Leaving out the static group spares pairs of obstacles that could never push each other.
  world.addCollisionObject(&object, kStatic, btBroadphaseProxy::AllFilter ^ kStatic);
}

Obstacle::~Obstacle() { world.removeCollisionObject(&object); }

bool Obstacle::Follow(const PlacedShape& placed) {
  object.setUserIndex(placed.Layer());
  if (object.getWorldTransform() == placed.WorldPose()) return false;
  object.setWorldTransform(placed.WorldPose());
  // The box is refreshed here, so that the broadphase finds the obstacle at its new place.
  world.updateSingleAabb(&object);
  return true;
}
