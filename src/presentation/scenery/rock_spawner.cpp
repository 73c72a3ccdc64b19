/*
 * Drops a rock of random size, turn and speed at each interval, and keeps handles to the rocks so
 * that they can be destroyed with the spawner. Without a template it does nothing.
 */
#include "presentation/scenery/rock_spawner.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "presentation/stagecraft.h"

void RockSpawner::OnFrame() {
  if (!rockPrefab || Time::Now() < nextSpawnTime) return;
  SpawnRock();
  // Counted from now and not from the missed time, so a long frame is not followed by a burst of
  // rocks.
  nextSpawnTime = Time::Now() + spawnInterval;
}

void RockSpawner::OnDestroy() {
  // Rocks may have gone already, and the loop below uses each handle unchecked.
  EraseDestroyed(rocks);
  for (const Handle<SceneObject> rock : rocks) rock->Destroy();
}

void RockSpawner::SpawnRock() {
  const Vec3 position = Object().Position() + RandomInDisc(spawnRadius) + kUp * spawnHeight;
  SceneObject& rock = Scene::Instantiate(rockPrefab, {.position = position, .rotation = Random::Rotation()});
  rock.SetLocalScale(Vec3(Random::Range(minScale, maxScale)));
  if (const Handle<RigidBody> body = rock.Get<RigidBody>()) body->SetVelocity(DrawVelocity());
  // Pruning at each spawn keeps the list from growing with rocks long gone.
  EraseDestroyed(rocks);
  rocks.emplace_back(rock);
}

Vec3 RockSpawner::DrawVelocity() const {
  const float speed = Random::Range(minInitialSpeed, maxInitialSpeed);
  const float pitch = Random::Range(-maxAngleDeviation, maxAngleDeviation);
  const float roll = Random::Range(-maxAngleDeviation, maxAngleDeviation);
  return Euler(pitch, 0, roll) * kDown * speed;
}
